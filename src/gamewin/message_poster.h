// The one channel through which the assistant acts on the game: messages put
// in the game window's queue. The platform layer posts them for real; tests
// record them.
#pragma once

#include <cstdint>

#include "gamewin/window_handle.h"

namespace marlovex {

// Message codes of the window system, fixed by its documentation.
inline constexpr std::uint32_t kMsgMouseMove = 0x0200;    // WM_MOUSEMOVE
inline constexpr std::uint32_t kMsgLButtonDown = 0x0201;  // WM_LBUTTONDOWN
inline constexpr std::uint32_t kMsgLButtonUp = 0x0202;    // WM_LBUTTONUP

// What became of a posted message.
enum class PostResult {
  kPosted,   // in the window's queue, or no window to post to (nothing to undo)
  kRefused,  // the system would not let us: the window's process runs with
             // higher rights than ours, so no message of ours will ever reach it
};

class MessagePoster {
 public:
  virtual ~MessagePoster() = default;

  // Places the message in the window's queue and returns at once.
  virtual PostResult Post(WindowHandle window, std::uint32_t message, std::uint64_t wparam,
                          std::int64_t lparam) = 0;
};

}  // namespace marlovex
