#include "solver/planned_step.h"

#include <gtest/gtest.h>

#include "board/geometry.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

class PlannedStepTest : public ::testing::Test {
 protected:
  // The step, checked against the way the run's model takes it: the pair
  // NextPair names, then taken off with TakePlannedPair, which must leave
  // the board and the plan just as the step does.
  static std::optional<RemovedPair> Step(Board& board, PlanCursor& plan) {
    Board model = board;
    PlanCursor model_plan = plan;
    const std::optional<RemovedPair> pair = EliminatePlannedPair(board, plan);
    const std::optional<RemovedPair> named = NextPair(model, model_plan);
    if (named) TakePlannedPair(model, model_plan, *named);
    EXPECT_EQ(named, pair);
    for (CellIndex k = 1; k <= kCellCount; ++k)
      EXPECT_EQ(model.type(PosOf(k)), board.type(PosOf(k)));
    EXPECT_EQ(model_plan.pairs, plan.pairs);
    EXPECT_EQ(model_plan.next, plan.next);
    return pair;
  }
};

TEST_F(PlannedStepTest, PlaysThePlanInItsOrderThenFallsBackToTheFixedOrder) {
  // The fixed order would take (1,1)-(5,1) first; the plan goes elsewhere.
  Board board = BoardFromText({"C...C", ".CC", "", "AA", "BB"});
  PlanCursor plan;
  plan.Reset({{{1, 5}, {2, 5}}, {{1, 1}, {2, 2}}});
  EXPECT_EQ(Step(board, plan), (RemovedPair{{1, 5}, {2, 5}}));
  EXPECT_EQ(Step(board, plan), (RemovedPair{{1, 1}, {2, 2}}));
  EXPECT_EQ(plan.next, 2u);
  // Plan done: the fixed order carries on with what is left.
  EXPECT_EQ(Step(board, plan), (RemovedPair{{5, 1}, {3, 2}}));
  EXPECT_EQ(board.TileCount(), 2);
}

TEST_F(PlannedStepTest, APairThatNoLongerFitsTheModelIsNeverClicked) {
  const struct {
    const char* name;
    RemovedPair pair;
  } cases[] = {
      {"a cell already blank", {{1, 1}, {3, 1}}},
      {"tiles of two types", {{1, 2}, {2, 2}}},
      {"tiles that do not link", {{1, 3}, {3, 3}}},
      {"later cell first", {{2, 4}, {1, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = BoardFromText({"..A", "AB", "D#D", "EE"});
    PlanCursor plan;
    plan.Reset({c.pair, {{1, 4}, {2, 4}}});
    // The fixed order's first pair instead, and the rest of the plan dropped.
    EXPECT_EQ(Step(board, plan), (RemovedPair{{3, 1}, {1, 2}}));
    EXPECT_TRUE(plan.pairs.empty());
    EXPECT_EQ(board.TileCount(), 6);
  }
}

// NextPair names, without clicking or moving the plan, the pair the step
// removes next: walked side by side over a plan that goes stale halfway
// (its second pair is taken from under it) and then runs out.
TEST_F(PlannedStepTest, NextPairNamesThePairTheStepRemovesAndTouchesNothing) {
  Board board = BoardFromText({"C...C", ".CC", "", "AA", "BB", "D#D", "", "E..E"});
  PlanCursor plan;
  plan.Reset({{{1, 5}, {2, 5}}, {{1, 4}, {2, 4}}, {{1, 1}, {2, 2}}});
  board.SetType({1, 4}, kBlank);
  board.SetType({2, 4}, kBlank);
  for (int step = 0;; ++step) {
    SCOPED_TRACE(step);
    const Board before = board;
    const PlanCursor plan_before = plan;
    const std::optional<RemovedPair> next = NextPair(board, plan);
    EXPECT_EQ(plan.next, plan_before.next);
    EXPECT_EQ(plan.pairs, plan_before.pairs);
    EXPECT_EQ(board.TileCount(), before.TileCount());
    const std::optional<RemovedPair> removed = Step(board, plan);
    ASSERT_EQ(next, removed);
    if (!removed) break;
  }
  EXPECT_EQ(board.TileCount(), 1);  // the wall
}

TEST_F(PlannedStepTest, NextPairWithoutAPlanIsTheFixedOrdersFirstPair) {
  const Board board = BoardFromText({"C...C", ".CC", "", "AA"});
  EXPECT_EQ(NextPair(board, PlanCursor{}), FindFirstPair(board));
  EXPECT_EQ(NextPair(board, PlanCursor{}), (RemovedPair{{1, 1}, {5, 1}}));
  EXPECT_EQ(NextPair(BoardFromText({"AB", "BA"}), PlanCursor{}), std::nullopt);
}

}  // namespace
}  // namespace marlovex
