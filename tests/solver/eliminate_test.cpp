/*
 * Pins down which pair one elimination step removes and what it leaves behind. Boards are drawn as
 * text, where 'A' is type 1 and 'C' type 3, and order means index order, along each row and then
 * down. CollectPartners lists the candidates for a cell; EliminateOnePair changes the board it is
 * given and returns the pair, or nothing.
 */
#include "solver/eliminate.h"

#include <gtest/gtest.h>

#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;
class EliminateTest : public ::testing::Test {
 protected:
  static std::optional<RemovedPair> Step(Board& board) { return EliminateOnePair(board); }
};

// Only later cells are listed, so a pair is met once, from its earlier tile. The last C, at (3,4),
// therefore has no partners although three others exist.
TEST_F(EliminateTest, PartnersComeAfterTheCellInIndexOrder) {
  const Board board = BoardFromText({"C...C", ".CC", "", "A.C"});
  const std::vector<CellPos> expected = {{5, 1}, {2, 2}, {3, 2}, {3, 4}};
  EXPECT_EQ(CollectPartners(board, IndexOf({1, 1}), 3), expected);
  EXPECT_EQ(CollectPartners(board, IndexOf({3, 2}), 3), (std::vector<CellPos>{{3, 4}}));
  EXPECT_TRUE(CollectPartners(board, IndexOf({3, 4}), 3).empty());
}

TEST_F(EliminateTest, RemovesTheEarliestCellWithItsEarliestLinkablePartner) {
  Board board = BoardFromText({"C...C", ".CC"});
  EXPECT_EQ(Step(board), (RemovedPair{{1, 1}, {5, 1}}));
  EXPECT_EQ(Step(board), (RemovedPair{{2, 2}, {3, 2}}));
  EXPECT_EQ(board.TileCount(), 0);
}

TEST_F(EliminateTest, SkipsAPartnerThatDoesNotLinkAndTakesTheNextInOrder) {
  // (5,1) is the first partner of (1,1) but cannot be reached; (2,2) is the
  // next and links through (1,2); (3,2) is never considered for (1,1).
  Board board = BoardFromText({"C#..C", ".CC", "#####"});
  EXPECT_EQ(Step(board), (RemovedPair{{1, 1}, {2, 2}}));
  EXPECT_EQ(board.type({5, 1}), 3);
  EXPECT_EQ(board.type({3, 2}), 3);
}

TEST_F(EliminateTest, RemovesALaterPairWhenTheFirstTileHasNoLinkablePartner) {
  // The A at (1,1) is shut in by B and C, and neither of those has a partner, so the search moves
  // on to the D pair with a blank between.
  Board board = BoardFromText({"AB", "C", "", "D.D", "....A"});
  EXPECT_EQ(Step(board), (RemovedPair{{1, 4}, {3, 4}}));
  EXPECT_EQ(board.type({1, 1}), 1);
  EXPECT_EQ(board.type({5, 5}), 1);
}

TEST_F(EliminateTest, ClearsBothTilesEarlierFirstAndKeepsTheirImages) {
  Board board = BoardFromText({"AA"});
  // Different texts show that each image stays with its own cell; a removal blanks the type alone.
  board.at(CellPos{1, 1}).image = "first";
  board.at(CellPos{2, 1}).image = "second";
  EXPECT_EQ(Step(board), (RemovedPair{{1, 1}, {2, 1}}));
  EXPECT_TRUE(board.IsBlank({1, 1}));
  EXPECT_TRUE(board.IsBlank({2, 1}));
  EXPECT_EQ(board.at(CellPos{1, 1}).image, "first");
  EXPECT_EQ(board.at(CellPos{2, 1}).image, "second");
}

TEST_F(EliminateTest, NoPairLeavesTheBoardAsItWas) {
  Board empty;
  EXPECT_FALSE(Step(empty));
  // Each pair's corners are the other pair's tiles: a deadlock.
  Board board = BoardFromText({"AB", "BA"});
  // The two B tiles could meet only by going round the lower A, through (3,1), (3,3) and (1,3),
  // which is three turns.
  EXPECT_FALSE(Step(board));
  EXPECT_EQ(board.TileCount(), 4);
}

}  // namespace
}  // namespace marlovex
