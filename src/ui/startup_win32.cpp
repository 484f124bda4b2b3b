// The program's entry: builds the process-wide objects, opens the window and
// runs the message loop until the window is closed. The window's hotkeys,
// timer and notification-area icon go in its WM_DESTROY; ShutDown then
// releases the model, and everything else made here goes, in reverse order,
// when StartUp returns.
#include <windows.h>
// commctrl.h uses the types windows.h declares, so it comes second.
#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/commands.h"
#include "assistant/hint_view.h"
#include "assistant/log_events.h"
#include "assistant/report.h"
#include "gamewin/message_poster_win32.h"
#include "gamewin/snapshot_win32.h"
#include "gamewin/window_locator_win32.h"
#include "ui/crash_report_win32.h"
#include "ui/diagnostic_files_win32.h"
#include "ui/hint_overlay_win32.h"
#include "ui/main_window_win32.h"
#include "ui/settings_file_win32.h"
#include "ui/single_instance_win32.h"
#include "ui/test_hooks_win32.h"
#include "ui/window_timer_win32.h"
#include "version.h"
#include "win32/wide_text_win32.h"

namespace marlovex::win32 {
namespace {

int RunMessageLoop(const MainWindow& window) {
  MSG msg;
  BOOL got;
  // GetMessageW returns 0 for WM_QUIT and -1 on an error (an invalid
  // window handle); either ends the loop.
  while ((got = GetMessageW(&msg, nullptr, 0, 0)) > 0) {
    // Tab, Shift+Tab, the arrow keys, Enter and Esc move through the
    // controls of the main and the settings window, as in a dialog.
    const HWND settings = window.SettingsWindow();
    if (settings != nullptr && IsDialogMessageW(settings, &msg)) continue;
    if (window.Handle() != nullptr && IsDialogMessageW(window.Handle(), &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return got == 0 ? static_cast<int>(msg.wParam) : 1;
}

// The work areas of every monitor, as the saved place is checked against.
std::vector<PixelRect> WorkAreas() {
  std::vector<PixelRect> areas;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(monitor, &info)) {
          const RECT& work = info.rcWork;
          reinterpret_cast<std::vector<PixelRect>*>(data)->push_back(
              PixelRect{work.left, work.top, work.right - work.left, work.bottom - work.top});
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&areas));
  return areas;
}

// Where the window opens: where the player left it, when that place can
// still be seen (its monitor may be gone); else its usual place.
std::optional<POINT> SavedPlace(const Settings& settings) {
  if (!settings.window_position) return std::nullopt;
  const WindowPosition at = *settings.window_position;
  // The grip along the top is what must show, whatever the window's size.
  if (!IsPlaceVisible(PixelRect{at.x, at.y, kGripWidth, kGripHeight}, WorkAreas())) {
    return std::nullopt;
  }
  return POINT{at.x, at.y};
}

int StartUp(HINSTANCE instance, int show_command) {
  // One assistant at a time: a second start brings the first to the front
  // and ends.
  const SingleInstance instance_lock;
  if (!instance_lock.IsFirst()) {
    ActivateExistingWindow(kMainWindowClass, Wide(kAssistantCaption));
    return 0;
  }

  // Registers the trackbar class of common controls version 6.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);

  // The board (all blank) and the recognition state (no template, no
  // snapshot) are large enough to keep off the stack.
  const auto state = std::make_unique<AssistantState>();
  // The settings beside the program (or in the player's application data),
  // read once; each change is written back as it is made.
  SettingsStore settings(DefaultSettingsPath());
  const SettingsRead read = settings.Load();
  ApplySettings(*state, read);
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

  // The run log and the pictures kept, beside the settings: none where
  // there is no settings file.
  DiagnosticFiles diagnostics(settings.Path());
  // The local time, so that the log's clock (milliseconds since Windows
  // started) can be matched to the player's.
  LogStart(*state, platform, kVersionText, LocalTimeText(LocalNow()));
  // A crash from here on leaves a report beside the log; one the last run
  // left is told of on the status line.
  const CrashReporter crash_reporter(diagnostics.Folder(), *state);
  if (const std::wstring crashed = TakeCrashNote(diagnostics.Folder()); !crashed.empty()) {
    state->status = LastRunCrashed(Utf16(crashed));
  }

  MainWindow window(*state, platform, timer, settings.Path().empty() ? nullptr : &settings,
                    diagnostics.Available() ? &diagnostics : nullptr);
  if (!window.Create(instance, show_command, SavedPlace(read.settings))) return 1;
  // Home keeps this window off the board it reads.
  platform.own_window = &window;
  CrashIfTestAsks();
  const int exit_code = RunMessageLoop(window);
  ShutDown(*state);
  return exit_code;
}

}  // namespace
}  // namespace marlovex::win32

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  return marlovex::win32::StartUp(instance, show_command);
}
