/*
 * Judges a board by how many tiles it holds of each kind, without looking at pictures. Summarise
 * sorts the types so that equal ones form runs, then gathers its doubts as bits in one mask.
 * OnlyOneTileAmiss starts from that mask and counts the runs again.
 */
#include "board/plausibility.h"

#include <algorithm>
#include <array>

namespace marlovex {

BoardSummary Summarise(const Board& board) {
  // Types read from a picture are 1..209, but a board from a grid file may
  // carry any number, so kinds are counted by sorting rather than by index.
  std::array<TileType, kCellCount> types{};
  std::size_t tiles = 0;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType t = board.at(k).type;
    if (t != kBlank) types[tiles++] = t;
  }
  // Sorting the whole array would mix the unused tail's zeros in among the tiles.
  std::sort(types.begin(), types.begin() + static_cast<std::ptrdiff_t>(tiles));

  BoardSummary summary;
  summary.tiles = static_cast<int>(tiles);
  bool odd = false;
  // Sorted types 3 3 5 5 5 give runs of 2 and 3: two kinds, the second setting odd.
  for (std::size_t i = 0; i < tiles;) {
    std::size_t j = i + 1;
    while (j < tiles && types[j] == types[i]) ++j;
    ++summary.kinds;
    if ((j - i) % 2 != 0) odd = true;
    i = j;
  }
  auto mark = [&summary](Doubt d) { summary.doubts |= static_cast<std::uint8_t>(d); };
  if (summary.tiles < 2) mark(Doubt::kFewTiles);
  if (odd) mark(Doubt::kOddKindCount);
  if (summary.tiles == kCellCount) mark(Doubt::kNoBlank);
  // Without the lower bound, an empty board or a single tile would also count as all distinct.
  if (summary.tiles >= 2 && summary.kinds == summary.tiles) mark(Doubt::kAllDistinct);
  return summary;
}

bool OnlyOneTileAmiss(const Board& board) {
  const BoardSummary summary = Summarise(board);
  // Equality, not a bit test: a further doubt, such as a full board, also ends it here.
  if (summary.doubts != static_cast<std::uint8_t>(Doubt::kOddKindCount)) return false;
  std::array<TileType, kCellCount> types{};
  std::size_t tiles = 0;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (board.at(k).type != kBlank) types[tiles++] = board.at(k).type;
  }
  std::sort(types.begin(), types.begin() + static_cast<std::ptrdiff_t>(tiles));
  int lone = 0;
  int odd = 0;
  for (std::size_t i = 0; i < tiles;) {
    std::size_t j = i + 1;
    while (j < tiles && types[j] == types[i]) ++j;
    // A run of one adds to both counters: runs of 4, 3 and 1 give odd 2 and pass, while 3, 3 and 1
    // give odd 3 and fail.
    if (j - i == 1) ++lone;
    if ((j - i) % 2 != 0) ++odd;
    i = j;
  }
  // The lone tile, and at most its real kind left odd.
  return lone == 1 && odd <= 2;
}

std::string_view DoubtCode(Doubt doubt) {
  switch (doubt) {
    case Doubt::kFewTiles:
      return "few-tiles";
    case Doubt::kOddKindCount:
      return "odd-kind-count";
    case Doubt::kNoBlank:
      return "no-blank";
    case Doubt::kAllDistinct:
      return "all-distinct";
  }
  return "unknown";
}

}  // namespace marlovex
