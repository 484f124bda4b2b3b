/*
 * Paints one picture of the game board into a frame of packed pixels. The shorter RenderBoard
 * overloads fill in defaults and end in the last one, which wipes the frame and then paints in
 * layers, later ones covering earlier ones: rings, tiles, removed tiles, link lines, overlays.
 * Tile pictures come from TileArt, built beforehand for the kinds in play, while the board decides
 * what stands in each cell. Nothing here clips, so rectangles must lie inside the window.
 */
#include "board_view.h"

#include <algorithm>

#include "card_back.h"
#include "stones.h"

namespace marlovex::practice {
namespace {

// Rows lie one after another, so x must be checked by itself: with x equal to kWindowWidth the sum
// would name the first pixel of the next row.
std::size_t Offset(int x, int y) {
  assert(x >= 0 && x < kWindowWidth && y >= 0 && y < kWindowHeight);
  return static_cast<std::size_t>(y) * kWindowWidth + static_cast<std::size_t>(x);
}

constexpr int kRingGap = 1;
constexpr int kRingWidth = 2;

// selected: the style the tile is drawn selected in, if it is.
void DrawPicture(Frame& frame, Cell c, const TilePicture& picture, bool faded,
                 std::optional<SelectionStyle> selected) {
  const PixelRect r = TileRect(c);
  for (int y = 0; y < kTileHeight; ++y) {
    for (int x = 0; x < kTileWidth; ++x) {
      // Fading comes before the selection style, so the style would work on the faded colour; the
      // calls below never ask for both.
      Rgb p = PixelAt(picture, x, y);
      if (faded) p = HalfFaded(p);
      if (selected) p = SelectedPixel(*selected, p, x, y);
      frame.Set(r.x + x, r.y + y, p);
    }
  }
}

// The border, width pixels wide, just inside the rectangle outer; what lies
// within is left as it is.
void DrawRing(Frame& frame, const PixelRect& outer, int width, Rgb colour) {
  // The strips overlap in the corners, which is harmless as they share one colour.
  frame.Fill(PixelRect{outer.x, outer.y, outer.width, width}, colour);
  frame.Fill(PixelRect{outer.x, outer.y + outer.height - width, outer.width, width}, colour);
  frame.Fill(PixelRect{outer.x, outer.y, width, outer.height}, colour);
  frame.Fill(PixelRect{outer.x + outer.width - width, outer.y, width, outer.height}, colour);
}

// One straight piece between two cells of a row or a column, square-ended
// so that pieces meeting at a corner join without a notch.
void DrawLinkPiece(Frame& frame, Cell from, Cell to) {
  assert(from.col == to.col || from.row == to.row);
  const PixelPoint a = CellCentre(from);
  const PixelPoint b = CellCentre(to);
  constexpr int kHalf = kLinkLineWidth / 2;
  // Taking the smaller and larger centre lets the cells come in either order. Each end reaches
  // kHalf past its centre, and the + 1 counts the centre pixel itself: with a line width of 3, a
  // vertical piece at x = 50 covers 49 to 51.
  const int left = std::min(a.x, b.x) - kHalf;
  const int top = std::min(a.y, b.y) - kHalf;
  frame.Fill(PixelRect{left, top, std::max(a.x, b.x) + kHalf + 1 - left,
                       std::max(a.y, b.y) + kHalf + 1 - top},
             kLinkLineColour);
}

}  // namespace

Rgb Frame::At(int x, int y) const {
  const std::uint32_t v = pixels_[Offset(x, y)];
  return Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
             static_cast<std::uint8_t>(v)};
}

