// Where a part of the game's picture shows on the screen when the system
// scales the game. A DPI-unaware game on a 150% display draws 600 pixels
// that the system stretches to 900: the assistant reads and clicks the
// game in the game's own pixels, but a window of its own laid over the
// game (the hint) must be placed in the screen's.
#pragma once

#include "image/pixel_rect.h"

namespace marlovex {

// `area`, in the window's own pixels from its outer top-left corner, on the
// screen: `own_outer` is the window's outer rectangle as the window sees
// itself, `seen_outer` as the caller sees it (both from GetWindowRect, in
// the window's DPI context and in the caller's). Each edge is scaled and
// rounded to the nearest pixel, so areas side by side stay side by side.
// A window of no size in its own terms leaves the area where it is.
PixelRect ToScreen(PixelRect area, PixelRect own_outer, PixelRect seen_outer);

// Whether the system shows a window smaller than it draws itself (a game
// that drew for a high DPI, on a monitor of a lower one) along either side:
// such a picture has lost pixels the game drew and can never be read back
// to the game's own, nor read as if it were.
bool ShownSmaller(PixelRect own_outer, PixelRect seen_outer);

}  // namespace marlovex
