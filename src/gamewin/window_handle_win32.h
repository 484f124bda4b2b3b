// Converting between the core's 32-bit WindowHandle and HWND. Handles of
// windows (user objects) have only 32 significant bits, and a 64-bit process
// widens one it receives by sign extension ("Interprocess Communication
// Between 32-bit and 64-bit Applications").
#pragma once

#include <windows.h>

#include <cstdint>

#include "gamewin/window_handle.h"

namespace marlovex::win32 {

inline HWND ToHwnd(WindowHandle window) {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(HandleValue(window)));
}

inline WindowHandle FromHwnd(HWND window) {
  return static_cast<WindowHandle>(
      static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window)));
}

}  // namespace marlovex::win32
