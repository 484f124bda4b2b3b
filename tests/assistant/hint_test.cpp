#include "assistant/hint.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "solver/link_path.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

TEST(HintTest, NeighboursInARow) {
  const HintPicture hint = MakeHint(BoardFromText({"AA"}), {{1, 1}, {2, 1}});
  // Cell (1,1)'s picture is 26 x 30 at (14,185), (2,1)'s at (45,185); each
  // frame is 3 pixels wide just outside it.
  EXPECT_EQ(hint.frames[0], (PixelRect{11, 182, 32, 36}));
  EXPECT_EQ(hint.frames[1], (PixelRect{42, 182, 32, 36}));
  EXPECT_EQ(hint.route, (std::vector<PixelPoint>{{27, 200}, {58, 200}}));
  ASSERT_EQ(hint.strokes.size(), 9u);
  EXPECT_EQ(hint.strokes[0], (PixelRect{11, 182, 32, 3}));  // top of the first frame
  EXPECT_EQ(hint.strokes[8], (PixelRect{26, 199, 34, 3}));  // the line, centre to centre
  EXPECT_EQ(hint.bounds, (PixelRect{11, 182, 63, 36}));
}

// Which cell's picture holds the pixel, if any.
std::optional<CellPos> CellUnder(PixelPoint p) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (CaptureRect(PosOf(k)).Contains(p)) return PosOf(k);
  }
  return std::nullopt;
}

// On a board with tiles all round, for routes of every shape: every line
// runs from centre to centre of the route's cells, the frames cover no
// pixel of any tile, and the lines none of a tile other than the pair's.
TEST(HintTest, DrawsOverThePairAndBlankCellsOnly) {
  const Board board = BoardFromText({
      "A.B#.#####C",
      "#.#.......C",
      "...........",
      "D.....D##C#",
      "#.#.......C",
      "E#.......#E",
      "...........",
  });
  const RemovedPair pairs[] = {
      {{1, 1}, {3, 1}},    // straight along row 1
      {{3, 1}, {4, 3}},    // two turns, round (3,2)
      {{1, 4}, {7, 4}},    // straight along row 4
      {{11, 2}, {10, 4}},  // one turn
      {{1, 6}, {11, 6}},   // two turns under the walls
      {{4, 3}, {7, 4}},    // one turn
  };
  for (const RemovedPair& pair : pairs) {
    SCOPED_TRACE(::testing::Message() << pair.first.col << "," << pair.first.row << " "
                                      << pair.second.col << "," << pair.second.row);
    const std::vector<CellPos> path = LinkPath(board, pair.first, pair.second);
    ASSERT_FALSE(path.empty());
    const HintPicture hint = MakeHint(board, pair);
    ASSERT_EQ(hint.route.size(), path.size());
    for (std::size_t i = 0; i < path.size(); ++i) EXPECT_EQ(hint.route[i], CellCentre(path[i]));
    ASSERT_EQ(hint.strokes.size(), 8 + path.size() - 1);
    for (std::size_t s = 0; s < hint.strokes.size(); ++s) {
      const PixelRect& r = hint.strokes[s];
      const bool frame = s < 8;
      for (std::int32_t y = r.y; y < r.y + r.height; ++y) {
        for (std::int32_t x = r.x; x < r.x + r.width; ++x) {
          ASSERT_TRUE(hint.bounds.Contains({x, y}));
          const std::optional<CellPos> cell = CellUnder({x, y});
          if (!cell || board.IsBlank(*cell)) continue;
          ASSERT_FALSE(frame) << "a frame covers tile " << cell->col << "," << cell->row;
          ASSERT_TRUE(*cell == pair.first || *cell == pair.second)
              << "a line crosses tile " << cell->col << "," << cell->row;
        }
      }
    }
  }
}

}  // namespace
}  // namespace marlovex
