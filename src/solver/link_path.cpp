#include "solver/link_path.h"

#include <cstdlib>
#include <limits>

namespace marlovex {
namespace {

int Sign(std::int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Every cell strictly between two cells of one row or column is blank.
bool ClearBetween(const Board& board, CellPos from, CellPos to) {
  const std::int32_t dcol = Sign(to.col - from.col);
  const std::int32_t drow = Sign(to.row - from.row);
  for (CellPos cell{from.col + dcol, from.row + drow}; cell != to;
       cell.col += dcol, cell.row += drow) {
    if (!board.IsBlank(cell)) return false;
  }
  return true;
}

// A route through `a, m1, m2, b` (m1 and m2 on one row or column, each
// on a line with its end) as its corner points, or empty when it doubles
// back on itself or is blocked. Points that coincide, or lie straight on
// between their neighbours, are not corners and are dropped.
std::vector<CellPos> Route(const Board& board, CellPos a, CellPos m1, CellPos m2, CellPos b) {
  std::vector<CellPos> points;
  for (const CellPos p : {a, m1, m2, b}) {
    if (!points.empty() && points.back() == p) continue;
    if (points.size() >= 2) {
      const CellPos before = points[points.size() - 2];
      const CellPos corner = points.back();
      const bool in_line = (before.row == corner.row && corner.row == p.row) ||
                           (before.col == corner.col && corner.col == p.col);
      if (in_line) {
        // Straight on through `corner`, or back the way it came.
        const bool onward = Sign(corner.col - before.col) == Sign(p.col - corner.col) &&
                            Sign(corner.row - before.row) == Sign(p.row - corner.row);
        if (!onward) return {};
        points.pop_back();
      }
    }
    points.push_back(p);
  }
  if (points.size() < 2) return {};
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    if (!board.IsBlank(points[i])) return {};
  }
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (!ClearBetween(board, points[i], points[i + 1])) return {};
  }
  return points;
}

int Length(const std::vector<CellPos>& points) {
  int length = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    length +=
        std::abs(points[i + 1].col - points[i].col) + std::abs(points[i + 1].row - points[i].row);
  }
  return length;
}

}  // namespace

std::vector<CellPos> LinkPath(const Board& board, CellPos a, CellPos b) {
  if (a == b) return {};
  // Every route of at most two turns has a middle piece along some row or
  // some column, joined to each end by a straight run (possibly of no
  // cells); trying every row and every column tries every route.
  std::vector<CellPos> best;
  int best_length = std::numeric_limits<int>::max();
  const auto consider = [&](std::vector<CellPos> route) {
    if (route.empty()) return;
    const int length = Length(route);
    if (best.empty() || route.size() < best.size() ||
        (route.size() == best.size() && length < best_length)) {
      best = std::move(route);
      best_length = length;
    }
  };
  for (std::int32_t row = 1; row <= kRows; ++row) {
    consider(Route(board, a, {a.col, row}, {b.col, row}, b));
  }
  for (std::int32_t col = 1; col <= kColumns; ++col) {
    consider(Route(board, a, {col, a.row}, {col, b.row}, b));
  }
  return best;
}

}  // namespace marlovex
