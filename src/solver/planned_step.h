// The elimination step with a plan made in advance: it plays the plan's
// next pair while that pair still fits the model, and otherwise the fixed
// order's step, so a stale plan can never click a pair that does not link.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "board/board.h"
#include "solver/eliminate.h"

namespace marlovex {

// The pairs still to play, first the next one.
struct PlanCursor {
  std::vector<RemovedPair> pairs;
  std::size_t next = 0;

  void Reset(std::vector<RemovedPair> plan) {
    pairs = std::move(plan);
    next = 0;
  }
  void Clear() { Reset({}); }
};

// The pair EliminatePlannedPair removes next, found without removing it or
// touching the plan: the plan's next pair while it fits the board, else the
// fixed order's FindFirstPair; nothing when no pair links.
std::optional<RemovedPair> NextPair(const Board& board, const PlanCursor& plan);

// Removes the plan's next pair from the model when both its cells still
// hold tiles of one type that link; else drops what is left of the plan (it
// no longer fits the board) and runs EliminateOnePair. Either way the pair
// removed is the one NextPair names; nothing when no pair links.
std::optional<RemovedPair> EliminatePlannedPair(Board& board, PlanCursor& plan);

// Removes `pair`, a pair that links, from the model: the plan moves on past
// it when it is the plan's next pair, and is dropped when its next pair no
// longer fits the board. A pair chosen otherwise, while the plan's next
// still fits, leaves the rest of the plan to play, that pair taken out of
// it.
void TakePlannedPair(Board& board, PlanCursor& plan, const RemovedPair& pair);

}  // namespace marlovex
