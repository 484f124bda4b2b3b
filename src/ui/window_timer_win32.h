// The run timer as a window timer of the assistant's main window: each
// WM_TIMER carrying kRunTimerId is one firing.
#pragma once

#include <windows.h>

#include <cstdint>

#include "assistant/platform.h"

namespace marlovex::win32 {

class WindowTimer final : public RunTimer {
 public:
  // The nIDEvent of the timer; WM_TIMER brings it back in wParam.
  static constexpr UINT_PTR kRunTimerId = 1;

  WindowTimer() = default;
  ~WindowTimer() override { Detach(); }
  WindowTimer(const WindowTimer&) = delete;
  WindowTimer& operator=(const WindowTimer&) = delete;

  // The timer lives in `window`'s queue from now on. The object itself
  // outlives the window, so that a start after the window has gone finds a
  // stopped timer rather than a dangling one.
  void Attach(HWND window);
  // Kills the timer and forgets the window; later starts fail.
  void Detach();

  bool Start(std::int32_t period_ms) override;
  void Stop() override;
  // The period it fires at, 0 while stopped.
  std::int32_t Period() const { return period_ms_; }

 private:
  HWND window_ = nullptr;
  std::int32_t period_ms_ = 0;
};

// The system's tick count: milliseconds since start-up, in 64 bits so it
// never wraps while the assistant runs.
class TickClock final : public Clock {
 public:
  std::int64_t NowMs() const override { return static_cast<std::int64_t>(GetTickCount64()); }
};

}  // namespace marlovex::win32
