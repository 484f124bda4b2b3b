/*
 * Scans slot pairs backwards from the board's end and returns the first equal pair that links,
 * leaving the board unchanged.
 */
#include "hint_ring.h"

namespace marlovex::practice {

std::optional<HintPair> PairToHint(const GameBoard& board) {
  // Slot 0 has no earlier partner, so the scan ends at 1.
  for (int slot = kCellCount - 1; slot > 0; --slot) {
    const Cell second = CellOfSlot(slot);
    if (board.IsBlank(second) || board.IsStone(second)) continue;
    for (int other = slot - 1; other >= 0; --other) {
      const Cell first = CellOfSlot(other);
      if (board.At(first) == board.At(second) && board.CanLink(first, second)) {
        return HintPair{first, second};
      }
    }
  }
  return std::nullopt;
}

}  // namespace marlovex::practice