void Frame::Set(int x, int y, Rgb c) {
  // Red is widened before its shift and lands in bits 16 to 23, so Rgb{1, 2, 3} is kept as
  // 0x010203; At takes it apart by the same layout.
  pixels_[Offset(x, y)] = std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

void Frame::Fill(const PixelRect& r, Rgb c) {
  // The right and bottom edges are exclusive, so a width or height of zero or less paints nothing.
  for (int y = r.y; y < r.y + r.height; ++y) {
    for (int x = r.x; x < r.x + r.width; ++x) Set(x, y, c);
  }
}

TileArt::TileArt(std::uint64_t seed, TileKind highest)
    : TileArt(ArtChoice{}, seed, seed, highest) {}

TileArt::TileArt(const ArtChoice& choice, std::uint64_t seed, std::uint64_t round_seed,
                 TileKind highest)
    : numbers_(PicturesOfKinds(choice.picture_set, highest, round_seed)) {
  assert(highest >= 0 && highest <= PictureCount(choice.style));
  assert(choice.picture_set <= PictureCount(choice.style));
  // Kept in the order of numbers_, so the picture of kind k ends up at index k - 1, where Of looks
  // for it.
  for (const int picture : numbers_) pictures_.push_back(PictureOf(choice.style, picture, seed));
}

const TilePicture& TileArt::Of(TileKind kind) const {
  assert(kind >= 1 && kind <= static_cast<TileKind>(pictures_.size()));
  return pictures_[static_cast<std::size_t>(kind - 1)];
}

PixelRect SelectionRingOuter(Cell c) {
  const PixelRect tile = TileRect(c);
  // Three pixels out on each side: a two-pixel ring, then one pixel left between it and the tile.
  constexpr int kOut = kRingGap + kRingWidth;
  return PixelRect{tile.x - kOut, tile.y - kOut, tile.width + 2 * kOut, tile.height + 2 * kOut};
}

PixelRect HintRingOuter(Cell c) {
  const PixelRect tile = TileRect(c);
  return PixelRect{tile.x - kHintRingWidth, tile.y - kHintRingWidth,
                   tile.width + 2 * kHintRingWidth, tile.height + 2 * kHintRingWidth};
}

PixelPoint CellCentre(Cell c) {
  const PixelRect r = TileRect(c);
  return PixelPoint{r.x + r.width / 2, r.y + r.height / 2};
}

Rgb HalfFaded(Rgb tile) {
  auto half = [](std::uint8_t t, std::uint8_t b) {
    // The sum is taken as int, so it cannot wrap, and the half rounds down: 255 over 100 gives
    // 177.
    return static_cast<std::uint8_t>((static_cast<int>(t) + b) / 2);
  };
  return Rgb{half(tile.r, kBackground.r), half(tile.g, kBackground.g), half(tile.b, kBackground.b)};
}

void RenderBoard(const GameBoard& board, const TileArt& art, Frame& frame,
                 SelectionStyle selection) {
  RenderBoard(board, art, frame, selection, RemovalEffects(), 0);
}

void RenderBoard(const GameBoard& board, const TileArt& art, Frame& frame, SelectionStyle selection,
                 const RemovalEffects& effects, std::int64_t now_ms) {
  BoardLook look;
  look.selection = selection;
  RenderBoard(board, art, frame, look, effects, now_ms);
}

void RenderBoard(const GameBoard& board, const TileArt& art, Frame& frame, const BoardLook& look,
                 const RemovalEffects& effects, std::int64_t now_ms) {
  // Wiping everything first means nothing of an earlier picture survives in a reused frame.
  frame.Fill(PixelRect{0, 0, kWindowWidth, kWindowHeight}, kBackground);
  const std::optional<Cell> selected = board.selection();
  // Rings go down before the tiles, so where one reaches into a neighbouring tile, that tile
  // covers it.
  if (selected && look.selection == SelectionStyle::kOutside) {
    DrawRing(frame, SelectionRingOuter(*selected), kRingWidth, kSelectionColour);
  }
  if (look.hint) {
    for (const Cell c : {look.hint->first, look.hint->second}) {
      DrawRing(frame, HintRingOuter(c), kHintRingWidth, kHintRingColour);
    }
  }
  // A stone is no card: it shows itself even while the faces are hidden.
  auto picture_of = [&](TileKind kind) -> const TilePicture& {
    if (kind == kStone) return StonePicture();
    return look.faces_hidden ? CardBack() : art.Of(kind);
  };
  for (int slot = 0; slot < kCellCount; ++slot) {
    const Cell c = CellOfSlot(slot);
    if (board.IsBlank(c)) continue;
    // With nothing selected the optional is empty and equals no cell, so no tile is marked.
    const bool marked = c == selected && look.selection != SelectionStyle::kOutside;
    DrawPicture(frame, c, picture_of(board.At(c)), false,
                marked ? std::optional(look.selection) : std::nullopt);
  }
  // A removed tile goes on showing in its cell while the cell stays blank;
  // the board alone says what lies there.
  for (const LiveRemoval& removal : effects.live()) {
    const RemovedTileLook tile_look = effects.TileLook(removal, now_ms);
    if (tile_look == RemovedTileLook::kGone) continue;
    // The two removed tiles stood at the ends of the link path and share one kind.
    for (const Cell c : {removal.path.front(), removal.path.back()}) {
      if (board.IsBlank(c)) {
        DrawPicture(frame, c, picture_of(removal.kind), tile_look == RemovedTileLook::kFaded,
                    std::nullopt);
      }
    }
  }
  // A second pass, so that no removed tile of a later removal covers the line of an earlier one.
  for (const LiveRemoval& removal : effects.live()) {
    if (!effects.LineShown(removal, now_ms)) continue;
    const LinkPath& path = removal.path;
    // A path of n points has n - 1 pieces: three points, one corner, two pieces.
    for (int i = 0; i + 1 < path.count; ++i) {
      DrawLinkPiece(frame, path.points[static_cast<std::size_t>(i)],
                    path.points[static_cast<std::size_t>(i + 1)]);
    }
  }
  if (look.overlays != nullptr) {
    for (const LiveOverlay& o : look.overlays->live()) DrawOverlay(frame, o.overlay);
  }
}

}  // namespace marlovex::practice
