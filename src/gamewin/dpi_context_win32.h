// Measuring and copying the game in its own DPI terms. The assistant is
// per-monitor DPI-aware, so on a display scaled to 125% or 150% it sees a
// DPI-unaware game as the system shows it: stretched, its outer rectangle
// and its pixels at the display's scale, and the board not where the cell
// geometry expects it. A thread that takes on the game window's DPI
// awareness context while it measures and copies sees the game at the size
// it draws itself ("Mixed-Mode DPI Scaling and DPI-aware APIs":
// GetWindowRect and GDI answer in the calling thread's context).
//
// GetWindowDpiAwarenessContext and SetThreadDpiAwarenessContext came with
// Windows 10 1607; both are looked up in user32 at run time, and where they
// are missing nothing is switched and the thread measures as it always did.
#pragma once

#include <windows.h>

namespace marlovex::win32 {

// The two calls the scope makes, behind an interface so that a test can
// see which context is set and that the old one comes back.
class DpiAwarenessApi {
 public:
  virtual ~DpiAwarenessApi() = default;
  // GetWindowDpiAwarenessContext: null when the window is gone or the call
  // is missing.
  virtual DPI_AWARENESS_CONTEXT WindowContext(HWND window) = 0;
  // SetThreadDpiAwarenessContext: the thread's context before, or null when
  // it was not changed (an invalid context, or the call is missing).
  virtual DPI_AWARENESS_CONTEXT SetThreadContext(DPI_AWARENESS_CONTEXT context) = 0;
};

// The system's, found in user32 once for the process.
DpiAwarenessApi& SystemDpiAwareness();

// Puts the calling thread into `window`'s DPI awareness context for the
// scope's life and gives the thread back its own on every way out. Does
// nothing when the window has no context (it is gone) or the calls are
// missing. Contexts are per thread, so the scope must end on the thread
// that made it; it can be neither copied nor moved.
class WindowDpiScope {
 public:
  explicit WindowDpiScope(HWND window, DpiAwarenessApi& api = SystemDpiAwareness());
  ~WindowDpiScope();
  WindowDpiScope(const WindowDpiScope&) = delete;
  WindowDpiScope& operator=(const WindowDpiScope&) = delete;

  // Whether the thread's context was changed, and will be put back.
  bool Switched() const { return previous_ != nullptr; }

 private:
  DpiAwarenessApi& api_;
  DPI_AWARENESS_CONTEXT previous_ = nullptr;
};

}  // namespace marlovex::win32
