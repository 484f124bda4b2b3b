// What F3 draws over the game: a frame round each tile of the next pair and
// the route their link takes, as filled rectangles in the game window's
// outer coordinates (its top-left corner is 0,0), the frame the board's
// pictures are cut in. The drawing is decided here, so that it is tested
// without a screen; the window that shows it only fills the rectangles.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "solver/eliminate.h"

namespace marlovex {

// A frame lies in the 5-pixel gap round its tile, touching none of the
// tile's pixels, so the tile is still seen whole; the route's lines are as
// thick, centred on the cells' centres.
inline constexpr std::int32_t kHintFrameWidth = 3;
inline constexpr std::int32_t kHintLineWidth = 3;

struct HintColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};
// Far from the game's green background and its yellow selection ring.
inline constexpr HintColour kHintColour{0xFF, 0x20, 0x60};

struct HintPicture {
  RemovedPair pair;
  std::array<PixelRect, 2> frames{};  // outer edges, first then second tile
  std::vector<PixelPoint> route;      // cell centres where the route starts, turns, ends
  std::vector<PixelRect> strokes;     // every rectangle to fill: frames, then lines
  PixelRect bounds;                   // the smallest rectangle holding every stroke
};

// The centre of the cell's picture in the window: CaptureRect's middle.
constexpr PixelPoint CellCentre(CellPos p) {
  const PixelRect r = CaptureRect(p);
  return PixelPoint{r.x + r.width / 2, r.y + r.height / 2};
}

// The hint for `pair`, two tiles that link on `board`.
HintPicture MakeHint(const Board& board, RemovedPair pair);

}  // namespace marlovex
