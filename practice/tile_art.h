// The tile pictures, drawn from the seed with no image files: each kind gets
// its own face colour, a mirrored 5 x 5 glyph, fine per-pixel grain (so no
// tile looks like an easily compressed blank cell) and its number written as
// eight black or white bars along the bottom edge, which keeps any two kinds
// apart even on a screen that drops the low bits of each colour.
#pragma once

#include <array>
#include <cstdint>

#include "game_board.h"
#include "grid.h"

namespace marlovex::practice {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The window's background, also shown in blank cells.
inline constexpr Rgb kBackground{0x2E, 0x4A, 0x3A};

// The largest kind the bar code along the bottom edge can tell apart.
inline constexpr TileKind kMaxKind = 255;

// kTileWidth x kTileHeight pixels, row-major from the top-left corner.
using TilePicture = std::array<Rgb, kTileWidth * kTileHeight>;

inline Rgb& PixelAt(TilePicture& p, int x, int y) {
  assert(x >= 0 && x < kTileWidth && y >= 0 && y < kTileHeight);
  return p[static_cast<std::size_t>(y * kTileWidth + x)];
}
inline const Rgb& PixelAt(const TilePicture& p, int x, int y) {
  assert(x >= 0 && x < kTileWidth && y >= 0 && y < kTileHeight);
  return p[static_cast<std::size_t>(y * kTileWidth + x)];
}

// kind 1..kMaxKind.
TilePicture MakeTilePicture(std::uint64_t seed, TileKind kind);

}  // namespace marlovex::practice
