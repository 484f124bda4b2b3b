// Real top-level windows made by the tests of the Windows game-window layer:
// each has the title, style, place and visibility a test asks for, paints
// its client area with the test's rectangles, and records the mouse and
// test messages it receives.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gamewin/window_handle.h"
#include "gamewin/window_handle_win32.h"

namespace marlovex::testing {

// A rectangle of the client area filled with one colour, in paint order.
struct FilledRect {
  RECT area;
  COLORREF colour;
};

struct ReceivedMessage {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;

  friend bool operator==(const ReceivedMessage&, const ReceivedMessage&) = default;
};

struct ProbeWindowOptions {
  std::wstring title = L"marlovex probe";
  DWORD style = WS_POPUP;
  // WS_EX_TOPMOST keeps the window above those of tests running beside it
  // on the same desktop, so its pixels are its own.
  DWORD ex_style = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  RECT outer = {600, 400, 700, 480};  // screen coordinates, outer rectangle
  bool visible = true;
  std::vector<FilledRect> paint;  // the client area is black elsewhere
};

class ProbeWindow {
 public:
  explicit ProbeWindow(ProbeWindowOptions options);
  ~ProbeWindow() { Destroy(); }
  ProbeWindow(const ProbeWindow&) = delete;
  ProbeWindow& operator=(const ProbeWindow&) = delete;

  HWND Hwnd() const { return window_; }
  WindowHandle Handle() const { return win32::FromHwnd(window_); }
  explicit operator bool() const { return window_ != nullptr; }

  // Messages in the mouse range and at or above WM_APP, in arrival order.
  const std::vector<ReceivedMessage>& Received() const { return received_; }

  void Destroy();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Paint(HWND window, HDC dc) const;

  ProbeWindowOptions options_;
  HWND window_ = nullptr;
  std::vector<ReceivedMessage> received_;
};

// Dispatches this thread's messages until `done` holds or `timeout_ms` has
// passed; returns whether `done` held. Never waits longer than the timeout.
// `seen`, when given, is shown every message taken from the queue, those
// for no window (thread messages) included.
bool PumpMessagesUntil(const std::function<bool()>& done, std::uint32_t timeout_ms,
                       const std::function<void(const MSG&)>& seen = {});

// A title no other window on the desktop has: the test's own name, this
// process and a counter.
std::wstring UniqueTitle(const char* what);

}  // namespace marlovex::testing
