// Boards dealt from a seed, for tests and benchmarks: pairs dealt
// round-robin over the kinds, blank cells for the rest, shuffled.
// std::mt19937's output is fixed by the standard and the shuffle is written
// out here (std::shuffle's is not), so a seed gives the same board with every
// standard library, native or cross-built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "board/board.h"
#include "solver/planner.h"

namespace marlovex::testing {

// A full board leaves one of the 209 cells blank.
inline constexpr int kFullBoardPairs = (kCellCount - 1) / 2;

// The tiles given, then blanks, shuffled over the board with `rng` (the
// shuffle written out, so every standard library deals the same board).
inline Board ShuffledBoard(std::vector<TileType> cells, std::mt19937& rng) {
  cells.resize(kCellCount, kBlank);
  for (std::size_t i = cells.size() - 1; i > 0; --i) std::swap(cells[i], cells[rng() % (i + 1)]);
  Board board;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    board.at(k).type = cells[static_cast<std::size_t>(k - 1)];
  }
  return board;
}

// `pairs` pairs over `kinds` types, shuffled with `rng`: one generator deals
// a series of different boards.
inline Board DealtBoard(std::mt19937& rng, int kinds, int pairs) {
  std::vector<TileType> cells;
  for (int pair = 0; pair < pairs; ++pair) cells.insert(cells.end(), 2, pair % kinds + 1);
  return ShuffledBoard(std::move(cells), rng);
}

// Tiles of one type scattered over about `percent` of the cells: boards from
// nearly empty to full for the link tests, which ask every pair of tiles.
inline Board ScatteredBoard(std::mt19937& rng, int percent) {
  Board board;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    board.at(k).type = static_cast<int>(rng() % 100) < percent ? 1 : kBlank;
  }
  return board;
}

inline Board SeededFullBoard(int kinds, std::uint32_t seed) {
  std::mt19937 rng(seed);
  return DealtBoard(rng, kinds, kFullBoardPairs);
}

// The first seeded full board of 26 kinds (8 tiles each, as the game deals
// them) that the assistant's fixed order clears completely.
inline const Board& ClearableFullBoard() {
  static const Board board = [] {
    for (std::uint32_t seed = 1;; ++seed) {
      Board candidate = SeededFullBoard(26, seed);
      if (ReadingOrderPairs(candidate).size() == std::size_t{kFullBoardPairs}) return candidate;
    }
  }();
  return board;
}

}  // namespace marlovex::testing
