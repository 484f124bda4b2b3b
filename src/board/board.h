// The assistant's own model of the game board: 19 columns by 11 rows of
// cells, each holding the tile type last recognised there and the picture it
// was recognised from. Cells are addressed by 1-based position or by the
// 1-based row-major index that every full walk of the board follows.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

namespace marlovex {

inline constexpr std::int32_t kColumns = 19;
inline constexpr std::int32_t kRows = 11;
inline constexpr std::int32_t kCellCount = kColumns * kRows;  // 209

// 0 is a blank cell; 1, 2, 3, ... name tile pictures within one capture.
using TileType = std::int32_t;
inline constexpr TileType kBlank = 0;

// 1-based, row-major: (row - 1) * 19 + col, so 1..209.
using CellIndex = std::int32_t;

// A cell's serialized 26 x 30 picture (a 2454-byte BMP file), or empty.
using CellImage = std::string;

struct CellPos {
  std::int32_t col = 1;  // 1..19, left to right
  std::int32_t row = 1;  // 1..11, top to bottom

  friend constexpr bool operator==(const CellPos&, const CellPos&) = default;
};

constexpr bool IsValid(CellPos p) {
  return p.col >= 1 && p.col <= kColumns && p.row >= 1 && p.row <= kRows;
}

constexpr bool IsValidIndex(CellIndex k) { return k >= 1 && k <= kCellCount; }

constexpr CellIndex IndexOf(CellPos p) {
  assert(IsValid(p));
  return (p.row - 1) * kColumns + p.col;
}

constexpr CellPos PosOf(CellIndex k) {
  assert(IsValidIndex(k));
  return CellPos{(k - 1) % kColumns + 1, (k - 1) / kColumns + 1};
}

struct BoardCell {
  TileType type = kBlank;
  CellImage image;  // kept when the tile is removed; only type is cleared
};

class Board {
 public:
  // A new board is all blank with empty images.
  Board() = default;

  BoardCell& at(CellIndex k) {
    assert(IsValidIndex(k));
    return cells_[static_cast<std::size_t>(k - 1)];
  }
  const BoardCell& at(CellIndex k) const {
    assert(IsValidIndex(k));
    return cells_[static_cast<std::size_t>(k - 1)];
  }
  BoardCell& at(CellPos p) { return at(IndexOf(p)); }
  const BoardCell& at(CellPos p) const { return at(IndexOf(p)); }

  TileType type(CellPos p) const { return at(p).type; }
  void SetType(CellPos p, TileType t) { at(p).type = t; }

  bool IsBlank(CellPos p) const { return at(p).type == kBlank; }

  // Number of cells holding a tile.
  int TileCount() const;

  // Back to the state of a new board: every type 0, every image released.
  void Reset();

 private:
  std::array<BoardCell, kCellCount> cells_{};
};

}  // namespace marlovex
