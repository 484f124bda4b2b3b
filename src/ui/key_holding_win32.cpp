#include "ui/key_holding_win32.h"

#include <optional>

#include "assistant/key_policy.h"
#include "gamewin/window_handle_win32.h"
#include "ui/foreground_win32.h"

namespace marlovex::win32 {

WindowKeys::WindowKeys(HWND window, WINEVENTPROC on_foreground)
    : window_(window),
      registrar_(window),
      holding_(registrar_),
      foreground_hook_(SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                                       on_foreground, 0, 0, WINEVENT_OUTOFCONTEXT)) {
  SetTimer(window, kWatchTimerId, kWatchMs, nullptr);
}

WindowKeys::~WindowKeys() {
  KillTimer(window_, kWatchTimerId);
  foreground_hook_.Reset();
  // The held keys go next, with holding_, and then the registrar.
}

bool WindowKeys::Update(AssistantState& state) {
  // A bound game that has closed binds nothing: Home in a game started
  // again must be able to reach the assistant.
  std::optional<WindowHandle> bound = state.binding.window;
  if (bound && !IsWindow(ToHwnd(*bound))) bound.reset();
  // Between two windows the system may name none in front (and Wine, with
  // no window manager, names none after the keyboard focus has moved to one
  // of ours): a window of this thread that has the focus is then ours in
  // front.
  HWND front = GetForegroundWindow();
  if (front == nullptr) front = GetFocus();
  return holding_.Update(state, bound, DescribeForeground(front));
}

KeyChord PressedChord(LPARAM lparam) {
  return KeyChord{HIWORD(lparam), LOWORD(lparam) & kModifierMask};
}

}  // namespace marlovex::win32
