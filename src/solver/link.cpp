#include "solver/link.h"

namespace marlovex {
namespace {

// A walk visits the cells after `from` up to and including `to` along one
// line, stopping at the first tile it meets.
struct Walk {
  int visited = 0;      // cells looked at, the stopping one included
  bool stopped = false;  // met a tile
  std::int32_t stop_at = 0;

  // The first tile met is the far end itself.
  bool StopsAt(std::int32_t to) const { return stopped && stop_at == to; }
  // Ran through at least one cell, every one of them blank.
  bool Clear() const { return visited > 0 && !stopped; }
};

Walk WalkRow(const Board& board, std::int32_t row, std::int32_t from_col, std::int32_t to_col) {
  Walk walk;
  const std::int32_t step = from_col > to_col ? -1 : 1;
  for (std::int32_t col = from_col; col != to_col;) {
    col += step;
    ++walk.visited;
    if (!board.IsBlank({col, row})) {
      walk.stopped = true;
      walk.stop_at = col;
      break;
    }
  }
  return walk;
}

Walk WalkColumn(const Board& board, std::int32_t col, std::int32_t from_row,
                std::int32_t to_row) {
  Walk walk;
  const std::int32_t step = from_row > to_row ? -1 : 1;
  for (std::int32_t row = from_row; row != to_row;) {
    row += step;
    ++walk.visited;
    if (!board.IsBlank({col, row})) {
      walk.stopped = true;
      walk.stop_at = row;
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
  if (p.row == q.row && WalkRow(board, p.row, p.col, q.col).StopsAt(q.col)) return true;
  if (p.col == q.col) return WalkColumn(board, p.col, p.row, q.row).StopsAt(q.row);
  return false;
}

bool LinkOneTurn(const Board& board, CellPos p, CellPos q) {
  // Through C1 = (q.col, p.row): p along its row, then q up or down its column.
  if (WalkRow(board, p.row, p.col, q.col).Clear() &&
      WalkColumn(board, q.col, q.row, p.row).Clear()) {
    return true;
  }
  // Through C2 = (p.col, q.row): q along its row, then p up or down its column.
  return WalkRow(board, q.row, q.col, p.col).Clear() &&
         WalkColumn(board, p.col, p.row, q.row).Clear();
}

bool LinkTwoTurns(const Board& board, CellPos p, CellPos q) {
  return ProbeFrom(board, p, q, 0, +1)     // down
         || ProbeFrom(board, p, q, 0, -1)  // up
         || ProbeFrom(board, p, q, +1, 0)  // right
         || ProbeFrom(board, p, q, -1, 0);  // left
}

}  // namespace marlovex
