// The window procedure every window of ours shares: it finds the C++ object
// that owns the window and hands it the message, and it is the boundary no
// exception crosses. The owner passes itself as CreateWindowExW's last
// argument and provides:
//   void Attach(HWND window);   // at WM_NCCREATE, the first message it sees
//   LRESULT Dispatch(HWND, UINT, WPARAM, LPARAM);
//   void Detach();              // after WM_NCDESTROY, the last one
#pragma once

#include <windows.h>

namespace marlovex::win32 {

template <typename Owner>
LRESULT CALLBACK OwnedWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* const owner =
        static_cast<Owner*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    owner->Attach(window);
  }
  // Null for the few messages that come before WM_NCCREATE
  // (WM_GETMINMAXINFO) and after WM_NCDESTROY.
  auto* const owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (owner == nullptr) return DefWindowProcW(window, message, wparam, lparam);

  LRESULT result = 0;
  try {
    result = owner->Dispatch(window, message, wparam, lparam);
  } catch (...) {
    // Nothing may unwind through the system's frames that called us
    // (DispatchMessageW, SendMessageW). What a handler can raise is running
    // out of memory, which leaves the model as it was: the message is
    // dropped, and a window that could not be made is refused (FALSE for
    // WM_NCCREATE, -1 for WM_CREATE).
    result = message == WM_CREATE ? -1 : 0;
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    owner->Detach();
  }
  return result;
}

}  // namespace marlovex::win32
