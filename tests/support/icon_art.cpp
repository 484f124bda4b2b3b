/*
 * Turns the practice game's tile art into 24-bit pictures and deals boards whose types are picture
 * numbers, so that a tile's type tells a test which picture to expect there. SetBoardKinds deals
 * the numbers and SetBoardPicture hands them, in reading order, to the renderer in
 * stretched_board.cpp. A seed decides the deal, through one generator used for both orders and
 * then for the cells.
 */
#include "support/icon_art.h"

#include <algorithm>
#include <random>

#include "support/seeded_board.h"
#include "support/stretched_board.h"

namespace marlovex::testing {

std::vector<practice::TilePicture> SetPictures(practice::ArtStyle style, std::uint64_t seed) {
  std::vector<practice::TilePicture> pictures;
  for (int i = 1; i <= practice::PictureCount(style); ++i) {
    pictures.push_back(practice::PictureOf(style, i, seed));
  }
  return pictures;
}

Image CellPicture(const practice::TilePicture& picture) {
  Image cell;
  cell.Create(practice::kTileWidth, practice::kTileHeight, 24);
  for (int y = 0; y < practice::kTileHeight; ++y) {
    for (int x = 0; x < practice::kTileWidth; ++x) {
      const practice::Rgb c = practice::PixelAt(picture, x, y);
      cell.SetPixel(x, y, Rgb(c.r, c.g, c.b));
    }
  }
  return cell;
}

Image IconBoardPicture(practice::ArtStyle style, std::uint64_t seed, practice::LayoutKind layout,
                       int picture_set) {
  const practice::TileArt art({style, picture_set}, seed, seed, practice::HighestKind(layout));
  return PracticeBoardPicture(art, practice::MakeLayout(seed, layout));
}

Board SetBoardKinds(practice::ArtStyle style, std::uint64_t seed, int kinds) {
  std::mt19937 rng(static_cast<std::uint32_t>(seed));
  const int count = practice::PictureCount(style);
  // Each picture that imitates another, with the one it imitates, in an
  // order of the seed's; then the pictures left, in another.
  std::vector<std::pair<int, int>> pairs;
  // One slot more than there are pictures, so that picture numbers, which start at 1, index it
  // directly.
  std::vector<bool> used(static_cast<std::size_t>(count) + 1, false);
  for (int p = 1; p <= count; ++p) {
    const int like = practice::NoteOf(style, p).like;
    // A pair forms only while both pictures are free. If 2 and 3 both imitate 1, then 1 and 2 are
    // paired and 3 falls to the pictures left over, so no picture enters the order twice.
    if (like < 1 || like > count || used[static_cast<std::size_t>(like)] ||
        used[static_cast<std::size_t>(p)]) {
      continue;
    }
    used[static_cast<std::size_t>(like)] = used[static_cast<std::size_t>(p)] = true;
    pairs.emplace_back(like, p);
  }
  std::shuffle(pairs.begin(), pairs.end(), rng);
  std::vector<int> order;
  for (const auto& [a, b] : pairs) {
    order.push_back(a);
    order.push_back(b);
  }
  std::vector<int> rest;
  for (int p = 1; p <= count; ++p) {
    if (!used[static_cast<std::size_t>(p)]) rest.push_back(p);
  }
  std::shuffle(rest.begin(), rest.end(), rng);
  order.insert(order.end(), rest.begin(), rest.end());

  std::vector<TileType> cells;
  // 26 kinds of 8 make 208 tiles, which leaves one of the 209 cells blank.
  const int each = kinds >= 26 ? 8 : 2;
  for (int k = 0; k < kinds && k < count; ++k) {
    cells.insert(cells.end(), static_cast<std::size_t>(each), order[static_cast<std::size_t>(k)]);
  }
  return ShuffledBoard(std::move(cells), rng);
}

Image SetBoardPicture(practice::ArtStyle style, const Board& board) {
  const practice::TileArt art({style, 0}, 1, 1, practice::PictureCount(style));
  practice::Kinds kinds{};
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    // Cells count from 1, the entries of Kinds from 0.
    kinds[static_cast<std::size_t>(k - 1)] = board.at(k).type;
  }
  return PracticeBoardPicture(art, kinds);
}

}  // namespace marlovex::testing
