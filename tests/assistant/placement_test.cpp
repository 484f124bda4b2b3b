/*
 * Checks where the assistant's window moves when it covers the board: beside the game if there is
 * room, otherwise beside or below the board, and nowhere if it is already clear or nothing fits.
 */
#include "assistant/placement.h"

#include <gtest/gtest.h>

#include <optional>

namespace marlovex {
namespace {

constexpr PixelRect kScreen{0, 0, 1280, 1024};

TEST(PlacementTest, MovesOffTheBoardToTheNearestFreePlace) {
  const PixelRect game{400, 100, 640, 600};
  // The board spans x 414 to 998 and y 285 to 665, inside the game window, so covering the game's
  // title alone calls for no move.
  const PixelRect board{414, 285, 584, 380};
  struct Case {
    const char* name;
    PixelRect own;
    PixelRect work;
    std::optional<PixelPoint> expected;
  };
  // Each expected move changes one coordinate and keeps the other. At 393 wide, 7 pixels remain
  // left of the game, too few for the gap, but 21 remain left of the board.
  const Case cases[] = {
      {"clear of the board already", {50, 50, 262, 248}, kScreen, std::nullopt},
      {"over the game's title only", {420, 110, 100, 60}, kScreen, std::nullopt},
      {"144 DPI over the first columns: no room beside the game, so left of the board",
       {50, 50, 393, 372},
       kScreen,
       PixelPoint{414 - kPlacementGap - 393, 50}},
      {"left of the game where it fits",
       {150, 250, 300, 300},
       kScreen,
       PixelPoint{400 - kPlacementGap - 300, 250}},
      {"no room left of the game: right of it",
       {300, 300, 393, 372},
       {300, 0, 1600, 1024},
       PixelPoint{400 + 640 + kPlacementGap, 300}},
      {"no room beside the game: below the board",
       {420, 300, 300, 200},
       {400, 100, 640, 800},
       PixelPoint{420, 285 + 380 + kPlacementGap}},
      {"nowhere to go", {0, 0, 1280, 1024}, kScreen, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PixelPoint> at = PlaceClearOfBoard(c.own, game, board, c.work);
    EXPECT_EQ(at, c.expected);
    if (at) {
      const PixelRect moved{at->x, at->y, c.own.width, c.own.height};
      EXPECT_TRUE(Intersection(moved, board).IsEmpty());
    }
  }
}

}  // namespace
}  // namespace marlovex
