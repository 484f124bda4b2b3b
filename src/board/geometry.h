// Where a cell lives in the game window's pixels. Reading and clicking use
// different frames and row pitches: pictures are cut from the snapshot of the
// outer window rectangle with a 35-pixel row pitch, clicks go to client
// coordinates with a 34-pixel pitch. Both match the game's own layout, whose
// client area starts at its outer corner; within the 11 rows every click point
// still lands inside its cell's picture.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "image/pixel_rect.h"

namespace marlovex {

inline constexpr std::int32_t kCellWidth = 26;
inline constexpr std::int32_t kCellHeight = 30;

inline constexpr std::int32_t kCaptureOriginX = 14;
inline constexpr std::int32_t kCaptureOriginY = 185;
inline constexpr std::int32_t kCapturePitchX = 31;
inline constexpr std::int32_t kCapturePitchY = 35;

inline constexpr std::int32_t kClickPitchX = 31;
inline constexpr std::int32_t kClickPitchY = 34;
// The terms of the game's own click rule, kept as it writes them so the two
// can be compared: half a pitch back from the column's step, then half a
// cell in; rows start at the board's top edge, half a row pitch back.
inline constexpr std::int32_t kClickHalfCellX = 13;
inline constexpr std::int32_t kClickHalfPitchX = 15;
inline constexpr std::int32_t kClickBoardTop = 180;
inline constexpr std::int32_t kClickHalfPitchY = 17;

// The 26 x 30 rectangle of the window snapshot that shows cell p.
constexpr PixelRect CaptureRect(CellPos p) {
  assert(IsValid(p));
  return PixelRect{kCaptureOriginX + kCapturePitchX * (p.col - 1),
                   kCaptureOriginY + kCapturePitchY * (p.row - 1), kCellWidth, kCellHeight};
}

// The part of the window snapshot every cell is read from: from the top-left
// cell's capture rectangle to the bottom-right one's.
inline constexpr PixelRect kBoardArea{kCaptureOriginX, kCaptureOriginY,
                                      kCapturePitchX*(kColumns - 1) + kCellWidth,
                                      kCapturePitchY*(kRows - 1) + kCellHeight};

// The client point a click on cell p is posted to: 31 * col + 13 - 15 and
// 34 * row + 180 - 17, the cell's centre in the game's click layout.
constexpr PixelPoint ClickPoint(CellPos p) {
  assert(IsValid(p));
  return PixelPoint{kClickPitchX * p.col + kClickHalfCellX - kClickHalfPitchX,
                    kClickPitchY * p.row + kClickBoardTop - kClickHalfPitchY};
}

}  // namespace marlovex
