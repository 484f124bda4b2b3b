#include "gamewin/message_poster_win32.h"

#include <windows.h>

#include "gamewin/window_handle_win32.h"

namespace marlovex::win32 {

void Win32MessagePoster::Post(WindowHandle window, std::uint32_t message, std::uint64_t wparam,
                              std::int64_t lparam) {
  const HWND target = ToHwnd(window);
  // PostMessageW gives two handle values a meaning of their own: NULL posts
  // to the calling thread's queue and HWND_BROADCAST (0xFFFF) to every
  // top-level window. Neither is a game window, so like any other handle
  // that names no window they post nothing.
  if (target == nullptr || target == HWND_BROADCAST) return;
  // The result is ignored by design: a game that has gone away leaves
  // nothing to undo (PostMessageW fails with ERROR_INVALID_WINDOW_HANDLE).
  PostMessageW(target, message, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam));
}

}  // namespace marlovex::win32
