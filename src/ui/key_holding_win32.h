// The main window's keys held system-wide while the player plays: the
// window in front followed by the system's foreground event where it sends
// one and by a look every kWatchMs where it does not, the facts the key
// policy needs gathered, and the keys registered for the window through the
// Windows registrar. What to hold, and when, is assistant/key_holding's.
#pragma once

#include <windows.h>

#include "assistant/assistant_state.h"
#include "assistant/key_holding.h"
#include "ui/key_registrar_win32.h"
#include "win32/handles_win32.h"

namespace marlovex::win32 {

class WindowKeys {
 public:
  // The window's timer that looks at the window in front, besides the
  // system's word (EVENT_SYSTEM_FOREGROUND, which Wine does not send):
  // short enough that the keys are the game's by the time the player
  // reaches for them.
  static constexpr UINT_PTR kWatchTimerId = 2;
  static constexpr UINT kWatchMs = 200;

  // Starts following the window in front for `window`, the main window: it
  // gets WM_HOTKEY for the keys and WM_TIMER kWatchTimerId, and
  // `on_foreground` runs (out of context, on this thread) when the system
  // says the window in front changed; the timer and the event each call for
  // Update. Holds no key until then.
  WindowKeys(HWND window, WINEVENTPROC on_foreground);
  // Stops following, then gives back every key held.
  ~WindowKeys();
  WindowKeys(const WindowKeys&) = delete;
  WindowKeys& operator=(const WindowKeys&) = delete;

  // Takes or gives back the keys as the window in front calls for; true
  // when the status changed (a key another program holds).
  bool Update(AssistantState& state);

  // The player chose the keys again.
  void KeysChanged() { holding_.KeysChanged(); }

  const KeyHolding& Holding() const { return holding_; }

 private:
  HWND window_;
  Win32KeyRegistrar registrar_;
  KeyHolding holding_;
  UniqueWinEventHook foreground_hook_;
};

// The key a WM_HOTKEY's lParam names: the modifiers in the low word, the
// virtual key in the high word.
KeyChord PressedChord(LPARAM lparam);

}  // namespace marlovex::win32
