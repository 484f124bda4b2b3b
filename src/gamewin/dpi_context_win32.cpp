#include "gamewin/dpi_context_win32.h"

namespace marlovex::win32 {
namespace {

using WindowContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
using SetThreadContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);

// GetProcAddress returns FARPROC; the documented signature is restored
// through void* (a cast between unrelated function pointer types would
// trip -Wcast-function-type).
template <typename Function>
Function Lookup(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class User32DpiAwareness final : public DpiAwarenessApi {
 public:
  // user32 is loaded in every process that has windows, so
  // GetModuleHandleW finds it without taking a reference to release.
  User32DpiAwareness()
      : window_context_(Lookup<WindowContextFunction>(GetModuleHandleW(L"user32.dll"),
                                                      "GetWindowDpiAwarenessContext")),
        set_thread_context_(Lookup<SetThreadContextFunction>(GetModuleHandleW(L"user32.dll"),
                                                             "SetThreadDpiAwarenessContext")) {}

  DPI_AWARENESS_CONTEXT WindowContext(HWND window) override {
    // Both or neither: a context read with no way to set it is no use.
    if (window_context_ == nullptr || set_thread_context_ == nullptr) return nullptr;
    return window_context_(window);
  }
  DPI_AWARENESS_CONTEXT SetThreadContext(DPI_AWARENESS_CONTEXT context) override {
    if (set_thread_context_ == nullptr) return nullptr;
    return set_thread_context_(context);
  }

 private:
  const WindowContextFunction window_context_;
  const SetThreadContextFunction set_thread_context_;
};

}  // namespace

DpiAwarenessApi& SystemDpiAwareness() {
  // Made once, on first use (thread-safe since C++11), and never changed.
  static User32DpiAwareness api;
  return api;
}

WindowDpiScope::WindowDpiScope(HWND window, DpiAwarenessApi& api) : api_(api) {
  const DPI_AWARENESS_CONTEXT context = api_.WindowContext(window);
  if (context != nullptr) previous_ = api_.SetThreadContext(context);
}

WindowDpiScope::~WindowDpiScope() {
  if (previous_ != nullptr) api_.SetThreadContext(previous_);
}

}  // namespace marlovex::win32
