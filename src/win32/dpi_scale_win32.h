// Lengths laid out at 96 DPI, scaled to the display's. The assistant is
// DPI-aware (see its manifest), so the system does not scale its windows:
// each length is scaled here, the font's with it, so that text and controls
// keep their room on a scaled display.
#pragma once

#include <windows.h>

namespace marlovex::win32 {

inline int ScaledForDpi(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), 96); }

}  // namespace marlovex::win32
