/*
 * Finds a pair by testing each tile against later cells of its type, then blanks both cells.
 */
#include "solver/eliminate.h"

#include "solver/link.h"

namespace marlovex {

std::vector<CellPos> CollectPartners(const Board& board, CellIndex k, TileType t) {
  std::vector<CellPos> partners;
  // Starting past k tries each pair once and keeps p the earlier cell, as CanLink requires.
  for (CellIndex j = k + 1; j <= kCellCount; ++j) {
    if (board.at(j).type == t) partners.push_back(PosOf(j));
  }
  return partners;
}

void RemovePair(Board& board, RemovedPair pair) {
  board.SetType(pair.first, kBlank);
  board.SetType(pair.second, kBlank);
}

std::optional<RemovedPair> FindFirstPair(const Board& board) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType t = board.at(k).type;
    // Blanks share a type too and could otherwise be returned as a pair.
    if (t == kBlank) continue;
    const CellPos p = PosOf(k);
    for (const CellPos q : CollectPartners(board, k, t)) {
      if (CanLink(board, p, q)) return RemovedPair{p, q};
    }
  }
  return std::nullopt;
}

std::optional<RemovedPair> EliminateOnePair(Board& board) {
  const std::optional<RemovedPair> pair = FindFirstPair(board);
  if (pair) RemovePair(board, *pair);
  return pair;
}

}  // namespace marlovex
