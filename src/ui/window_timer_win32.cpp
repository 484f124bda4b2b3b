#include "ui/window_timer_win32.h"

namespace marlovex::win32 {

void WindowTimer::Attach(HWND window) {
  Detach();
  window_ = window;
}

void WindowTimer::Detach() {
  SetPeriod(0);
  window_ = nullptr;
}

void WindowTimer::SetPeriod(std::int32_t period_ms) {
  // SetTimer with a NULL window would create a new thread timer with an id
  // of its own choosing, so without a window the timer just stays stopped.
  if (window_ == nullptr || period_ms <= 0) {
    if (window_ != nullptr) KillTimer(window_, kAutoTimerId);
    period_ms_ = 0;
    return;
  }
  // SetTimer on an existing (window, id) pair replaces the period and
  // restarts the count; values below USER_TIMER_MINIMUM (10 ms) are raised
  // to it by the system.
  period_ms_ =
      SetTimer(window_, kAutoTimerId, static_cast<UINT>(period_ms), nullptr) != 0 ? period_ms : 0;
}

}  // namespace marlovex::win32
