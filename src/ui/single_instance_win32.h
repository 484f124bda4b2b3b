// One assistant per desktop session. Two would both hold (or both fight
// for) the keys and both click the same game; a second start instead
// brings the first one's window to the front and ends.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "win32/handles_win32.h"

namespace marlovex::win32 {

// In the session's Local\ namespace, so each signed-in user (each session)
// has an assistant of their own.
inline constexpr std::wstring_view kInstanceMutexName =
    L"Local\\marlovex-assistant-6c1e0a52-one-instance";

class SingleInstance {
 public:
  // Creates the named mutex, or opens the one the first instance made. Its
  // handle is held until this object goes; the system destroys the mutex
  // with its last handle, so it lives exactly as long as some instance.
  explicit SingleInstance(std::wstring_view name = kInstanceMutexName);

  // False when another instance made the mutex first. When the mutex could
  // not be made at all (the name taken by an object of another kind), this
  // start is let through: one assistant too many is better than none.
  bool IsFirst() const { return first_; }

 private:
  UniqueKernelObject mutex_;
  bool first_ = true;
};

enum class ActivateResult {
  kShown,     // the window was found and asked to the front
  kNotFound,  // no such window (the first instance is still starting, or closing)
};

// Finds the first instance's main window by class and caption, shows it if
// hidden in the notification area or minimised, and asks for it to be the
// foreground window.
//
// SetForegroundWindow succeeds only for a process the system lets take the
// foreground; a second start qualifies, as the program the player has just
// started ("The process was started by the foreground process", or
// received the last input). Where it does not, the system flashes the
// window's taskbar button instead, which still shows the player where the
// assistant is. The window is shown with ShowWindowAsync, which posts the
// request: a first instance that hangs cannot hang this one too.
ActivateResult ActivateExistingWindow(std::wstring_view class_name, std::wstring_view caption);

}  // namespace marlovex::win32
