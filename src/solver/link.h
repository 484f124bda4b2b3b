// The game's rule for removing a pair: the two cells must be joinable by a
// path of at most three straight segments (two turns) through blank cells,
// staying inside the 19 x 11 grid. Only cell types are read; the caller pairs
// cells of equal type. p is always the earlier cell in index order and q the
// later one: the two-turn search probes outward from q only.
#pragma once

#include "board/board.h"

namespace marlovex {

bool CanLink(const Board& board, CellPos p, CellPos q);

// Same row or column, every cell strictly between blank and q itself a tile.
bool LinkStraight(const Board& board, CellPos p, CellPos q);

// One turn at corner (q.col, p.row) or (p.col, q.row); the corner and both
// legs blank. Never true for two cells in one row or one column.
bool LinkOneTurn(const Board& board, CellPos p, CellPos q);

// Two turns: some blank cell m reached in a straight line from q (down, up,
// right, left, each probe stopping at the first tile) has LinkOneTurn(p, m).
bool LinkTwoTurns(const Board& board, CellPos p, CellPos q);

}  // namespace marlovex
