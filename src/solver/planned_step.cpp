#include "solver/planned_step.h"

#include "solver/link.h"

namespace marlovex {
namespace {

bool StillPlayable(const Board& board, const RemovedPair& pair) {
  const TileType t = board.type(pair.first);
  return t != kBlank && board.type(pair.second) == t &&
         IndexOf(pair.first) < IndexOf(pair.second) && CanLink(board, pair.first, pair.second);
}

}  // namespace

std::optional<RemovedPair> EliminatePlannedPair(Board& board, PlanCursor& plan,
                                                WindowHandle game_window, SpeedSetting speed,
                                                StepTargets targets) {
  if (plan.next < plan.pairs.size()) {
    const RemovedPair pair = plan.pairs[plan.next];
    if (StillPlayable(board, pair)) {
      ++plan.next;
      RemovePair(board, targets.poster, game_window, pair);
      return pair;
    }
    plan.Clear();
  }
  return EliminateOnePair(board, game_window, speed, targets);
}

}  // namespace marlovex
