// The game's link test on a board kept as bit masks of its blank cells, one
// per row and one per column. It answers exactly as CanLink does, several
// times faster, for the planner's search, which asks millions of times:
// two tiles link when some path of at most two turns inside the grid runs
// between them through blank cells, and every such path has a straight
// middle piece along one row or one column, reached from each tile by a
// straight run of blanks (or starting at the tile itself).
#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"

namespace marlovex {

class LinkGrid {
 public:
  LinkGrid() = default;
  // Blank where the board's type is 0.
  explicit LinkGrid(const Board& board);

  bool IsBlank(CellPos p) const { return (rows_[Row(p)] >> p.col & 1u) != 0; }
  void SetBlank(CellPos p, bool blank);

  // CanLink(board, p, q) for the board this grid stands for, p and q tiles.
  bool Links(CellPos p, CellPos q) const;

 private:
  static std::size_t Row(CellPos p) { return static_cast<std::size_t>(p.row); }
  static std::size_t Col(CellPos p) { return static_cast<std::size_t>(p.col); }

  // Bit c of rows_[r] and bit r of cols_[c] are set when (c, r) is blank.
  std::array<std::uint32_t, kRows + 1> rows_{};
  std::array<std::uint32_t, kColumns + 1> cols_{};
};

}  // namespace marlovex
