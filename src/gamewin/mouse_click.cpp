#include "gamewin/mouse_click.h"

namespace marlovex {

PostResult PostLeftClick(MessagePoster& poster, WindowHandle window, std::int32_t x,
                         std::int32_t y) {
  const std::int64_t where = PackPointParam(x, y);
  // The game takes wParam 2 on the move; it is what it has always been sent.
  if (poster.Post(window, kMsgMouseMove, 2, where) == PostResult::kRefused) {
    return PostResult::kRefused;
  }
  if (poster.Post(window, kMsgLButtonDown, 1, where) == PostResult::kRefused) {  // MK_LBUTTON
    return PostResult::kRefused;
  }
  return poster.Post(window, kMsgLButtonUp, 0, where);
}

}  // namespace marlovex
