// One elimination step on the model: find the first pair of equal tiles
// that link, in a fixed order, and clear them. The order is part of the
// behaviour: the pair whose earlier cell has the lowest index among cells
// with a linkable partner, and of that cell's linkable partners the one with
// the lowest index. Clicking the pair in the game is the caller's business.
#pragma once

#include <optional>
#include <vector>

#include "board/board.h"

namespace marlovex {

struct RemovedPair {
  CellPos first;  // the earlier cell, clicked first
  CellPos second;

  friend bool operator==(const RemovedPair&, const RemovedPair&) = default;
};

// Every cell after k whose type is t, in ascending index order.
std::vector<CellPos> CollectPartners(const Board& board, CellIndex k, TileType t);

// The pair the step removes next on this board, in the fixed order above, or
// nothing when no two equal tiles link.
std::optional<RemovedPair> FindFirstPair(const Board& board);

// Clears both cells of `pair` from the model; their pictures stay until the
// next read, so a later look can tell the tile still shown there.
void RemovePair(Board& board, RemovedPair pair);

// Removes the first linkable pair and returns it; nothing when none links.
std::optional<RemovedPair> EliminateOnePair(Board& board);

}  // namespace marlovex
