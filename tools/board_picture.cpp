#include "tools/board_picture.h"

#include <algorithm>
#include <cassert>
#include <map>

#include "seeded_rng.h"

namespace marlovex::tools {
namespace {

// The practice game's seeded generator: its output is fixed by its own
// code, so pictures never depend on the standard library's distributions.
using Random = practice::Rng;

std::uint8_t Channel(std::uint64_t bits) { return static_cast<std::uint8_t>(bits & 0xFF); }

// A strong colour for a type: one channel high, one low, one from the
// type's random stream.
Colour InkColour(Random& random) {
  // One draw gives both choices: the remainder by 6 picks the arrangement and bits 8 to 15 the
  // free channel. For r = 0x1234 the remainder is 4 and mid is 18, giving Rgb(200, 18, 30).
  const std::uint64_t r = random.Next();
  const std::uint8_t mid = Channel(r >> 8);
  switch (r % 6) {
    case 0:
      return Rgb(200, 30, mid);
    case 1:
      return Rgb(30, 200, mid);
    case 2:
      return Rgb(mid, 30, 200);
    case 3:
      return Rgb(mid, 200, 30);
    case 4:
      return Rgb(200, mid, 30);
    default:
      return Rgb(30, mid, 200);
  }
}

}  // namespace

void FillRect(Image& picture, PixelRect rect, Colour colour) { picture.Fill(rect, colour); }

void DrawLinkLine(Image& picture, const std::vector<CellPos>& path) {
  const auto middle = [](CellPos p) {
    const PixelRect r = CaptureRect(p);
    return PixelPoint{r.x + r.width / 2, r.y + r.height / 2};
  };
  // Starts at the second cell, so a path of fewer than two cells draws nothing.
  for (std::size_t i = 1; i < path.size(); ++i) {
    const PixelPoint a = middle(path[i - 1]);
    const PixelPoint b = middle(path[i]);
    // Middles (100, 50) and (150, 50) give x0 = 99, y0 = 49 and a size of 53 x 3, in either
    // direction. Neighbouring cells in the path must share a row or a column, or the whole
    // rectangle between them is filled.
    const std::int32_t x0 = std::min(a.x, b.x) - 1;
    const std::int32_t y0 = std::min(a.y, b.y) - 1;
    FillRect(picture, PixelRect{x0, y0, std::max(a.x, b.x) + 2 - x0, std::max(a.y, b.y) + 2 - y0},
             kLinkLineColour);
  }
}

void FadeCell(Image& picture, CellPos cell) {
  const PixelRect r = CaptureRect(cell);
  // Averages one channel with the background's, rounding down: 200 against 0x5C (92) gives 146.
  // Fading a cell twice moves it closer still to the background.
  const auto half = [](Colour c, int shift) {
    return static_cast<std::uint8_t>((((c >> shift) & 0xFF) + ((kBackground >> shift) & 0xFF)) / 2);
  };
  for (std::int32_t y = r.y; y < r.y + r.height; ++y) {
    for (std::int32_t x = r.x; x < r.x + r.width; ++x) {
      const Colour c = picture.pixel(x, y);
      picture.SetPixel(x, y, Rgb(half(c, 0), half(c, 8), half(c, 16)));
    }
  }
}

void FrameCell(Image& picture, CellPos cell, std::int32_t width) {
  const PixelRect r = CaptureRect(cell);
  FillRect(picture, PixelRect{r.x, r.y, r.width, width}, kFrameColour);
  FillRect(picture, PixelRect{r.x, r.y + r.height - width, r.width, width}, kFrameColour);
  FillRect(picture, PixelRect{r.x, r.y, width, r.height}, kFrameColour);
  FillRect(picture, PixelRect{r.x + r.width - width, r.y, width, r.height}, kFrameColour);
}

Image TilePicture(TileType type) {
  assert(type >= 1);
  const PixelRect rect{0, 0, kCellWidth, kCellHeight};
  Image picture;
  picture.Create(rect.width, rect.height, 24);
  Random random(static_cast<std::uint64_t>(type) * 7919);
  const Colour ink = InkColour(random);

  // Frame and a face shaded from ivory at the top to a warmer tone below.
  FillRect(picture, rect, Rgb(40, 32, 24));
  for (std::int32_t j = 1; j < rect.height - 1; ++j) {
    for (std::int32_t i = 1; i < rect.width - 1; ++i) {
      const auto shade = static_cast<std::uint8_t>(250 - 2 * j - (i + j) % 3);
      picture.SetPixel(i, j, Rgb(shade, shade, static_cast<std::uint8_t>(shade - 30)));
    }
  }

  // A glyph of 2 x 2 blocks on a 10 x 11 grid, mirrored left to right.
  constexpr std::int32_t kGlyphX = 3;
  constexpr std::int32_t kGlyphY = 3;
  for (std::int32_t gy = 0; gy < 11; ++gy) {
    const std::uint64_t bits = random.Next();
    for (std::int32_t gx = 0; gx < 5; ++gx) {
      if ((bits >> gx & 1) == 0) continue;
      const Colour colour = (bits >> (8 + gx) & 1) ? ink : Rgb(20, 20, 20);
      for (const std::int32_t mirrored : {gx, 9 - gx}) {
        FillRect(picture, PixelRect{kGlyphX + 2 * mirrored, kGlyphY + 2 * gy, 2, 2}, colour);
      }
    }
  }

  // The type number, 16 bits from the left, in the row below the glyph.
  for (std::int32_t bit = 0; bit < 16; ++bit) {
    const bool set = (static_cast<std::uint32_t>(type) >> (15 - bit) & 1) != 0;
    picture.SetPixel(5 + bit, 26, set ? Rgb(0, 0, 0) : ink);
  }
  return picture;
}

void DrawTile(Image& picture, PixelRect rect, TileType type) {
  assert(rect.width == kCellWidth && rect.height == kCellHeight);
  picture.Paste(TilePicture(type), PixelPoint{rect.x, rect.y});
}

Image DrawBoard(const Board& board, std::int32_t width, std::int32_t height) {
  Image picture;
  picture.Create(width, height, 24);
  FillRect(picture, PixelRect{0, 0, width, height}, kBackground);
  // Each type is drawn once and copied to its cells.
  std::map<TileType, Image> tiles;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType type = board.at(k).type;
    if (type == kBlank) continue;
    auto [it, fresh] = tiles.try_emplace(type);
    if (fresh) it->second = TilePicture(type);
    const PixelRect rect = CaptureRect(PosOf(k));
    picture.Paste(it->second, PixelPoint{rect.x, rect.y});
  }
  return picture;
}

std::string BoardSnapshot(const Board& board, std::int32_t width, std::int32_t height) {
  return DrawBoard(board, width, height).Serialize();
}

}  // namespace marlovex::tools
