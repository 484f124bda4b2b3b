#include "support/icon_art.h"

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

}  // namespace marlovex::testing
