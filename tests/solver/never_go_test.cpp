#include "solver/never_go.h"

#include <gtest/gtest.h>

#include "solver/planner.h"
#include "support/stuck_board.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

// In the grid's corner, where no path runs outside. Every pair links once
// all else is gone, yet no order clears it: the Bs and the As wait for a
// C to go, the only Cs that link first are the two on the left, and with
// them gone the As stay crossed with the last two Cs.
Board PartnerMustGoFirst() { return BoardFromText({"BCA", "CAC", ".CB"}); }

TEST(NeverGoTest, ProvesBoardsWhereSomeTileNeverGoes) {
  const struct {
    const char* name;
    Board board;
  } cases[] = {
      {"crossed pairs", BoardFromText({"AB", "BA"})},
      {"crossed pairs beside a pair that goes", BoardFromText({"AB..CC", "BA"})},
      {"a way out only the partner's own leaving opens", PartnerMustGoFirst()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NeverGoResult result = ProveSomeTileNeverGoes(c.board, 100'000);
    EXPECT_TRUE(result.proved);
    EXPECT_GT(result.steps, 0);
    // The exhaustive search agrees.
    EXPECT_EQ(PlanFullClear(c.board).outcome, PlanOutcome::kNoClear);
  }
}

TEST(NeverGoTest, ClaimsNothingOnBoardsSomeOrderClears) {
  const struct {
    const char* name;
    Board board;
  } cases[] = {
      {"pairs side by side", BoardFromText({"AABB", "CC"})},
      {"a crossing the fixed order untangles", BoardFromText({"C...C", ".CC", "AB.BA"})},
      {"stuck for the fixed order, cleared by another", testing::StuckButClearableBoard()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ProveSomeTileNeverGoes(c.board, 1'000'000).proved);
    EXPECT_TRUE(PlanFullClear(c.board).Clears());
  }
}

TEST(NeverGoTest, GivesUpUnprovedWhenTheStepsRunOut) {
  const NeverGoResult result = ProveSomeTileNeverGoes(PartnerMustGoFirst(), 3);
  EXPECT_FALSE(result.proved);
  EXPECT_LE(result.steps, 3);
}

}  // namespace
}  // namespace marlovex
