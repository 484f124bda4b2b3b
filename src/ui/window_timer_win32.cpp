#include "ui/window_timer_win32.h"

namespace marlovex::win32 {

void WindowTimer::Attach(HWND window) {
  Detach();
  window_ = window;
}

void WindowTimer::Detach() {
  Stop();
  window_ = nullptr;
}

bool WindowTimer::Start(std::int32_t period_ms) {
  // SetTimer with a NULL window would create a new thread timer with an id
  // of its own choosing, so without a window the timer cannot start.
  if (window_ == nullptr || period_ms <= 0) {
    Stop();
    return false;
  }
  if (period_ms == period_ms_) return true;
  // SetTimer on an existing (window, id) pair replaces the period and
  // restarts the count; values below USER_TIMER_MINIMUM (10 ms) are raised
  // to it by the system. It returns 0 when it fails (no timers left).
  if (SetTimer(window_, kRunTimerId, static_cast<UINT>(period_ms), nullptr) == 0) {
    Stop();
    return false;
  }
  period_ms_ = period_ms;
  return true;
}

void WindowTimer::Stop() {
  if (window_ != nullptr && period_ms_ > 0) KillTimer(window_, kRunTimerId);
  period_ms_ = 0;
}

}  // namespace marlovex::win32
