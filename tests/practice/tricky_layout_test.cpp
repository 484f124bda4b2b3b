// The tricky layout against the assistant's own planner: the practice game
// promises, by its own rules, a board the reading order leaves stuck and
// another order clears; the assistant must find that order on the seeds the
// end-to-end tests and the demo play.
#include <gtest/gtest.h>

#include <cstdint>

#include "layout.h"
#include "solver/planner.h"

namespace marlovex::practice {
namespace {

marlovex::Board AssistantBoard(const Kinds& kinds) {
  marlovex::Board board;
  for (int slot = 0; slot < kCellCount; ++slot) {
    board.at(slot + 1).type = kinds[static_cast<std::size_t>(slot)];
  }
  return board;
}

TEST(PracticeTrickyLayoutTest, TheAssistantsPlanClearsWhatItsFixedOrderLeaves) {
  for (std::uint64_t seed = 0; seed <= 24; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    const marlovex::Board board = AssistantBoard(MakeLayout(seed, LayoutKind::kTricky));
    EXPECT_EQ(marlovex::ReadingOrderPairs(board).size(), 102u);
    const marlovex::Plan plan = marlovex::PlanFullClear(board);
    EXPECT_EQ(plan.outcome, marlovex::PlanOutcome::kSearchClears);
    EXPECT_EQ(plan.pairs.size(), 104u);
  }
}

}  // namespace
}  // namespace marlovex::practice
