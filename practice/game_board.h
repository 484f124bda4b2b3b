// The practice game's rules: which tiles lie where, whether two of them link
// by a path of at most two turns through blank cells, and what a press on a
// cell does. A press on a tile selects it; a press on a second tile of the
// same kind removes both when they link; otherwise the new tile becomes the
// selection. A press on a blank cell changes nothing, the selection included.
// A stone, which some games scatter on the board, is a tile that never goes:
// it blocks every path like any tile, and a press on it is refused.
#pragma once

#include <array>
#include <optional>

#include "grid.h"

namespace marlovex::practice {

// 0 is a blank cell; 1, 2, 3, ... are tile pictures.
using TileKind = int;
inline constexpr TileKind kBlank = 0;
// Above every kind a layout deals (and logged as such in the layout lines),
// so a board of kinds holds its stones with no second array.
inline constexpr TileKind kStone = 255;

using Kinds = std::array<TileKind, kCellCount>;  // in reading order

enum class PressOutcome {
  kIgnored,   // a blank cell: nothing changed
  kSelected,  // the pressed tile is now the selection
  kRemoved,   // the selection and the pressed tile are gone
  kRefused,   // a stone: nothing changed, the selection included
};

// The way a pair was joined: its two tiles and the corners between them,
// from the first tile to the second, one to three straight pieces.
struct LinkPath {
  std::array<Cell, 4> points{};
  int count = 0;  // 2, 3 or 4 once found

  Cell front() const { return points[0]; }
  Cell back() const { return points[static_cast<std::size_t>(count - 1)]; }
  friend bool operator==(const LinkPath&, const LinkPath&) = default;
};

struct PressResult {
  PressOutcome outcome = PressOutcome::kIgnored;
  Cell first;     // when removed: the tile selected before the press
  Cell second;    // when removed: the pressed tile
  LinkPath path;  // when removed: first to second, as the link rule found it
};

class GameBoard {
 public:
  GameBoard() { kinds_.fill(kBlank); }
  explicit GameBoard(const Kinds& kinds) : kinds_(kinds) {}

  TileKind At(Cell c) const { return kinds_[static_cast<std::size_t>(SlotOf(c))]; }
  void Set(Cell c, TileKind kind) { kinds_[static_cast<std::size_t>(SlotOf(c))] = kind; }
  bool IsBlank(Cell c) const { return At(c) == kBlank; }
  bool IsStone(Cell c) const { return At(c) == kStone; }
  const Kinds& kinds() const { return kinds_; }
  // The tiles that can still go: stones are not counted, so a board with
  // only stones left is cleared.
  int TilesLeft() const;
  int StonesLeft() const;

  // True when a path of one, two or three straight segments runs from a to b
  // through blank cells only, all inside the grid. a and b must be distinct
  // tiles; their kinds are not compared.
  bool CanLink(Cell a, Cell b) const { return FindLink(a, b).has_value(); }

  // The path CanLink finds, from a to b: the one a removal draws.
  std::optional<LinkPath> FindLink(Cell a, Cell b) const;

  PressResult Press(Cell c);
  std::optional<Cell> selection() const { return selection_; }

  // Puts a new board in place of this one, as a new round or a reshuffle
  // does. The selection goes with the old board: the tile it marked may now
  // be of another kind, or gone.
  void Deal(const Kinds& kinds) {
    kinds_ = kinds;
    selection_.reset();
  }

 private:
  Kinds kinds_;
  std::optional<Cell> selection_;
};

}  // namespace marlovex::practice
