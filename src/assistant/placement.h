// Keeping the assistant's window off the board it reads. Its window opens at
// a fixed place, and on a scaled display it grows with the scale; a game
// that lies there is read with the assistant's own pixels over its first
// columns, and every later look finds those cells changed. When Home binds a
// game whose board the window covers, the window moves beside the game.
#pragma once

#include <optional>

#include "image/pixel_rect.h"

namespace marlovex {

// Screen pixels between the window and what it keeps clear of.
inline constexpr std::int32_t kPlacementGap = 8;

// Where `own` (the assistant's outer rectangle) should move so that it
// covers nothing of `board` (the board's rectangle on the screen), lying
// wholly inside `work_area`: nothing when it covers none of the board
// already, or when no such place exists (it then stays where it is).
// Places beside the whole of `game` (its outer rectangle) come first, so
// that the player still sees the game's score and buttons, then places
// beside the board alone; of each kind the nearest to where it stands.
std::optional<PixelPoint> PlaceClearOfBoard(PixelRect own, PixelRect game, PixelRect board,
                                            PixelRect work_area);

}  // namespace marlovex
