// Seeded full boards for timing and measuring the solver: 104 pairs dealt
// round-robin over the given number of types, one blank cell, shuffled.
// std::mt19937's output is fixed by the standard and the shuffle is written
// out here, so a seed gives the same board with every standard library.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "board/board.h"

namespace marlovex::bench {

inline Board SeededFullBoard(int kinds, std::uint32_t seed) {
  std::vector<TileType> cells;
  for (int pair = 0; pair < (kCellCount - 1) / 2; ++pair) {
    cells.insert(cells.end(), 2, pair % kinds + 1);
  }
  cells.push_back(kBlank);
  std::mt19937 rng(seed);
  for (std::size_t i = cells.size() - 1; i > 0; --i) {
    const std::size_t j = rng() % (i + 1);
    std::swap(cells[i], cells[j]);
  }
  Board board;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    board.at(k).type = cells[static_cast<std::size_t>(k - 1)];
  }
  return board;
}

}  // namespace marlovex::bench
