#include "solver/link.h"

#include <cassert>
#include <cstdint>

namespace marlovex {
namespace {

// A walk visits the cells after `from` up to and including `to` along the
// row or column the two share, stopping at the first tile it meets.
struct Walk {
  int visited = 0;       // cells looked at, the stopping one included
  bool stopped = false;  // met a tile
  CellPos stop_at;

  // The first tile met is the far end itself.
  bool StopsAt(CellPos to) const { return stopped && stop_at == to; }
  // Ran through at least one cell, every one of them blank.
  bool Clear() const { return visited > 0 && !stopped; }
};

constexpr std::int32_t StepToward(std::int32_t from, std::int32_t to) {
  return from < to ? 1 : (from > to ? -1 : 0);
}

Walk WalkBetween(const Board& board, CellPos from, CellPos to) {
  assert(from.row == to.row || from.col == to.col);
  Walk walk;
  const std::int32_t dcol = StepToward(from.col, to.col);
  const std::int32_t drow = StepToward(from.row, to.row);
  for (CellPos cell = from; cell != to;) {
    cell.col += dcol;
    cell.row += drow;
    ++walk.visited;
    if (!board.IsBlank(cell)) {
      walk.stopped = true;
      walk.stop_at = cell;
      break;
    }
  }
  return walk;
}

// Tries the blank cells met going from q in one direction, stopping at the
// first tile or the edge of the grid.
bool ProbeFrom(const Board& board, CellPos p, CellPos q, std::int32_t dcol, std::int32_t drow) {
  for (CellPos m{q.col + dcol, q.row + drow}; IsValid(m); m.col += dcol, m.row += drow) {
    if (!board.IsBlank(m)) return false;
    if (LinkOneTurn(board, p, m)) return true;
  }
  return false;
}

}  // namespace

bool CanLink(const Board& board, CellPos p, CellPos q) {
  return LinkStraight(board, p, q) || LinkOneTurn(board, p, q) || LinkTwoTurns(board, p, q);
}

bool LinkStraight(const Board& board, CellPos p, CellPos q) {
  if (p.row != q.row && p.col != q.col) return false;
  return WalkBetween(board, p, q).StopsAt(q);
}

bool LinkOneTurn(const Board& board, CellPos p, CellPos q) {
  // Through C1 = (q.col, p.row): p along its row, then q up or down its column.
  const CellPos c1{q.col, p.row};
  if (WalkBetween(board, p, c1).Clear() && WalkBetween(board, q, c1).Clear()) return true;
  // Through C2 = (p.col, q.row): q along its row, then p up or down its column.
  const CellPos c2{p.col, q.row};
  return WalkBetween(board, q, c2).Clear() && WalkBetween(board, p, c2).Clear();
}

bool LinkTwoTurns(const Board& board, CellPos p, CellPos q) {
  return ProbeFrom(board, p, q, 0, +1)      // down
         || ProbeFrom(board, p, q, 0, -1)   // up
         || ProbeFrom(board, p, q, +1, 0)   // right
         || ProbeFrom(board, p, q, -1, 0);  // left
}

}  // namespace marlovex
