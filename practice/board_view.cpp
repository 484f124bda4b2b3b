#include "board_view.h"

namespace marlovex::practice {
namespace {

std::size_t Offset(int x, int y) {
  assert(x >= 0 && x < kWindowWidth && y >= 0 && y < kWindowHeight);
  return static_cast<std::size_t>(y) * kWindowWidth + static_cast<std::size_t>(x);
}

constexpr int kRingGap = 1;
constexpr int kRingWidth = 2;

}  // namespace

Rgb Frame::At(int x, int y) const {
  const std::uint32_t v = pixels_[Offset(x, y)];
  return Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
             static_cast<std::uint8_t>(v)};
}

void Frame::Set(int x, int y, Rgb c) {
  pixels_[Offset(x, y)] = std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

void Frame::Fill(const PixelRect& r, Rgb c) {
  for (int y = r.y; y < r.y + r.height; ++y) {
    for (int x = r.x; x < r.x + r.width; ++x) Set(x, y, c);
  }
}

TileArt::TileArt(std::uint64_t seed, TileKind highest) {
  assert(highest >= 0 && highest <= kMaxKind);
  for (TileKind kind = 1; kind <= highest; ++kind) pictures_.push_back(MakeTilePicture(seed, kind));
}

const TilePicture& TileArt::Of(TileKind kind) const {
  assert(kind >= 1 && kind <= static_cast<TileKind>(pictures_.size()));
  return pictures_[static_cast<std::size_t>(kind - 1)];
}

PixelRect SelectionRingOuter(Cell c) {
  const PixelRect tile = TileRect(c);
  constexpr int kOut = kRingGap + kRingWidth;
  return PixelRect{tile.x - kOut, tile.y - kOut, tile.width + 2 * kOut, tile.height + 2 * kOut};
}

void RenderBoard(const GameBoard& board, const TileArt& art, Frame& frame,
                 SelectionFrame selection_frame) {
  frame.Fill(PixelRect{0, 0, kWindowWidth, kWindowHeight}, kBackground);
  const std::optional<Cell> selected = board.selection();
  if (selected && selection_frame == SelectionFrame::kOutside) {
    const PixelRect outer = SelectionRingOuter(*selected);
    frame.Fill(outer, kSelectionColour);
    const PixelRect inner{outer.x + kRingWidth, outer.y + kRingWidth, outer.width - 2 * kRingWidth,
                          outer.height - 2 * kRingWidth};
    frame.Fill(inner, kBackground);
  }
  for (int slot = 0; slot < kCellCount; ++slot) {
    const Cell c = CellOfSlot(slot);
    if (board.IsBlank(c)) continue;
    const TilePicture& picture = art.Of(board.At(c));
    const PixelRect r = TileRect(c);
    for (int y = 0; y < kTileHeight; ++y) {
      for (int x = 0; x < kTileWidth; ++x) frame.Set(r.x + x, r.y + y, PixelAt(picture, x, y));
    }
  }
  if (selected && selection_frame == SelectionFrame::kInside) {
    const PixelRect r = TileRect(*selected);
    frame.Fill(PixelRect{r.x, r.y, r.width, kRingWidth}, kSelectionColour);
    frame.Fill(PixelRect{r.x, r.y + r.height - kRingWidth, r.width, kRingWidth}, kSelectionColour);
    frame.Fill(PixelRect{r.x, r.y, kRingWidth, r.height}, kSelectionColour);
    frame.Fill(PixelRect{r.x + r.width - kRingWidth, r.y, kRingWidth, r.height}, kSelectionColour);
  }
}

}  // namespace marlovex::practice
