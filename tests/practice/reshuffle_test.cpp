#include "reshuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "greedy_clear.h"
#include "layout.h"
#include "text_board.h"

namespace marlovex::practice {
namespace {

using testing::BoardFromText;

std::vector<TileKind> SortedTiles(const Kinds& kinds) {
  std::vector<TileKind> tiles;
  std::copy_if(kinds.begin(), kinds.end(), std::back_inserter(tiles),
               [](TileKind k) { return k != kBlank; });
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

// A full board after its first pairs_removed pairs went in reading order:
// blank cells scattered through the top of the board, as in a game in play.
Kinds PartlyCleared(std::uint64_t seed, std::size_t pairs_removed) {
  const Kinds start = MakeLayout(seed, LayoutKind::kFull);
  GameBoard cleared(start);
  const std::vector<RemovedPair> pairs = ClearInReadingOrder(cleared);
  GameBoard board(start);
  for (std::size_t i = 0; i < pairs_removed && i < pairs.size(); ++i) {
    board.Set(pairs[i].first, kBlank);
    board.Set(pairs[i].second, kBlank);
  }
  return board.kinds();
}

// The promises a reshuffle keeps on boards in the states a game passes
// through; a stuck board, which the reading order alone cannot clear, comes
// out as one it clears.
TEST(PracticeReshuffleTest, KeepsCellsAndTilesAndGivesABoardTheReadingOrderClears) {
  struct Case {
    const char* what;
    Kinds kinds;
  };
  const Case boards[] = {
      {"full", MakeLayout(7, LayoutKind::kFull)},
      {"sparse", MakeLayout(21, LayoutKind::kSparse)},
      {"stuck", MakeLayout(5, LayoutKind::kStuck)},
      {"partly cleared", PartlyCleared(3, 60)},
  };
  constexpr std::uint64_t kSeeds[] = {0, 1, 99, std::numeric_limits<std::uint64_t>::max()};
  for (const Case& board : boards) {
    for (std::uint64_t seed : kSeeds) {
      SCOPED_TRACE(::testing::Message() << board.what << ", seed " << seed);
      const Reshuffled out = Reshuffle(board.kinds, seed);
      for (std::size_t slot = 0; slot < out.kinds.size(); ++slot) {
        ASSERT_EQ(out.kinds[slot] == kBlank, board.kinds[slot] == kBlank) << "slot " << slot;
      }
      EXPECT_EQ(SortedTiles(out.kinds), SortedTiles(board.kinds));
      EXPECT_NE(out.kinds, board.kinds) << "nothing moved";
      EXPECT_TRUE(out.clears);
      GameBoard trial(out.kinds);
      ClearInReadingOrder(trial);
      EXPECT_EQ(trial.TilesLeft(), 0);
    }
  }
}

TEST(PracticeReshuffleTest, SeedFixesThePermutation) {
  const Kinds board = PartlyCleared(11, 30);
  EXPECT_EQ(Reshuffle(board, 4).kinds, Reshuffle(board, 4).kinds);
  EXPECT_NE(Reshuffle(board, 4).kinds, Reshuffle(board, 5).kinds);
}

// Three tiles of one kind can never all go: every try fails, and the last
// one is kept, still the same tiles on the same cells.
TEST(PracticeReshuffleTest, BoardNoTryClearsKeepsItsTiles) {
  const Kinds board = BoardFromText({"A.B.A", ".....", "B.A.C", "....C"}).kinds();
  const Reshuffled out = Reshuffle(board, 8);
  EXPECT_FALSE(out.clears);
  EXPECT_EQ(SortedTiles(out.kinds), SortedTiles(board));
  for (std::size_t slot = 0; slot < board.size(); ++slot) {
    EXPECT_EQ(out.kinds[slot] == kBlank, board[slot] == kBlank) << "slot " << slot;
  }
}

TEST(PracticeReshuffleTest, EmptyBoardStaysEmpty) {
  const Kinds empty = GameBoard().kinds();
  const Reshuffled out = Reshuffle(empty, 1);
  EXPECT_EQ(out.kinds, empty);
  EXPECT_TRUE(out.clears);
}

}  // namespace
}  // namespace marlovex::practice
