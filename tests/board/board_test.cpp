/*
 * Checks the numbering of the board's cells and the storage behind it. Cells count from 1, row by
 * row with 19 to a row, and a cell can be reached by position or by index.
 */
#include "board/board.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(CellIndexTest, PositionsAndIndicesMapBothWays) {
  struct Case {
    CellPos pos;
    CellIndex index;
  };
  // The index is (row - 1) * 19 + column: {2, 2} gives 19 + 2 = 21, and {19, 11} gives 190 + 19 =
  // 209.
  const Case cases[] = {
      {{1, 1}, 1}, {{19, 1}, 19}, {{1, 2}, 20}, {{2, 2}, 21}, {{19, 11}, 209}, {{1, 11}, 191},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pos.col << "," << c.pos.row);
    EXPECT_EQ(IndexOf(c.pos), c.index);
    EXPECT_EQ(PosOf(c.index), c.pos);
  }
  for (CellIndex k = 1; k <= kCellCount; ++k) ASSERT_EQ(IndexOf(PosOf(k)), k);
}

TEST(BoardTest, NewBoardIsAllBlankWithEmptyImages) {
  const Board board;
  EXPECT_EQ(board.TileCount(), 0);
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    EXPECT_EQ(board.at(k).type, kBlank);
    EXPECT_TRUE(board.at(k).image.empty());
  }
}

TEST(BoardTest, PositionAndIndexAddressTheSameCell) {
  Board board;
  board.at(CellPos{3, 2}).type = 7;
  board.at(CellPos{3, 2}).image = "picture";
  EXPECT_EQ(board.at(22).type, 7);
  EXPECT_EQ(board.at(22).image, "picture");
  EXPECT_EQ(board.TileCount(), 1);
}

TEST(BoardTest, ClearingATypeKeepsTheImageAndResetReleasesIt) {
  Board board;
  board.at(5).type = 2;
  board.at(5).image = "tile";
  // Blanking changes the type alone; the picture stays until Reset.
  board.SetType(PosOf(5), kBlank);
  EXPECT_TRUE(board.IsBlank(PosOf(5)));
  EXPECT_EQ(board.at(5).image, "tile");

  board.Reset();
  EXPECT_TRUE(board.at(5).image.empty());
}

}  // namespace
}  // namespace marlovex
