// Lengths laid out at 96 DPI, scaled to the display's. The assistant is
// DPI-aware (see its manifest), so the system does not scale its windows:
// each length is scaled here, the font's with it, so that text and controls
// keep their room on a scaled display.
#pragma once

#include <windows.h>

namespace marlovex::win32 {

inline int ScaledForDpi(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), 96); }

// A control's place in its window's client area, laid out at 96 DPI.
struct LayoutBox {
  int left;
  int top;
  int width;
  int height;
};

// A child control of `parent` in `box`, scaled to `dpi`. A child window's
// hMenu argument carries its control identifier.
inline HWND CreateScaledChild(HWND parent, const wchar_t* window_class, const wchar_t* text,
                              DWORD style, int id, const LayoutBox& box, UINT dpi) {
  return CreateWindowExW(0, window_class, text, WS_CHILD | style, ScaledForDpi(box.left, dpi),
                         ScaledForDpi(box.top, dpi), ScaledForDpi(box.width, dpi),
                         ScaledForDpi(box.height, dpi), parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

}  // namespace marlovex::win32
