// The practice board's cells and where the window draws them: 19 columns by
// 11 rows of 26 x 30 tiles, 31 pixels apart across and 35 down, the first at
// (14, 185) of the client area. A press is hit-tested against exactly these
// rectangles; the 5-pixel gaps between tiles belong to no cell.
#pragma once

#include <cassert>
#include <optional>

namespace marlovex::practice {

inline constexpr int kColumns = 19;
inline constexpr int kRows = 11;
inline constexpr int kCellCount = kColumns * kRows;  // 209

inline constexpr int kTileWidth = 26;
inline constexpr int kTileHeight = 30;
inline constexpr int kBoardLeft = 14;
inline constexpr int kBoardTop = 185;
inline constexpr int kColumnPitch = 31;
inline constexpr int kRowPitch = 35;

// 1-based: column 1 is the leftmost, row 1 the topmost.
struct Cell {
  int col = 1;
  int row = 1;

  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

constexpr bool OnBoard(Cell c) {
  return c.col >= 1 && c.col <= kColumns && c.row >= 1 && c.row <= kRows;
}

// 0-based reading-order slot: rows top to bottom, columns left to right.
constexpr int SlotOf(Cell c) {
  assert(OnBoard(c));
  return (c.row - 1) * kColumns + (c.col - 1);
}

constexpr Cell CellOfSlot(int slot) {
  assert(slot >= 0 && slot < kCellCount);
  return Cell{slot % kColumns + 1, slot / kColumns + 1};
}

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool Contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
};

constexpr PixelRect TileRect(Cell c) {
  assert(OnBoard(c));
  return PixelRect{kBoardLeft + kColumnPitch * (c.col - 1), kBoardTop + kRowPitch * (c.row - 1),
                   kTileWidth, kTileHeight};
}

// The cell whose tile rectangle holds client point (x, y), if any. Any int is
// accepted: points off the window simply hit nothing.
constexpr std::optional<Cell> CellAt(int x, int y) {
  if (x < kBoardLeft || y < kBoardTop) return std::nullopt;
  const int dx = x - kBoardLeft;  // both >= 0 here, so no overflow
  const int dy = y - kBoardTop;
  if (dx % kColumnPitch >= kTileWidth || dy % kRowPitch >= kTileHeight) return std::nullopt;
  const Cell c{dx / kColumnPitch + 1, dy / kRowPitch + 1};
  if (!OnBoard(c)) return std::nullopt;
  return c;
}

}  // namespace marlovex::practice
