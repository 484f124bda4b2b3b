#include "gamewin/packed_size.h"

#include <gtest/gtest.h>

#include <string>

#include "board/geometry.h"
#include "gamewin/image.h"
#include "tools/board_picture.h"

namespace marlovex {
namespace {

TEST(PackedSizeTest, EmptyStringPacksToTheHeaderAlone) { EXPECT_EQ(PackedSize(""), 8u); }

TEST(PackedSizeTest, MeasuresTheZlibStreamBehindAnEightByteHeader) {
  // zlib's stream of one byte: 2 header bytes, a 3-byte fixed-Huffman block,
  // the 4-byte Adler-32. A raw deflate stream would be 3 bytes, a gzip one 21.
  EXPECT_EQ(PackedSize("a"), 8u + 9u);
}

TEST(PackedSizeTest, UniformCellPacksBelowTheBlankLimitAndATileAbove) {
  const PixelRect whole{0, 0, kCellWidth, kCellHeight};
  for (const Colour colour : {Colour{0}, tools::kBackground, Rgb(255, 255, 255)}) {
    Image cell;
    cell.create(kCellWidth, kCellHeight, 24);
    tools::FillRect(cell, whole, colour);
    const std::string bytes = cell.serialize();
    ASSERT_EQ(bytes.size(), 2454u);
    EXPECT_LT(PackedSize(bytes), 80u) << std::hex << colour;
  }
  for (TileType type = 1; type <= 300; ++type) {
    Image cell;
    cell.create(kCellWidth, kCellHeight, 24);
    tools::DrawTile(cell, whole, type);
    ASSERT_GT(PackedSize(cell.serialize()), 80u) << "tile " << type;
  }
}

}  // namespace
}  // namespace marlovex
