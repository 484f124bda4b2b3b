#include "solver/link_grid.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace marlovex {
namespace {

// Bits lo..hi of mask are all set; true when lo > hi (nothing to check).
bool AllBlank(std::uint32_t mask, std::int32_t lo, std::int32_t hi) {
  if (lo > hi) return true;
  const std::uint32_t span = (1u << (hi - lo + 1)) - 1u;
  return (mask >> lo & span) == span;
}

// The run of set bits around `at` (whose own bit is not looked at): the
// lowest and highest positions a straight run of blanks from `at` reaches,
// `at` included. Bit 0 and the bits past the line's end are never set, so
// neither run goes beyond the line.
struct Reach {
  std::int32_t low;
  std::int32_t high;
};

// Counted a run at a time rather than a bit at a time: the planner asks this
// millions of times.
Reach ReachAround(std::uint32_t mask, std::int32_t at) {
  assert((mask & 1u) == 0);
  const auto above = std::countr_one(mask >> (at + 1));
  const auto below = std::countl_one(mask << (32 - at));
  return Reach{at - below, at + above};
}

// A middle piece along one line (a row, or a column) of the grid: each tile
// reaches that line by blanks in its own crossing line (a column, or a row),
// and the line is blank strictly between the two tiles' crossings. `across`
// holds the masks of the crossing lines, `along` those of the lines the
// piece may run on; a and b are the two tiles' crossing lines, at_a and at_b
// their places on them.
bool AnyMiddlePiece(const std::uint32_t* across, const std::uint32_t* along, std::int32_t a,
                    std::int32_t at_a, std::int32_t b, std::int32_t at_b) {
  const Reach from_a = ReachAround(across[a], at_a);
  const Reach from_b = ReachAround(across[b], at_b);
  const std::int32_t low = std::max(from_a.low, from_b.low);
  const std::int32_t high = std::min(from_a.high, from_b.high);
  const std::int32_t first = std::min(a, b) + 1;
  const std::int32_t end = std::max(a, b) - 1;
  for (std::int32_t line = low; line <= high; ++line) {
    if (AllBlank(along[line], first, end)) return true;
  }
  return false;
}

}  // namespace

LinkGrid::LinkGrid(const Board& board) {
  for (CellIndex k = 1; k <= kCellCount; ++k) SetBlank(PosOf(k), board.at(k).type == kBlank);
}

void LinkGrid::SetBlank(CellPos p, bool blank) {
  assert(IsValid(p));
  const std::uint32_t row_bit = 1u << p.col;
  const std::uint32_t col_bit = 1u << p.row;
  if (blank) {
    rows_[Row(p)] |= row_bit;
    cols_[Col(p)] |= col_bit;
  } else {
    rows_[Row(p)] &= ~row_bit;
    cols_[Col(p)] &= ~col_bit;
  }
}

bool LinkGrid::Links(CellPos p, CellPos q) const {
  assert(IsValid(p) && IsValid(q) && !(p == q));
  // Middle piece along a row: with both tiles in one column it has no
  // length, and that straight link is a column piece below.
  if (p.col != q.col && AnyMiddlePiece(cols_.data(), rows_.data(), p.col, p.row, q.col, q.row)) {
    return true;
  }
  // Middle piece along a column, the same way round.
  if (p.row != q.row && AnyMiddlePiece(rows_.data(), cols_.data(), p.row, p.col, q.row, q.col)) {
    return true;
  }
  return false;
}

}  // namespace marlovex
