// The auto-run timer as a window timer of the assistant's main window: each
// WM_TIMER carrying kAutoTimerId is one tick.
#pragma once

#include <windows.h>

#include <cstdint>

#include "solver/run_control.h"

namespace marlovex::win32 {

class WindowTimer final : public AutoTimer {
 public:
  // The nIDEvent of the timer; WM_TIMER brings it back in wParam.
  static constexpr UINT_PTR kAutoTimerId = 1;

  WindowTimer() = default;
  ~WindowTimer() override { Detach(); }
  WindowTimer(const WindowTimer&) = delete;
  WindowTimer& operator=(const WindowTimer&) = delete;

  // The timer lives in `window`'s queue from now on. The object itself
  // outlives the window: handlers still on the stack while the window is
  // destroyed (closed during a pause) may set the period afterwards, and
  // must find a stopped timer rather than a dangling one.
  void Attach(HWND window);
  // Kills the timer and forgets the window; later periods are kept at 0.
  void Detach();

  void SetPeriod(std::int32_t period_ms) override;
  std::int32_t Period() const override { return period_ms_; }

 private:
  HWND window_ = nullptr;
  std::int32_t period_ms_ = 0;
};

}  // namespace marlovex::win32
