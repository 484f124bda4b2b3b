/*
 * Creates a real window that paints given rectangles and records the mouse and application
 * messages it receives. The constructor hands its object's address to WindowProc through
 * CreateWindowExW, and the window's user data keeps it for later messages. Posted messages are
 * recorded only once the creating thread pumps its queue, as PumpMessagesUntil does.
 */
#include "probe_window_win32.h"

#include <utility>

#include "win32/handles_win32.h"

namespace marlovex::testing {
namespace {

constexpr wchar_t kClassName[] = L"MarlovexProbeWindow";

}  // namespace

ProbeWindow::ProbeWindow(ProbeWindowOptions options) : options_(std::move(options)) {
  // Runs once per process, because a class name can't be registered twice; a failure is
  // remembered, so no later probe creates a window either.
  static const ATOM registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = &ProbeWindow::WindowProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kClassName;
    return RegisterClassExW(&window_class);
  }();
  if (registered == 0) return;
  const RECT& outer = options_.outer;
  window_ =
      CreateWindowExW(options_.ex_style, kClassName, options_.title.c_str(), options_.style,
                      outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                      nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window_ != nullptr && options_.visible) {
    // SW_SHOWNOACTIVATE: visible without taking the focus from whatever has
    // it; UpdateWindow then paints before returning.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
  }
}

void ProbeWindow::Destroy() {
  if (window_ == nullptr) return;
  // Cleared first, so the messages DestroyWindow sends go to DefWindowProcW and no longer touch
  // this object.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(std::exchange(window_, nullptr));
}

LRESULT CALLBACK ProbeWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* const self = reinterpret_cast<ProbeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object stored yet.
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);

  if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message >= WM_APP) {
    self->received_.push_back({message, wparam, lparam});
  }
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      self->Paint(window, dc);
      EndPaint(window, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

void ProbeWindow::Paint(HWND window, HDC dc) const {
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  for (const FilledRect& fill : options_.paint) {
    const win32::UniqueBrush brush(CreateSolidBrush(fill.colour));
    FillRect(dc, &fill.area, brush.Get());
  }
}

bool PumpMessagesUntil(const std::function<bool()>& done, std::uint32_t timeout_ms,
                       const std::function<void(const MSG&)>& seen) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (seen) seen(msg);
      DispatchMessageW(&msg);
    }
    // Tested after the queue is drained and before the clock, so a condition met by the last batch
    // still counts, and a timeout of 0 still pumps once.
    if (done()) return true;
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    // MWMO_INPUTAVAILABLE makes the wait return for input already seen but still queued; without
    // it the wait could sleep until the deadline.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

std::wstring UniqueTitle(const char* what) {
  // The process id separates concurrent runs and the counter separates calls within one, so equal
  // texts still give different titles.
  static unsigned counter = 0;
  std::wstring title = L"marlovex-probe-";
  for (const char* c = what; *c != '\0'; ++c) title += static_cast<wchar_t>(*c);
  title += L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
  return title;
}

}  // namespace marlovex::testing
