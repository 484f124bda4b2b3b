// Cutting a part out of a picture, comparing a serialized picture with
// such a part in place, and writing a part back: each must agree with the
// pixel-by-pixel reads and writes on every rectangle, the ones hanging off
// the picture included.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "image/image.h"

namespace marlovex {
namespace {

// A picture whose every pixel has a colour of its own, so a cut taken one
// pixel off shows.
Image Numbered(std::int32_t width, std::int32_t height, std::int32_t depth) {
  Image picture;
  picture.Create(width, height, depth);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      picture.SetPixel(
          x, y,
          Rgb(static_cast<std::uint8_t>(8 * x + 1), static_cast<std::uint8_t>(8 * y + 1), 0x40));
    }
  }
  return picture;
}

struct CutCase {
  const char* name;
  PixelRect rect;
};

// On a 9 x 7 picture.
const CutCase kCuts[] = {
    {"inside", {2, 1, 5, 4}},
    {"whole picture", {0, 0, 9, 7}},
    {"off the left", {-2, 1, 5, 4}},
    {"off the top", {2, -3, 5, 4}},
    {"off the right", {6, 1, 5, 4}},
    {"off the bottom", {2, 5, 5, 4}},
    {"around the picture", {-1, -1, 11, 9}},
    {"wholly outside", {20, 20, 3, 3}},
    {"one pixel, odd width", {8, 6, 1, 1}},
};

TEST(ImageCutTest, CutCopiesThePixelsInsideAndBlackensTheRest) {
  const Image picture = Numbered(9, 7, 24);
  for (const CutCase& c : kCuts) {
    SCOPED_TRACE(c.name);
    const Image cut = picture.Cut(c.rect);
    ASSERT_EQ(cut.depth(), 24);
    ASSERT_EQ(cut.width(), c.rect.width);
    ASSERT_EQ(cut.height(), c.rect.height);
    for (std::int32_t y = 0; y < c.rect.height; ++y) {
      for (std::int32_t x = 0; x < c.rect.width; ++x) {
        ASSERT_EQ(cut.pixel(x, y), picture.pixel(c.rect.x + x, c.rect.y + y)) << x << "," << y;
      }
    }
  }
}

TEST(ImageCutTest, NoPictureOrNoAreaCutsToNoImage) {
  EXPECT_EQ(Image{}.Cut({0, 0, 3, 3}).depth(), -1);
  EXPECT_EQ(Numbered(9, 7, 24).Cut({1, 1, 0, 3}).depth(), -1);
  EXPECT_TRUE(Image{}.CutEquals({0, 0, 3, 3}, ""));
  EXPECT_FALSE(Image{}.CutEquals({0, 0, 3, 3}, Numbered(3, 3, 24).Serialize()));
}

// CutEquals(rect, bytes) is Cut(rect).Serialize() == bytes, whatever bytes
// it is given: the cut itself, the cut of a neighbouring rectangle, the cut
// with one pixel, one padding byte or one header byte changed, or cut short.
TEST(ImageCutTest, CutEqualsAgreesWithCuttingAndSerializing) {
  for (const std::int32_t depth : {24, 16, 32, 8}) {
    SCOPED_TRACE(depth);
    const Image picture = Numbered(9, 7, depth);
    for (const CutCase& c : kCuts) {
      SCOPED_TRACE(c.name);
      const std::string cut = picture.Cut(c.rect).Serialize();
      std::vector<std::string> others = {
          cut,
          picture.Cut({c.rect.x + 1, c.rect.y, c.rect.width, c.rect.height}).Serialize(),
          cut.substr(0, cut.size() - 1),
          "",
      };
      for (std::size_t at : {std::size_t{2}, std::size_t{22}, cut.size() - 1, cut.size() / 2}) {
        std::string changed = cut;
        changed[at] = static_cast<char>(changed[at] ^ 0x10);
        others.push_back(changed);
      }
      for (std::size_t i = 0; i < others.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(picture.CutEquals(c.rect, others[i]), others[i] == cut);
      }
    }
  }
}

// Filling a rectangle and pasting a picture at a corner write what SetPixel
// of each pixel would, at the exact depth and at one that converts colours,
// on a picture that already holds something.
TEST(ImageCutTest, FillAndPasteWriteWhatSetPixelWould) {
  for (const std::int32_t depth : {24, 8}) {
    const Image part = Numbered(4, 3, depth);
    for (const CutCase& c : kCuts) {
      SCOPED_TRACE(::testing::Message() << c.name << ", " << depth << " bits");
      const Colour colour = Rgb(0x12, 0x34, 0x56);
      Image filled = Numbered(9, 7, depth);
      Image by_pixel = filled;
      filled.Fill(c.rect, colour);
      for (std::int32_t y = c.rect.y; y < c.rect.y + c.rect.height; ++y) {
        for (std::int32_t x = c.rect.x; x < c.rect.x + c.rect.width; ++x) {
          by_pixel.SetPixel(x, y, colour);
        }
      }
      EXPECT_EQ(filled.Serialize(), by_pixel.Serialize());

      Image pasted = Numbered(9, 7, depth);
      pasted.Fill({0, 0, 9, 7}, colour);
      by_pixel = pasted;
      pasted.Paste(part, {c.rect.x, c.rect.y});
      for (std::int32_t y = 0; y < part.height(); ++y) {
        for (std::int32_t x = 0; x < part.width(); ++x) {
          by_pixel.SetPixel(c.rect.x + x, c.rect.y + y, part.pixel(x, y));
        }
      }
      EXPECT_EQ(pasted.Serialize(), by_pixel.Serialize());
    }
  }
  // Nothing to write to, or nothing to write: no change, no fault.
  Image none;
  none.Fill({0, 0, 3, 3}, 0);
  none.Paste(Numbered(2, 2, 24), {0, 0});
  EXPECT_EQ(none.depth(), -1);
  Image picture = Numbered(9, 7, 24);
  const std::string before = picture.Serialize();
  picture.Paste(Image{}, {1, 1});
  EXPECT_EQ(picture.Serialize(), before);
}

}  // namespace
}  // namespace marlovex
