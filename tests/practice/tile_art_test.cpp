#include "tile_art.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "board/geometry.h"
#include "board/recognition.h"
#include "image/image.h"
#include "image/packed_size.h"

namespace marlovex::practice {
namespace {

static_assert(kTileWidth == kCellWidth && kTileHeight == kCellHeight,
              "a tile fills the cell the assistant cuts out");

// The picture as the assistant stores a captured cell: the image object's
// serialization of a 24-bit picture of the cell's size.
std::string AsCellBmp(const TilePicture& picture) {
  Image cell;
  cell.Create(kCellWidth, kCellHeight, 24);
  for (int y = 0; y < kTileHeight; ++y) {
    for (int x = 0; x < kTileWidth; ++x) {
      const Rgb c = PixelAt(picture, x, y);
      cell.SetPixel(x, y, marlovex::Rgb(c.r, c.g, c.b));
    }
  }
  return cell.Serialize();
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

// Far above the line under which a cell is taken for blank, so no tile comes
// near it.
constexpr std::size_t kDetailedEnough = 5 * kBlankPackedLimit;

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
  EXPECT_LT(PackedSize(AsCellBmp(blank)), kBlankPackedLimit);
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
