/*
 * Whole-board walks over the cells, where the type alone decides whether a tile is counted.
 */
#include "board/board.h"

namespace marlovex {

int Board::TileCount() const {
  int count = 0;
  for (const BoardCell& cell : cells_) {
    if (cell.type != kBlank) ++count;
  }
  return count;
}

void Board::Reset() {
  for (BoardCell& cell : cells_) {
    cell.type = kBlank;
    // Swapping with an empty temporary frees the picture's memory; clear() may keep the capacity.
    CellImage().swap(cell.image);
  }
}

}  // namespace marlovex
