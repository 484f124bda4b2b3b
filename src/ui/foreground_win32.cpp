#include "ui/foreground_win32.h"

#include "gamewin/window_handle_win32.h"
#include "gamewin/window_locator.h"
#include "win32/wide_text_win32.h"

namespace marlovex::win32 {

ForegroundWindow DescribeForeground(HWND window) {
  if (window == nullptr) return {};
  ForegroundWindow front;
  front.handle = FromHwnd(window);
  // As the locator reads titles: 256 units, so the first 255 count, and
  // the W call reads Chinese in any code page.
  wchar_t title[kMaxTitleLength + 1];
  const int length = GetWindowTextW(window, title, static_cast<int>(kMaxTitleLength + 1));
  front.title = Utf16(std::wstring_view(title, length > 0 ? static_cast<std::size_t>(length) : 0));
  // Our own message boxes count as ours: a box of the assistant's in front
  // must not take its keys away.
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  front.ours = process == GetCurrentProcessId();
  return front;
}

}  // namespace marlovex::win32
