// The program's entry: builds the process-wide objects, opens the window and
// runs the message loop until the window is closed. The window's hotkeys,
// timer and notification-area icon go in its WM_DESTROY; ShutDown then
// releases the model, and everything else made here goes, in reverse order,
// when StartUp returns.
#include <windows.h>
// commctrl.h uses the types windows.h declares, so it comes second.
#include <commctrl.h>

#include <memory>

#include "assistant/assistant_state.h"
#include "assistant/commands.h"
#include "assistant/hint_view.h"
#include "gamewin/message_poster_win32.h"
#include "gamewin/snapshot_win32.h"
#include "gamewin/window_locator_win32.h"
#include "ui/hint_overlay_win32.h"
#include "ui/main_window_win32.h"
#include "ui/window_timer_win32.h"

namespace marlovex::win32 {
namespace {

int RunMessageLoop() {
  MSG msg;
  BOOL got;
  // GetMessageW returns 0 for WM_QUIT and -1 on an error (an invalid
  // window handle); either ends the loop.
  while ((got = GetMessageW(&msg, nullptr, 0, 0)) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return got == 0 ? static_cast<int>(msg.wParam) : 1;
}

int StartUp(HINSTANCE instance, int show_command) {
  // Registers the trackbar class of common controls version 6.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);

  // The board (all blank) and the recognition state (no template, no
  // snapshot) are large enough to keep off the stack.
  const auto state = std::make_unique<AssistantState>();
  Win32WindowLocator locator;
  Win32SnapshotSource screen;
  Win32MessagePoster poster;
  WindowTimer timer;
  const TickClock clock;
  // F3's hint; without it (its window could not be made) F3 still says
  // what it found.
  HintOverlay hint;
  const bool hint_made = hint.Create(instance);
  HintHidingSnapshots snapshots(screen, hint);
  Platform platform{locator, snapshots, poster, timer, clock, hint_made ? &hint : nullptr};

  MainWindow window(*state, platform, timer);
  if (!window.Create(instance, show_command)) return 1;
  // Home keeps this window off the board it reads.
  platform.own_window = &window;
  const int exit_code = RunMessageLoop();
  ShutDown(*state);
  return exit_code;
}

}  // namespace
}  // namespace marlovex::win32

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  return marlovex::win32::StartUp(instance, show_command);
}
