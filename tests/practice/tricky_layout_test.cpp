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
  // Seed 1 is the end-to-end tests'; the others those of the layout tests.
  for (const std::uint64_t seed : {0ull, 1ull, 2ull, 7ull, 12345ull, 18446744073709551615ull}) {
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
