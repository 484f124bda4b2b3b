#include "gamewin/message_poster_win32.h"

#include <windows.h>

#include "gamewin/window_handle_win32.h"

namespace marlovex::win32 {

PostResult Win32MessagePoster::Post(WindowHandle window, std::uint32_t message,
                                    std::uint64_t wparam, std::int64_t lparam) {
  const HWND target = ToHwnd(window);
  // PostMessageW does not simply fail for every value that names no window:
  // NULL posts to the calling thread's queue, HWND_BROADCAST (0xFFFF) to
  // every top-level window on the desktop, and user32 (Wine's, at least)
  // takes HWND_TOPMOST, (HWND)-1, as a broadcast too. A click meant for a
  // game that has gone must reach nobody, so only existing windows are posted to.
  if (!IsWindow(target)) return PostResult::kPosted;
  if (PostMessageW(target, message, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam))) {
    return PostResult::kPosted;
  }
  // User Interface Privilege Isolation: a window of a process at a higher
  // integrity level (a game run as administrator) takes no posted message
  // from ours, and PostMessageW fails with ERROR_ACCESS_DENIED. A game that
  // has gone away since fails with ERROR_INVALID_WINDOW_HANDLE, which leaves
  // nothing to undo.
  return GetLastError() == ERROR_ACCESS_DENIED ? PostResult::kRefused : PostResult::kPosted;
}

}  // namespace marlovex::win32
