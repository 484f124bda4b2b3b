/*
 * Plays a plan against a changing board: one fit test tells the lookup and both removals alike
 * whether the plan's next pair still holds, and only the removals advance or drop the plan.
 */
#include "solver/planned_step.h"

#include <algorithm>

#include "solver/link.h"

namespace marlovex {
namespace {

// Two blank cells share a type too, hence the kBlank test; the strict order also rejects a cell
// paired with itself.
bool StillPlayable(const Board& board, const RemovedPair& pair) {
  const TileType t = board.type(pair.first);
  return t != kBlank && board.type(pair.second) == t &&
         IndexOf(pair.first) < IndexOf(pair.second) && CanLink(board, pair.first, pair.second);
}

// The plan's next pair, when there is one and it fits the board.
std::optional<RemovedPair> PlannedPair(const Board& board, const PlanCursor& plan) {
  if (plan.next >= plan.pairs.size()) return std::nullopt;
  const RemovedPair pair = plan.pairs[plan.next];
  if (!StillPlayable(board, pair)) return std::nullopt;
  return pair;
}

}  // namespace

std::optional<RemovedPair> NextPair(const Board& board, const PlanCursor& plan) {
  if (const std::optional<RemovedPair> planned = PlannedPair(board, plan)) return planned;
  return FindFirstPair(board);
}

std::optional<RemovedPair> EliminatePlannedPair(Board& board, PlanCursor& plan) {
  if (const std::optional<RemovedPair> planned = PlannedPair(board, plan)) {
    ++plan.next;
    RemovePair(board, *planned);
    return planned;
  }
  // A played-out plan also gives no planned pair, but has nothing left to drop.
  if (plan.next < plan.pairs.size()) plan.Clear();
  return EliminateOnePair(board);
}

void TakePlannedPair(Board& board, PlanCursor& plan, const RemovedPair& pair) {
  const std::optional<RemovedPair> planned = PlannedPair(board, plan);
  if (planned && *planned == pair) {
    ++plan.next;
  } else if (!planned) {
    if (plan.next < plan.pairs.size()) plan.Clear();
  } else {
    const auto rest = plan.pairs.begin() + static_cast<std::ptrdiff_t>(plan.next);
    const auto found = std::find(rest, plan.pairs.end(), pair);
    // The match lies past next, so with next 1, erasing entry 3 leaves entry 1 due.
    if (found != plan.pairs.end()) plan.pairs.erase(found);
  }
  // Must come last: with its tiles already gone, a matching planned pair would look stale and the
  // plan would be dropped.
  RemovePair(board, pair);
}

}  // namespace marlovex
