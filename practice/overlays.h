// What a game draws over its board that is not a tile, for a while: the
// panel a round ends with, and the shapes, texts, gradients and black
// rectangles of a busy game (chaos.h). Each is a rectangle of the client
// area drawn over tiles and blank cells alike; a text's letters are drawn by
// the window with the system's fonts, over what the frame holds there. Each
// lives for its time or until the next round is dealt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "grid.h"
#include "tile_art.h"

namespace marlovex::practice {

enum class OverlayShape {
  kRectangle,  // one colour
  kBlack,      // black, as a window shown over the board captures under Wine
  kGradient,   // colour at the top to second at the bottom
  kEllipse,    // one colour inside the ellipse the rectangle holds
  kText,       // letters only, in colour; the frame keeps what it holds
  kPanel,      // a filled rectangle with a rim, and letters over it
};

std::string_view NameOf(OverlayShape shape);

struct Overlay {
  OverlayShape shape = OverlayShape::kRectangle;
  PixelRect rect;
  Rgb colour;
  Rgb second;        // a gradient's bottom colour, a panel's rim
  std::string text;  // UTF-8; for kText and kPanel
};

// Draws the overlay's own pixels; a text's letters are left to the window.
class Frame;
void DrawOverlay(Frame& frame, const Overlay& overlay);

// The same pixels, handed to `set` one by one, for a picture width x height
// of another kind; the overlay is clipped to it.
using PixelSink = std::function<void(int x, int y, Rgb colour)>;
void DrawOverlayPixels(const Overlay& overlay, int width, int height, const PixelSink& set);

// The "round cleared" panel over the middle of the board.
Overlay ClearedPanel();
inline constexpr Rgb kPanelColour{0xC8, 0x30, 0x20};
inline constexpr Rgb kPanelRim{0xFF, 0xE0, 0x60};

// Until the next round: the overlay's end is no time at all.
inline constexpr int kUntilRound = -1;

struct LiveOverlay {
  int id = 0;  // as logged: counted from 1 across the run
  Overlay overlay;
  std::int64_t ends_ms = 0;  // unused until the next round
  bool until_round = false;
};

// The overlays being drawn, in the order they came (the later on top).
class Overlays {
 public:
  // ms > 0 or kUntilRound; returns the overlay's id.
  int Add(const Overlay& overlay, std::int64_t now_ms, int ms);
  // Forgets those whose time is up by now_ms and returns their ids.
  std::vector<int> DropEnded(std::int64_t now_ms);
  // A new round or a reshuffle: those waiting for it go, their ids
  // returned; the rest stay.
  std::vector<int> DropOnNewRound();
  // The soonest end of those timed, if any.
  std::int64_t NextEnd() const;
  const std::vector<LiveOverlay>& live() const { return live_; }
  bool empty() const { return live_.empty(); }

 private:
  int next_id_ = 1;
  std::vector<LiveOverlay> live_;
};

}  // namespace marlovex::practice
