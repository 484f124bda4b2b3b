/*
 * Turns overlays into pixels and keeps track of which are still alive. Both drawing functions
 * share one routine that clips the shape to the picture and hands each pixel to a callback, so a
 * Frame is just one possible target. The Overlays methods read no clock: the caller passes the
 * time in, and must use the same clock for adding and for dropping.
 */
#include "overlays.h"

#include <algorithm>
#include <limits>

#include "board_view.h"

namespace marlovex::practice {
namespace {

// Step i of n from a to b, reaching b at i = n - 1: from 200 to 100 in 5 steps, step 1 is 200 -
// 100 * 1 / 4 = 175. The int arithmetic lets b be below a, and max keeps a single step from
// dividing by zero.
std::uint8_t Between(std::uint8_t a, std::uint8_t b, int i, int n) {
  return static_cast<std::uint8_t>(a + (static_cast<int>(b) - a) * i / std::max(1, n - 1));
}

// The part of r inside a picture of width x height.
PixelRect Clipped(const PixelRect& r, int width, int height) {
  const int left = std::max(0, r.x);
  const int top = std::max(0, r.y);
  const int right = std::min(width, r.x + r.width);
  const int bottom = std::min(height, r.y + r.height);
  // A rectangle wholly outside gets size 0 instead of a negative one: x -50 and width 30 give left
  // 0, right -20, width 0.
  return PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Does no clipping, so r must already lie inside the picture.
void Fill(const PixelRect& r, Rgb c, const PixelSink& set) {
  for (int y = r.y; y < r.y + r.height; ++y) {
    for (int x = r.x; x < r.x + r.width; ++x) set(x, y, c);
  }
}

}  // namespace

std::string_view NameOf(OverlayShape shape) {
  switch (shape) {
    case OverlayShape::kRectangle:
      return "rectangle";
    case OverlayShape::kBlack:
      return "black";
    case OverlayShape::kGradient:
      return "gradient";
    case OverlayShape::kEllipse:
      return "ellipse";
    case OverlayShape::kText:
      return "text";
    case OverlayShape::kPanel:
      return "panel";
  }
  return "?";
}

void DrawOverlay(Frame& frame, const Overlay& overlay) {
  DrawOverlayPixels(overlay, kWindowWidth, kWindowHeight,
                    [&frame](int x, int y, Rgb c) { frame.Set(x, y, c); });
}

void DrawOverlayPixels(const Overlay& o, int width, int height, const PixelSink& set) {
  const PixelRect r = Clipped(o.rect, width, height);
  switch (o.shape) {
    case OverlayShape::kRectangle:
      Fill(r, o.colour, set);
      return;
    case OverlayShape::kBlack:
      Fill(r, Rgb{0, 0, 0}, set);
      return;
    case OverlayShape::kGradient:
      for (int y = r.y; y < r.y + r.height; ++y) {
        // Counted from the unclipped top, so a gradient cut off by the edge keeps its colours:
        // with y -10, the first row drawn is step 10.
        const int i = y - o.rect.y;
        const Rgb c{Between(o.colour.r, o.second.r, i, o.rect.height),
                    Between(o.colour.g, o.second.g, i, o.rect.height),
                    Between(o.colour.b, o.second.b, i, o.rect.height)};
        Fill(PixelRect{r.x, y, r.width, 1}, c, set);
      }
      return;
    case OverlayShape::kEllipse: {
      // Inside when (dx/a)^2 + (dy/b)^2 <= 1, in doubled coordinates so the
      // centre of an even-sized rectangle lies between pixels.
      const std::int64_t a = o.rect.width;
      // The 64-bit type matters: for 1000 x 1000 the products below reach 10^12.
      const std::int64_t b = o.rect.height;
      for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
          const std::int64_t dx = 2 * (x - o.rect.x) + 1 - a;
          const std::int64_t dy = 2 * (y - o.rect.y) + 1 - b;
          if (dx * dx * b * b + dy * dy * a * a <= a * a * b * b) set(x, y, o.colour);
        }
      }
      return;
    }
    case OverlayShape::kText:
      return;
    case OverlayShape::kPanel: {
      constexpr int kRim = 3;
      // The rim colour fills everything first and the inside is painted over it. The inside is
      // shrunk before clipping, so no rim appears where the picture's edge cuts the panel.
      Fill(r, o.second, set);
      Fill(Clipped(PixelRect{o.rect.x + kRim, o.rect.y + kRim, o.rect.width - 2 * kRim,
                             o.rect.height - 2 * kRim},
                   width, height),
           o.colour, set);
      return;
    }
  }
}

Overlay ClearedPanel() {
  // The middle of the board: columns 5 to 15, rows 4 to 8, and the gaps.
  constexpr int kWidth = 300;
  constexpr int kHeight = 120;
  // The last column and row count as a tile without the gap after it, which keeps the panel truly
  // centred.
  const PixelRect board{kBoardLeft, kBoardTop, kColumnPitch * (kColumns - 1) + kTileWidth,
                        kRowPitch * (kRows - 1) + kTileHeight};
  return Overlay{OverlayShape::kPanel,
                 PixelRect{board.x + (board.width - kWidth) / 2,
                           board.y + (board.height - kHeight) / 2, kWidth, kHeight},
                 kPanelColour, kPanelRim, "本关完成"};
}

int Overlays::Add(const Overlay& overlay, std::int64_t now_ms, int ms) {
  assert(ms > 0 || ms == kUntilRound);
  const bool until_round = ms == kUntilRound;
  // The 0 stored for kUntilRound is not an end time: DropEnded and NextEnd test until_round first.
  live_.push_back({next_id_, overlay, until_round ? 0 : now_ms + ms, until_round});
  return next_id_++;
}

// An overlay added at 1000 for 3000 ms stays at 3999 and goes at 4000. Those left keep their
// order, and so their stacking.
std::vector<int> Overlays::DropEnded(std::int64_t now_ms) {
  std::vector<int> ended;
  std::erase_if(live_, [&](const LiveOverlay& o) {
    if (o.until_round || now_ms < o.ends_ms) return false;
    ended.push_back(o.id);
    return true;
  });
  return ended;
}

std::vector<int> Overlays::DropOnNewRound() {
  std::vector<int> ended;
  std::erase_if(live_, [&](const LiveOverlay& o) {
    if (!o.until_round) return false;
    ended.push_back(o.id);
    return true;
  });
  return ended;
}

// Returns the largest int64 when nothing is timed; the window's timer code tests for exactly that
// value.
std::int64_t Overlays::NextEnd() const {
  std::int64_t soonest = std::numeric_limits<std::int64_t>::max();
  for (const LiveOverlay& o : live_) {
    if (!o.until_round) soonest = std::min(soonest, o.ends_ms);
  }
  return soonest;
}

}  // namespace marlovex::practice
