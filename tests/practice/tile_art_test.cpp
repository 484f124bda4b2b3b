#include "tile_art.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace marlovex::practice {
namespace {

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A 26 x 30 picture as the assistant stores a captured cell: a 24-bit BMP
// file, 54 header bytes then bottom-up rows of blue, green, red padded to 80.
std::string AsCellBmp(const TilePicture& picture) {
  std::string out;
  out += "BM";
  PutLe(out, 2454, 4);  // file size
  PutLe(out, 0, 4);     // two reserved fields
  PutLe(out, 54, 4);    // offset of the pixel rows
  PutLe(out, 40, 4);    // info header size
  PutLe(out, kTileWidth, 4);
  PutLe(out, kTileHeight, 4);                    // positive: bottom-up
  PutLe(out, 1, 2);                              // planes
  PutLe(out, 24, 2);                             // bits per pixel
  for (int i = 0; i < 6; ++i) PutLe(out, 0, 4);  // compression .. important colours
  for (int y = kTileHeight - 1; y >= 0; --y) {
    for (int x = 0; x < kTileWidth; ++x) {
      const Rgb c = PixelAt(picture, x, y);
      out += static_cast<char>(c.b);
      out += static_cast<char>(c.g);
      out += static_cast<char>(c.r);
    }
    out += std::string(2, '\0');
  }
  EXPECT_EQ(out.size(), 2454u);
  return out;
}

// The assistant's measure of detail: 8 header bytes plus zlib level 6.
std::size_t PackedSize(const std::string& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string packed(size, '\0');
  EXPECT_EQ(
      compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()), 6),
      Z_OK);
  return 8 + size;
}

// The pictures as a screen of 16 bits per pixel (5-6-5) would show them.
std::string Quantized565(const TilePicture& picture) {
  std::string out;
  for (const Rgb& c : picture) {
    out += static_cast<char>(c.r >> 3);
    out += static_cast<char>(c.g >> 2);
    out += static_cast<char>(c.b >> 3);
  }
  return out;
}

constexpr std::uint64_t kSeeds[] = {1, 7, std::numeric_limits<std::uint64_t>::max()};

// Far above the 80 bytes under which a cell is taken for blank, so no tile
// comes near that line.
constexpr std::size_t kDetailedEnough = 400;

TEST(PracticeTileArtTest, EveryPictureIsDetailedAndDistinct) {
  for (std::uint64_t seed : kSeeds) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::set<std::string> exact;
    std::set<std::string> coarse;
    for (TileKind kind = 1; kind <= kMaxKind; ++kind) {
      const TilePicture picture = MakeTilePicture(seed, kind);
      const std::string bmp = AsCellBmp(picture);
      EXPECT_GT(PackedSize(bmp), kDetailedEnough) << "kind " << kind;
      EXPECT_TRUE(exact.insert(bmp).second) << "kind " << kind << " repeats a picture";
      EXPECT_TRUE(coarse.insert(Quantized565(picture)).second)
          << "kind " << kind << " repeats a picture at 16 bits per pixel";
    }
  }
}

TEST(PracticeTileArtTest, BlankCellPacksBelowTheBlankLine) {
  TilePicture blank;
  blank.fill(kBackground);
  EXPECT_LT(PackedSize(AsCellBmp(blank)), 80u);
}

TEST(PracticeTileArtTest, NoPictureShowsTheBackgroundColour) {
  // A tile pixel equal to the background would blur the tile's outline on
  // screen; the bevelled edge in particular must stand out.
  for (TileKind kind = 1; kind <= kMaxKind; ++kind) {
    const TilePicture picture = MakeTilePicture(1, kind);
    for (const Rgb& c : picture) ASSERT_FALSE(c == kBackground) << "kind " << kind;
  }
}

TEST(PracticeTileArtTest, SeedAndKindFixThePicture) {
  EXPECT_EQ(MakeTilePicture(7, 3), MakeTilePicture(7, 3));
  EXPECT_NE(MakeTilePicture(7, 3), MakeTilePicture(8, 3));
}

}  // namespace
}  // namespace marlovex::practice
