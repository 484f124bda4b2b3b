// A board's tiles grouped by type, as the planner's searches and proofs
// walk them: each type present gets a small index, in the order its first
// tile appears, and each index lists its tiles in ascending cell order.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <vector>

#include "board/board.h"

namespace marlovex {

struct TileKinds {
  explicit TileKinds(const Board& board) {
    std::map<TileType, std::size_t> index;
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      const TileType type = board.at(k).type;
      if (type == kBlank) continue;
      const auto [it, added] = index.emplace(type, cells.size());
      if (added) cells.emplace_back();
      kind_of[Slot(k)] = it->second;
      cells[it->second].push_back(k);
      tiles.push_back(k);
    }
  }

  static std::size_t Slot(CellIndex k) { return static_cast<std::size_t>(k); }

  // The tiles of k's type, k among them; k must be a tile.
  const std::vector<CellIndex>& SameKind(CellIndex k) const { return cells[kind_of[Slot(k)]]; }

  std::vector<CellIndex> tiles;                       // every tile, ascending
  std::vector<std::vector<CellIndex>> cells;          // by kind index
  std::array<std::size_t, kCellCount + 1> kind_of{};  // by cell; 0 for a blank
};

}  // namespace marlovex
