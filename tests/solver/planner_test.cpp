#include "solver/planner.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "solver/link.h"
#include "support/replay.h"
#include "support/seeded_board.h"
#include "support/stuck_board.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

Board StuckButClearable() { return testing::StuckButClearableBoard(); }

// Plays the pairs on a copy of the board, each of which must be two tiles
// of one type that link at that moment, the earlier cell first; returns the
// board left.
Board Replay(const Board& board, const std::vector<RemovedPair>& pairs) {
  const testing::Replayed replayed = testing::Replay(board, pairs);
  EXPECT_TRUE(replayed.valid) << "pair " << replayed.played << " cannot be played";
  return replayed.left;
}

TEST(PlannerTest, ReadingOrderPairsAreWhatTheStepRemovesOneAfterAnother) {
  Board board = StuckButClearable();
  const std::vector<RemovedPair> expected = ReadingOrderPairs(board);
  std::vector<RemovedPair> removed;
  while (const auto pair = EliminateOnePair(board)) {
    removed.push_back(*pair);
  }
  EXPECT_EQ(removed, expected);
  EXPECT_EQ(removed.size(), static_cast<std::size_t>(testing::kStuckBoardReadingOrderPairs));
  EXPECT_EQ(board.TileCount(), 208 - 2 * testing::kStuckBoardReadingOrderPairs);
}

TEST(PlannerTest, ClearsABoardTheFixedOrderLeavesStuck) {
  const Board board = StuckButClearable();
  const Plan plan = PlanFullClear(board);
  EXPECT_EQ(plan.outcome, PlanOutcome::kSearchClears);
  EXPECT_EQ(plan.pairs.size(), 104u);
  EXPECT_EQ(Replay(board, plan.pairs).TileCount(), 0);
}

TEST(PlannerTest, KeepsTheFixedOrderWhenItClears) {
  const Board board = BoardFromText({"C...C", ".CC", "AB.BA"});
  const Plan plan = PlanFullClear(board);
  EXPECT_EQ(plan.outcome, PlanOutcome::kReadingOrderClears);
  EXPECT_EQ(plan.pairs, ReadingOrderPairs(board));
  EXPECT_EQ(plan.steps, 0);
}

TEST(PlannerTest, BoardsNoOrderClearsKeepTheFixedOrder) {
  const struct {
    const char* name;
    Board board;
  } cases[] = {
      // Each pair's corners are the other pair's tiles, in the grid's corner.
      {"deadlock", BoardFromText({"AB", "BA"})},
      // The deadlock beside a pair that goes: the fixed order still takes it.
      {"deadlock beside a pair", BoardFromText({"AB..CC", "BA"})},
      // Three tiles of one type: one is always left.
      {"odd count", BoardFromText({"A.A.A"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(MayClear(c.board));
    const Plan plan = PlanFullClear(c.board);
    EXPECT_EQ(plan.outcome, PlanOutcome::kNoClear);
    EXPECT_EQ(plan.pairs, ReadingOrderPairs(c.board));
  }
  EXPECT_TRUE(MayClear(StuckButClearable()));
}

TEST(PlannerTest, OutOfStepsFallsBackToTheFixedOrder) {
  const Board board = StuckButClearable();
  const Plan plan = PlanFullClear(board, 100);
  EXPECT_EQ(plan.outcome, PlanOutcome::kGaveUp);
  EXPECT_EQ(plan.pairs, ReadingOrderPairs(board));
  // The same limit gives the same answer: the bound is a count, not a clock.
  EXPECT_EQ(PlanFullClear(board, 100).steps, plan.steps);
}

TEST(PlannerTest, EveryPlanReplaysValidlyOnRandomBoards) {
  std::mt19937 rng(20260101);
  int searched = 0;
  for (int i = 0; i < 48; ++i) {
    const int kinds = 4 + static_cast<int>(rng() % 33);
    const int pairs = i % 2 == 0 ? 104 : 20 + static_cast<int>(rng() % 80);
    SCOPED_TRACE(::testing::Message()
                 << "board " << i << ": " << kinds << " types, " << pairs << " pairs");
    const Board board = testing::DealtBoard(rng, kinds, pairs);
    const Plan plan = PlanFullClear(board);
    const Board left = Replay(board, plan.pairs);
    const std::vector<RemovedPair> reading = ReadingOrderPairs(board);
    if (plan.Clears()) {
      EXPECT_EQ(left.TileCount(), 0);
    } else {
      EXPECT_EQ(plan.pairs, reading);
    }
    if (reading.size() * 2 == static_cast<std::size_t>(board.TileCount())) {
      EXPECT_EQ(plan.outcome, PlanOutcome::kReadingOrderClears);
      EXPECT_EQ(plan.pairs, reading);
    } else {
      EXPECT_NE(plan.outcome, PlanOutcome::kReadingOrderClears);
      searched += plan.outcome == PlanOutcome::kSearchClears;
    }
  }
  // The set must exercise the search, not only the fixed order.
  EXPECT_GT(searched, 0);
}

}  // namespace
}  // namespace marlovex
