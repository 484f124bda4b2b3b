#include "gamewin/window_locator_win32.h"

#include <windows.h>

#include "gamewin/dpi_context_win32.h"
#include "gamewin/window_handle_win32.h"
#include "win32/wide_text_win32.h"

namespace marlovex::win32 {

std::vector<WindowEntry> VisibleTopLevelWindows() {
  std::vector<WindowEntry> visible;
  // The desktop's children are the top-level windows, and GW_HWNDNEXT walks
  // them in Z-order from the topmost down. The walk is not atomic: a window
  // created or destroyed meanwhile may be missed or yield a handle that is
  // already gone, whose title then reads as empty; the next key press walks
  // again.
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window != nullptr;
       window = GetWindow(window, GW_HWNDNEXT)) {
    // WS_VISIBLE, which a minimised window keeps and a hidden one lacks.
    if (!IsWindowVisible(window)) continue;
    // GetWindowTextW copies at most size - 1 units and terminates the text;
    // with 256 units a title keeps its first 255.
    wchar_t title[kMaxTitleLength + 1];
    const int length = GetWindowTextW(window, title, static_cast<int>(kMaxTitleLength + 1));
    // The outer rectangle, the one a snapshot copies, measured as the
    // window sees itself (a DPI-unaware game on a scaled display at the size
    // it draws, as the snapshot copies it); a window gone meanwhile reads as
    // 0 x 0.
    RECT rect{};
    {
      const WindowDpiScope in_its_terms(window);
      GetWindowRect(window, &rect);
    }
    // And as this process's windows lie on the screen.
    RECT seen{};
    GetWindowRect(window, &seen);
    visible.push_back(
        {FromHwnd(window),
         Utf16(std::wstring_view(title, length > 0 ? static_cast<std::size_t>(length) : 0)),
         rect.right - rect.left, rect.bottom - rect.top, IsIconic(window) != FALSE, rect.left,
         rect.top, PixelRect{seen.left, seen.top, seen.right - seen.left, seen.bottom - seen.top}});
  }
  return visible;
}

std::vector<WindowEntry> Win32WindowLocator::FindWindowsByFilters(std::u16string_view fragment) {
  return MatchingWindows(VisibleTopLevelWindows(), fragment);
}

}  // namespace marlovex::win32
