#include "gamewin/window_locator_win32.h"

#include <windows.h>

#include "gamewin/dpi_context_win32.h"
#include "gamewin/window_handle_win32.h"
#include "win32/wide_text_win32.h"

namespace marlovex::win32 {

namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM into) {
  reinterpret_cast<std::vector<HWND>*>(into)->push_back(window);
  return TRUE;
}

// The top-level windows in Z-order, topmost first. EnumWindows lists them
// all before it calls back, so the walk always ends, however the Z-order
// changes meanwhile (walking GW_HWNDNEXT by hand can meet a window again
// after it was moved down, or loop); a window listed twice all the same
// keeps its first place.
std::vector<HWND> TopLevelWindowsInZOrder() {
  std::vector<HWND> listed;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&listed));
  std::vector<WindowHandle> handles;
  handles.reserve(listed.size());
  for (const HWND window : listed) handles.push_back(FromHwnd(window));
  const std::vector<std::size_t> kept = FirstSightings(handles);
  std::vector<HWND> windows;
  windows.reserve(kept.size());
  for (const std::size_t at : kept) windows.push_back(listed[at]);
  return windows;
}

}  // namespace

std::vector<WindowEntry> VisibleTopLevelWindows() {
  std::vector<WindowEntry> visible;
  // A window created or destroyed meanwhile may be missed, or yield a
  // handle that is already gone, whose title then reads as empty; the next
  // key press looks again.
  for (const HWND window : TopLevelWindowsInZOrder()) {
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
