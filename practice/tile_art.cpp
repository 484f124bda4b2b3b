/*
 * Paints a tile's picture from a seed and a kind alone, so the same pair gives the same pixels.
 * Layers go down in order: bevel, grained face, mirrored glyph, then bars spelling the kind in
 * binary. The base hue, the grain and the glyph's shape draw from separate streams, so extra draws
 * in one leave the others alone.
 */
#include "tile_art.h"

#include <algorithm>

#include "seeded_rng.h"

namespace marlovex::practice {
namespace {

constexpr std::uint64_t kFacePurpose = 1;
constexpr std::uint64_t kGrainPurpose = 2;
constexpr std::uint64_t kGlyphPurpose = 3;

constexpr int kHueSteps = 6 * 256;
constexpr int kGoldenHueStep = 949;  // kHueSteps / golden ratio: neighbouring kinds differ most

constexpr int kGlyphCells = 5;
constexpr int kGlyphCellSize = 4;
constexpr int kGlyphLeft = 3;
constexpr int kGlyphTop = 3;

// The bars cover x 1..24 and rows 25..27, inside the one-pixel bevel and below the glyph, which
// ends at row 22.
constexpr int kBarCount = 8;
constexpr int kBarWidth = 3;
constexpr int kBarLeft = 1;
constexpr int kBarTop = 25;
constexpr int kBarHeight = 3;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// hue 0..kHueSteps-1, saturation and value 0..255.
Rgb FromHsv(int hue, int saturation, int value) {
  const int sector = hue / 256;
  const int f = hue % 256;
  // p is the lowest channel, q falls and t rises along the sector; saturation 70 and value 235
  // keep channels within 170..235.
  const int p = value * (255 - saturation) / 255;
  const int q = value * (255 - saturation * f / 255) / 255;
  const int t = value * (255 - saturation * (255 - f) / 255) / 255;
  auto rgb = [](int r, int g, int b) {
    return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b)};
  };
  switch (sector) {
    case 0:
      return rgb(value, t, p);
    case 1:
      return rgb(q, value, p);
    case 2:
      return rgb(p, value, t);
    case 3:
      return rgb(p, q, value);
    case 4:
      return rgb(t, p, value);
    default:
      return rgb(value, p, q);
  }
}

std::uint8_t Shift(std::uint8_t channel, int delta) {
  // Clamped as int: 250 + 12 stays 255 instead of wrapping to 6.
  return static_cast<std::uint8_t>(std::clamp(channel + delta, 0, 255));
}

Rgb Grain(Rgb c, Rng& rng) {
  constexpr int kSpread = 25;  // -12..+12 per channel
  // Braces evaluate left to right, so red, green and blue draw in a fixed order; plain call
  // arguments would leave it to the compiler.
  return Rgb{Shift(c.r, rng.Below(kSpread) - kSpread / 2),
             Shift(c.g, rng.Below(kSpread) - kSpread / 2),
             Shift(c.b, rng.Below(kSpread) - kSpread / 2)};
}

void FillRect(TilePicture& p, int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) PixelAt(p, i, j) = c;
  }
}

}  // namespace

TilePicture MakeTilePicture(std::uint64_t seed, TileKind kind) {
  assert(kind >= 1 && kind <= kMaxKind);
  const auto k = static_cast<std::uint64_t>(kind);

  Rng face_rng(MixSeed(seed, kFacePurpose, 0));
  // Every kind starts from the same base hue for a seed; kinds 1 and 2 then sit 949 steps apart on
  // a wheel of 1536.
  const int hue = (face_rng.Below(kHueSteps) + kind * kGoldenHueStep) % kHueSteps;
  const Rgb face = FromHsv(hue, 70, 235);
  const Rgb ink = FromHsv((hue + kHueSteps / 2) % kHueSteps, 220, 120);

  TilePicture p;
  // Bevelled edge: light along the top and left, dark along the bottom and right.
  FillRect(p, 0, 0, kTileWidth, kTileHeight, Rgb{0x50, 0x38, 0x20});
  FillRect(p, 0, 0, kTileWidth - 1, 1, Rgb{0xF4, 0xEC, 0xD8});
  FillRect(p, 0, 0, 1, kTileHeight - 1, Rgb{0xF4, 0xEC, 0xD8});

  Rng grain_rng(MixSeed(seed, kGrainPurpose, k));
  for (int y = 1; y < kTileHeight - 1; ++y) {
    for (int x = 1; x < kTileWidth - 1; ++x) PixelAt(p, x, y) = Grain(face, grain_rng);
  }

  // A left-right mirrored glyph, at least one cell per row so it never vanishes.
  Rng glyph_rng(MixSeed(seed, kGlyphPurpose, k));
  for (int gy = 0; gy < kGlyphCells; ++gy) {
    const int half = (kGlyphCells + 1) / 2;
    int bits = glyph_rng.Below(1 << half);
    if (bits == 0) bits = 1 << glyph_rng.Below(half);
    for (int gx = 0; gx < half; ++gx) {
      if ((bits >> gx & 1) == 0) continue;
      // The middle column, gx 2, comes up twice, and its second pass also draws grain, so skipping
      // it would alter later pixels.
      for (const int col : {gx, kGlyphCells - 1 - gx}) {
        for (int y = 0; y < kGlyphCellSize; ++y) {
          for (int x = 0; x < kGlyphCellSize; ++x) {
            PixelAt(p, kGlyphLeft + col * kGlyphCellSize + x, kGlyphTop + gy * kGlyphCellSize + y) =
                Grain(ink, grain_rng);
          }
        }
      }
    }
  }

  for (int bit = 0; bit < kBarCount; ++bit) {
    // Lowest bit leftmost: kind 5 gives black, white, black, then five white.
    FillRect(p, kBarLeft + bit * kBarWidth, kBarTop, kBarWidth, kBarHeight,
             (kind >> bit & 1) != 0 ? kBlack : kWhite);
  }
  return p;
}

}  // namespace marlovex::practice
