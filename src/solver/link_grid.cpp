#include "solver/link_grid.h"

#include <algorithm>

namespace marlovex {
namespace {

// Bits lo..hi of mask are all set; true when lo > hi (nothing to check).
bool AllBlank(std::uint32_t mask, std::int32_t lo, std::int32_t hi) {
  if (lo > hi) return true;
  const std::uint32_t span = (1u << (hi - lo + 1)) - 1u;
  return (mask >> lo & span) == span;
}

// The run of set bits around `at` (whose own bit is not looked at), within
// 1..last: the lowest and highest positions a straight run of blanks from
// `at` reaches, `at` included.
struct Reach {
  std::int32_t low;
  std::int32_t high;
};

Reach ReachAround(std::uint32_t mask, std::int32_t at, std::int32_t last) {
  Reach reach{at, at};
  while (reach.low > 1 && (mask >> (reach.low - 1) & 1u) != 0) --reach.low;
  while (reach.high < last && (mask >> (reach.high + 1) & 1u) != 0) ++reach.high;
  return reach;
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
  const std::int32_t left = std::min(p.col, q.col);
  const std::int32_t right = std::max(p.col, q.col);
  const std::int32_t top = std::min(p.row, q.row);
  const std::int32_t bottom = std::max(p.row, q.row);

  // Middle piece along row r: each tile reaches (its column, r) by blanks
  // in its column, and the row is blank strictly between the two columns.
  // With both tiles in one column the piece has no length: that is the
  // straight link, checked with the column pieces below.
  if (p.col != q.col) {
    const Reach from_p = ReachAround(cols_[Col(p)], p.row, kRows);
    const Reach from_q = ReachAround(cols_[Col(q)], q.row, kRows);
    const std::int32_t low = std::max(from_p.low, from_q.low);
    const std::int32_t high = std::min(from_p.high, from_q.high);
    for (std::int32_t r = low; r <= high; ++r) {
      if (AllBlank(rows_[static_cast<std::size_t>(r)], left + 1, right - 1)) return true;
    }
  }
  // Middle piece along column c, the same way round.
  if (p.row != q.row) {
    const Reach from_p = ReachAround(rows_[Row(p)], p.col, kColumns);
    const Reach from_q = ReachAround(rows_[Row(q)], q.col, kColumns);
    const std::int32_t low = std::max(from_p.low, from_q.low);
    const std::int32_t high = std::min(from_p.high, from_q.high);
    for (std::int32_t c = low; c <= high; ++c) {
      if (AllBlank(cols_[static_cast<std::size_t>(c)], top + 1, bottom - 1)) return true;
    }
  }
  return false;
}

}  // namespace marlovex
