/*
 * Empties a board pair by pair, searching afresh from the first slot after each removal, since the
 * new blanks may open paths for tiles passed over earlier.
 */
#include "greedy_clear.h"

#include <optional>

namespace marlovex::practice {
namespace {

std::optional<RemovedPair> FirstLinkablePair(const GameBoard& board,
                                             const std::optional<RemovedPair>& never) {
  for (int a = 0; a < kCellCount; ++a) {
    const Cell first = CellOfSlot(a);
    // Two blanks would compare equal below, so a blank must not start a pair.
    if (board.IsBlank(first) || board.IsStone(first)) continue;
    for (int b = a + 1; b < kCellCount; ++b) {
      const Cell second = CellOfSlot(b);
      // Matches only if never holds its earlier cell first, as a < b here.
      if (never && *never == RemovedPair{first, second}) continue;
      if (board.At(second) == board.At(first) && board.CanLink(first, second)) {
        return RemovedPair{first, second};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<RemovedPair> ClearInReadingOrder(GameBoard& board, std::optional<RemovedPair> never) {
  std::vector<RemovedPair> removed;
  while (const std::optional<RemovedPair> pair = FirstLinkablePair(board, never)) {
    board.Set(pair->first, kBlank);
    board.Set(pair->second, kBlank);
    removed.push_back(*pair);
  }
  return removed;
}

}  // namespace marlovex::practice
