// Planning the whole board before the first click. The elimination step's
// fixed order gets stuck on many boards that some other order clears; the
// planner looks for such an order, and otherwise keeps the fixed one.
//
// The plan is always a list of pairs that replays validly: each pair is two
// tiles of one type that CanLink joins on the board as it stands when that
// pair is played. When the fixed order clears the board the plan is exactly
// that order, so every board cleared before is cleared by the same clicks.
// The plan depends on the board alone: the search is bounded by a count of
// link tests, never by the clock.
#pragma once

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "solver/eliminate.h"

namespace marlovex {

// Link tests a plan may spend, sized so that a board that spends them all
// takes about 150 ms in a Release build on a modest machine, well inside
// the 200 ms a plan may take (marlovex_plan_survey measures it). Nearly
// every board settles far sooner: of the survey's, the clearable board
// the searches take longest over needs under 2.2 million.
inline constexpr std::int64_t kPlanStepLimit = 4'000'000;

enum class PlanOutcome {
  kReadingOrderClears,  // the fixed order clears the board; the plan is that order
  kSearchClears,        // another order clears it
  kNoClear,             // proven that no order clears it; the plan is the fixed order
  kGaveUp,              // the step limit ran out first; the plan is the fixed order
};

struct Plan {
  std::vector<RemovedPair> pairs;  // in the order to play them, earlier cell first
  PlanOutcome outcome = PlanOutcome::kReadingOrderClears;
  std::int64_t steps = 0;  // link tests the search spent (0 when the fixed order clears)

  bool Clears() const {
    return outcome == PlanOutcome::kReadingOrderClears || outcome == PlanOutcome::kSearchClears;
  }
};

// The pairs the elimination step removes one after another until none
// links, as FindFirstPair picks them.
std::vector<RemovedPair> ReadingOrderPairs(const Board& board);

// A full-clear plan for the board (only cell types are read).
Plan PlanFullClear(const Board& board, std::int64_t step_limit = kPlanStepLimit);

// False when some tile can be shown never to go, whatever the order: an
// odd count of a type, or the proof of never_go.h. True proves nothing.
bool MayClear(const Board& board);

}  // namespace marlovex
