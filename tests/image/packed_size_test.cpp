#include "image/packed_size.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/geometry.h"
#include "image/image.h"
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
    cell.Create(kCellWidth, kCellHeight, 24);
    tools::FillRect(cell, whole, colour);
    const std::string bytes = cell.Serialize();
    ASSERT_EQ(bytes.size(), 2454u);
    EXPECT_LT(PackedSize(bytes), 80u) << std::hex << colour;
  }
  for (TileType type = 1; type <= 300; ++type) {
    Image cell;
    cell.Create(kCellWidth, kCellHeight, 24);
    tools::DrawTile(cell, whole, type);
    ASSERT_GT(PackedSize(cell.Serialize()), 80u) << "tile " << type;
  }
}

// One stream kept across inputs of every kind (empty, tiny, plain, detailed,
// larger than its output buffer, and the same input twice) measures exactly
// what a fresh compress2 call does; so does a copy made mid-way.
TEST(PackerTest, MeasuresAsCompress2ForEveryInputInTurn) {
  std::vector<std::string> inputs = {"", "a", std::string(2454, '\0'), std::string(70000, 'x')};
  std::uint32_t seed = 12345;
  std::string noise(20000, '\0');
  for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245 + 12345) >> 24);
  inputs.push_back(noise);
  for (TileType type = 1; type <= 40; ++type) {
    Image cell;
    cell.Create(kCellWidth, kCellHeight, 24);
    tools::DrawTile(cell, PixelRect{0, 0, kCellWidth, kCellHeight}, type);
    inputs.push_back(cell.Serialize());
  }
  inputs.push_back(inputs[2]);
  Packer packer;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(packer.PackedSize(inputs[i]), PackedSize(inputs[i])) << "input " << i;
  }
  Packer copy = packer;
  EXPECT_EQ(copy.PackedSize(inputs[4]), PackedSize(inputs[4]));
  EXPECT_EQ(packer.PackedSize(inputs[4]), PackedSize(inputs[4]));
}

}  // namespace
}  // namespace marlovex
