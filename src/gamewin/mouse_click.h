// A left click made of posted messages: the game reacts as to a real click at
// the point, while the real pointer stays where the user left it and the game
// need not be in front.
#pragma once

#include <cstdint>

#include "gamewin/message_poster.h"

namespace marlovex {

// x in the low 16 bits, y in the high 16 bits, as the mouse messages carry them.
constexpr std::int64_t PackPointParam(std::int32_t x, std::int32_t y) {
  return static_cast<std::int64_t>(x) + static_cast<std::int64_t>(y) * 65536;
}

// Posts, back to back: a move (wParam 2), a left button down (wParam 1) and a
// left button up (wParam 0), all at client point (x, y). Stops at the first
// message refused.
PostResult PostLeftClick(MessagePoster& poster, WindowHandle window, std::int32_t x,
                         std::int32_t y);

}  // namespace marlovex
