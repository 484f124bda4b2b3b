#include "card_back.h"

#include "seeded_rng.h"

namespace marlovex::practice {
namespace {

// Deep blue with a gold border and a paler lattice: no tile face is this
// dark all over, and no selection colour is among these.
constexpr Rgb kBackBase{0x24, 0x2C, 0x6E};
constexpr Rgb kBackLattice{0x5A, 0x66, 0xB4};
constexpr Rgb kBackBorder{0xC8, 0xA0, 0x3C};
constexpr int kLatticePitch = 6;
constexpr int kGrain = 12;  // each channel varies by up to this much
constexpr std::uint64_t kGrainSeed = 0x6361726462616B;

std::uint8_t Grained(std::uint8_t c, int delta) {
  const int v = static_cast<int>(c) + delta;
  return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

TilePicture DrawCardBack() {
  TilePicture back{};
  Rng grain(kGrainSeed);
  for (int y = 0; y < kTileHeight; ++y) {
    for (int x = 0; x < kTileWidth; ++x) {
      const bool border = x == 0 || y == 0 || x == kTileWidth - 1 || y == kTileHeight - 1 ||
                          x == 2 || y == 2 || x == kTileWidth - 3 || y == kTileHeight - 3;
      const bool lattice = (x + y) % kLatticePitch == 0 || (x - y + 60) % kLatticePitch == 0;
      const Rgb c = border ? kBackBorder : lattice ? kBackLattice : kBackBase;
      const int d = grain.Below(2 * kGrain + 1) - kGrain;
      PixelAt(back, x, y) = Rgb{Grained(c.r, d), Grained(c.g, d), Grained(c.b, d)};
    }
  }
  return back;
}

}  // namespace

const TilePicture& CardBack() {
  static const TilePicture back = DrawCardBack();
  return back;
}

}  // namespace marlovex::practice
