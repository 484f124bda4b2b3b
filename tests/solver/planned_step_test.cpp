#include "solver/planned_step.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

class PlannedStepTest : public ::testing::Test {
 protected:
  std::optional<RemovedPair> Step(Board& board, PlanCursor& plan) {
    return EliminatePlannedPair(board, plan, 7, kSpeedInitial, StepTargets{poster, timer, events});
  }

  testing::RecordingPoster poster;
  testing::FakeTimer timer;
  testing::FakeEventPump events;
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
  EXPECT_EQ(poster.messages.size(), 18u);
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
    poster.messages.clear();
    PlanCursor plan;
    plan.Reset({c.pair, {{1, 4}, {2, 4}}});
    // The fixed order's first pair instead, and the rest of the plan dropped.
    EXPECT_EQ(Step(board, plan), (RemovedPair{{3, 1}, {1, 2}}));
    EXPECT_TRUE(plan.pairs.empty());
    EXPECT_EQ(poster.messages.size(), 6u);
  }
}

TEST_F(PlannedStepTest, NoPairLeftStopsTheTimerAndPausesAsBefore) {
  Board board = BoardFromText({"AB", "BA"});
  PlanCursor plan;
  timer.SetPeriod(1);
  EXPECT_FALSE(Step(board, plan));
  EXPECT_EQ(timer.period, 0);
  EXPECT_EQ(events.pauses, std::vector<std::int32_t>{kSpeedInitial});
  EXPECT_TRUE(poster.messages.empty());
}

}  // namespace
}  // namespace marlovex
