#include "gamewin/mouse_click.h"

namespace marlovex {

void PostLeftClick(MessagePoster& poster, WindowHandle window, std::int32_t x, std::int32_t y) {
  const std::int64_t where = PackPointParam(x, y);
  // The game takes wParam 2 on the move; it is what it has always been sent.
  poster.Post(window, kMsgMouseMove, 2, where);
  poster.Post(window, kMsgLButtonDown, 1, where);  // MK_LBUTTON
  poster.Post(window, kMsgLButtonUp, 0, where);
}

}  // namespace marlovex
