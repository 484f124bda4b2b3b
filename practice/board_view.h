// Renders the practice window's client area into a frame of 32-bit pixels:
// the background everywhere, each tile's picture in exactly its tile
// rectangle, and the selection as a ring that keeps one pixel clear of the
// tile, so a picture taken while a tile is selected shows the same tile
// pixels as one taken before.
#pragma once

#include <cstdint>
#include <vector>

#include "game_board.h"
#include "tile_art.h"

namespace marlovex::practice {

inline constexpr int kWindowWidth = 640;
inline constexpr int kWindowHeight = 600;

// The band above the board where the window writes its caption and score.
inline constexpr int kHeaderHeight = 170;

inline constexpr Rgb kSelectionColour{0xFF, 0xD2, 0x00};

// The client area's pixels laid out as a top-down 32-bit DIB: one 0x00RRGGBB
// value per pixel, rows from the top, kWindowWidth pixels per row.
class Frame {
 public:
  Frame() : pixels_(static_cast<std::size_t>(kWindowWidth) * kWindowHeight, 0) {}

  Rgb At(int x, int y) const;
  void Set(int x, int y, Rgb c);
  void Fill(const PixelRect& r, Rgb c);
  const std::uint32_t* data() const { return pixels_.data(); }

 private:
  std::vector<std::uint32_t> pixels_;
};

// The pictures of kinds 1..highest for one seed, drawn once.
class TileArt {
 public:
  TileArt(std::uint64_t seed, TileKind highest);
  const TilePicture& Of(TileKind kind) const;

 private:
  std::vector<TilePicture> pictures_;  // [kind - 1]
};

// The ring drawn round a selected tile, two pixels wide, one pixel out.
PixelRect SelectionRingOuter(Cell c);

// Where the selection frame goes. Outside, the tile's own pixels never
// change; inside, over the tile's two outermost rows and columns, as games
// that draw the selection on the tile do, so that a picture taken while a
// tile is selected shows that tile unlike its partners.
enum class SelectionFrame { kOutside, kInside };

void RenderBoard(const GameBoard& board, const TileArt& art, Frame& frame,
                 SelectionFrame selection_frame = SelectionFrame::kOutside);

}  // namespace marlovex::practice
