/*
 * Checks the arithmetic between a window's own coordinates and the rectangle it is seen in on the
 * screen: ToScreen maps an area from one to the other, and ShownSmaller tells whether the picture
 * is reduced.
 */
#include "gamewin/window_scale.h"

#include <gtest/gtest.h>

#include <string>

namespace marlovex {
namespace {

TEST(ToScreenTest, ScalesEachEdgeByTheWindowsTwoSizes) {
  const PixelRect own{0, 0, 600, 565};  // the game's size, as it draws itself
  struct Case {
    std::string name;
    PixelRect seen;
    PixelRect area;
    PixelRect expected;
  };
  // Edges are scaled and rounded, and the size is their difference. Left of the window at 150%, x
  // edges -10 and -6 become -15 and -9: x is 100 - 15 = 85, the width 6.
  const Case cases[] = {
      {"unscaled", {50, 60, 600, 565}, {10, 20, 31, 35}, {60, 80, 31, 35}},
      {"150%", {100, 200, 900, 848}, {10, 10, 20, 20}, {115, 215, 30, 30}},
      // 125%: the edges 12.5 -> 13 and 51.25 -> 51, so 38 wide.
      {"125%", {0, 0, 750, 706}, {10, 0, 31, 35}, {13, 0, 38, 44}},
      {"the whole window", {7, 9, 900, 848}, own, {7, 9, 900, 848}},
      {"left of the window", {100, 100, 900, 848}, {-10, -1, 4, 2}, {85, 98, 6, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToScreen(c.area, own, c.seen), c.expected);
  }
}

TEST(ToScreenTest, NeighbouringCellsStayNeighbours) {
  const PixelRect own{0, 0, 600, 565};
  const PixelRect seen{0, 0, 750, 706};
  // At 125% the cell at 62 has edges 77.5 -> 78 and 116.25 -> 116, so it is 38 wide. Rounding its
  // width of 38.75 to 39 would overlap the next cell by one pixel.
  for (std::int32_t x = 0; x < 560; x += 31) {
    const PixelRect left = ToScreen({x, 0, 31, 35}, own, seen);
    const PixelRect right = ToScreen({x + 31, 0, 31, 35}, own, seen);
    EXPECT_EQ(left.x + left.width, right.x) << x;
  }
}

// A zero own size cannot be a divisor, so the area is only moved by the window's origin.
TEST(ToScreenTest, AWindowOfNoSizeIsNotScaled) {
  EXPECT_EQ(ToScreen({1, 2, 3, 4}, {0, 0, 0, 0}, {10, 20, 0, 0}), (PixelRect{11, 22, 3, 4}));
}

TEST(ShownSmallerTest, OnlyAPictureSmallerThanTheWindowDrawsItselfIsShrunk) {
  const PixelRect own{10, 10, 640, 600};
  struct Case {
    std::string name;
    PixelRect own;
    PixelRect seen;
    bool shrunk;
  };
  // One smaller side is enough, and position plays no part. The empty rectangle in "gone" is
  // smaller than own too, yet must give false.
  const Case cases[] = {
      {"its own size", own, own, false},
      {"stretched to 150%", own, {15, 15, 960, 900}, false},
      {"a 150% game on a 100% monitor", own, {10, 10, 427, 400}, true},
      {"narrower only", own, {10, 10, 639, 600}, true},
      {"lower only", own, {10, 10, 640, 599}, true},
      // A window not measured in its own terms, or gone, is nothing to judge.
      {"not measured", {}, {10, 10, 427, 400}, false},
      {"gone", own, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownSmaller(c.own, c.seen), c.shrunk);
  }
}

}  // namespace
}  // namespace marlovex
