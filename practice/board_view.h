// Renders the practice window's client area into a frame of 32-bit pixels:
// the background everywhere, each tile's picture (or, while the faces are
// hidden, the card back) in exactly its tile rectangle, the selection in
// its style (by default a ring that keeps one pixel clear of the tile, so
// a picture taken while a tile is selected shows the same tile pixels as
// one taken before), and the game's own hint ring. While removals' effects
// live, their removed tiles are drawn faded or flashing in their blank
// cells and their link lines over the board; stones show their own picture,
// and what the game draws over the board (overlays.h) comes last.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game_board.h"
#include "hint_ring.h"
#include "overlays.h"
#include "removal_effects.h"
#include "selection_style.h"
#include "tile_art.h"
#include "tile_sets.h"

namespace marlovex::practice {

inline constexpr int kWindowWidth = 640;
inline constexpr int kWindowHeight = 600;

// The band above the board where the window writes its caption and score.
inline constexpr int kHeaderHeight = 170;

// Bright and fully saturated: unlike the background, the tiles' pale faces
// and dark glyphs, the black and white bars and the selection's yellow.
inline constexpr Rgb kLinkLineColour{0x00, 0xF0, 0xFF};
inline constexpr int kLinkLineWidth = 3;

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

// The pictures of kinds 1..highest, drawn once for a round.
class TileArt {
 public:
  // The blocks of `seed`, kind k showing picture k.
  TileArt(std::uint64_t seed, TileKind highest);
  // The pictures of `choice`'s style (blocks drawn for `seed`), kind k
  // showing picture k, or, with a picture set, the round's own subset of it
  // (see PicturesOfKinds).
  TileArt(const ArtChoice& choice, std::uint64_t seed, std::uint64_t round_seed, TileKind highest);

  const TilePicture& Of(TileKind kind) const;
  // The picture number each kind shows, kind 1 first.
  const std::vector<int>& pictures() const { return numbers_; }

 private:
  std::vector<int> numbers_;           // [kind - 1]
  std::vector<TilePicture> pictures_;  // [kind - 1]
};

// The ring drawn round a selected tile, two pixels wide, one pixel out.
PixelRect SelectionRingOuter(Cell c);

// The ring the game draws round each tile of its hint, touching the tile.
PixelRect HintRingOuter(Cell c);

// The pixel a link line runs through in cell c: the middle of its tile.
struct PixelPoint {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const PixelPoint&, const PixelPoint&) = default;
};
PixelPoint CellCentre(Cell c);

// A tile's pixel halfway to the background, as a half-faded tile shows it.
Rgb HalfFaded(Rgb tile);

// What is drawn besides the board's tiles and the removals' effects.
struct BoardLook {
  SelectionStyle selection = SelectionStyle::kOutside;
  std::optional<HintPair> hint;  // the game's own ring round a pair
  bool faces_hidden = false;     // every tile, removed ones fading included, as the card back
  // Drawn over everything else, in order: a panel, a busy game's drawings.
  const Overlays* overlays = nullptr;
};

// The board with no removal being drawn.
void RenderBoard(const GameBoard& board, const TileArt& art, Frame& frame,
                 SelectionStyle selection = SelectionStyle::kOutside);

// The board with the effects of its live removals as they look at now_ms.
void RenderBoard(const GameBoard& board, const TileArt& art, Frame& frame, SelectionStyle selection,
                 const RemovalEffects& effects, std::int64_t now_ms);

void RenderBoard(const GameBoard& board, const TileArt& art, Frame& frame, const BoardLook& look,
                 const RemovalEffects& effects, std::int64_t now_ms);

}  // namespace marlovex::practice
