// The assistant's main window: the instructions, the planning checkbox, the
// speed slider with its value, and the target of the hotkeys, of the
// notification-area icon (tray_icon_win32.h) and of the auto-run timer. Its
// window procedure only dispatches; what each hotkey, tick, menu item and
// slider move does is decided by the portable handlers, and when the keys
// are held by key_holding_win32.h.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assistant/assistant_state.h"
#include "assistant/commands.h"
#include "assistant/platform.h"
#include "assistant/tray_menu.h"
#include "ui/diagnostic_files_win32.h"
#include "ui/settings_file_win32.h"
#include "ui/tray_icon_win32.h"
#include "ui/window_timer_win32.h"
#include "win32/handles_win32.h"

namespace marlovex::win32 {

// The window's caption: fixed text, which players' tools and the window tool
// find the assistant by, so it stays the same when the version changes.
inline constexpr std::u16string_view kAssistantCaption = u"Marlovexv23.1";

// Child control identifiers (GetDlgItem finds the controls by them).
inline constexpr int kHotkeyTargetLabelId = 101;  // 标签1
inline constexpr int kInstructionsLabelId = 102;  // 标签2
inline constexpr int kSpeedTitleLabelId = 103;    // 标签3
inline constexpr int kSpeedValueLabelId = 104;    // 标签4
inline constexpr int kSpeedSliderId = 105;        // 滑块条1
inline constexpr int kPlanningCheckboxId = 106;   // full-clear planning on or off
inline constexpr int kStatusLabelId = 107;        // the status line under the slider
inline constexpr int kSettingsButtonId = 108;     // 设置…

// What the foreground hook tells the window: the window in front changed.
inline constexpr UINT kForegroundChangedMessage = WM_APP + 2;
// The window's class, by which a second start finds it.
inline constexpr wchar_t kMainWindowClass[] = L"MarlovexMainWindow";

class MainWindow final : public OwnWindow {
 public:
  // `timer` must be the RunTimer inside `platform`; the window binds it to
  // itself while it exists. All of them outlive the window. With a
  // `settings` store, every change the player makes is written to it.
  // With `diagnostics`, the run log and the pictures kept are written to
  // them every second and when the window closes.
  MainWindow(AssistantState& state, Platform& platform, WindowTimer& timer,
             SettingsStore* settings = nullptr, DiagnosticFiles* diagnostics = nullptr);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Registers the window class, creates the window with its controls,
  // icon and hotkeys, and shows it. False when the window could not be
  // made; a hotkey that is taken is reported to the user, not here.
  // `place`: the outer top-left corner to open at, else the usual place.
  bool Create(HINSTANCE instance, int show_command, std::optional<POINT> place = std::nullopt);

  // The settings window while it is open, else nullptr: the message loop
  // hands it its keyboard messages.
  HWND SettingsWindow() const;

  // The window while it exists, else nullptr. Closing it posts WM_QUIT.
  HWND Handle() const { return window_.Get(); }

  // Where the window lies, so that the assistant keeps it off the board it
  // reads.
  std::optional<PixelRect> Bounds() const override;
  PixelRect WorkAreaNear(PixelRect rect) const override;
  void MoveTo(PixelPoint top_left) override;

 private:
  struct Resources;

  template <typename Owner>
  friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
  void Attach(HWND window);
  // One named handler per message.
  LRESULT Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Detach();

  bool OnCreate(HWND window);
  void OnDpiChanged(UINT dpi, const RECT& suggested);
  void OnHotkeyPressed(WPARAM id, LPARAM lparam);
  void OnRunTimerFired();
  // Writes the run log's waiting lines and the pictures kept, outside any
  // tick of the run.
  void FlushLog();
  void OnSliderMoved(HWND slider);
  void OnPlanningClicked(HWND checkbox);
  void OnTrayIcon(LPARAM mouse_message);
  void OnTrayMenuCommand(TrayCommand command);
  void OpenSettings();
  // 保存诊断信息…: the report folder, opened in Explorer, and the status line
  // saying where it is.
  void SaveReport();
  void OnSettingsAccepted(const KeyBindings& keys, KeyMode mode);
  // Takes or gives back the keys as the window in front calls for.
  void UpdateKeys();
  void ShowInstructions();
  void AddTrayIcon();
  // Writes the settings as they are now, the window's place included.
  void SaveSettings();
  // Shown, restored if minimised, and in front.
  void BringToFront();
  // Shows the status of the last event under the slider and as the
  // notification icon's tooltip: always after a key, after a tick only when
  // it changed.
  enum class Redraw { kAlways, kOnChange };
  void ShowStatus(Redraw redraw);
  void OnDestroy();

  AssistantState& state_;
  Platform& platform_;
  WindowTimer& timer_;
  RegisteredClass class_;
  UniqueWindow window_;
  SettingsStore* settings_;
  DiagnosticFiles* diagnostics_;
  std::unique_ptr<Resources> resources_;
  HINSTANCE instance_ = nullptr;
  std::wstring shown_status_;
  // The display's, read by Create and followed on WM_DPICHANGED; lengths
  // are scaled to it.
  UINT dpi_ = 96;
  // A handler of a key or of the run timer is under way. The system runs
  // modal loops of its own inside some handlers (the notification icon's
  // menu, a message box), which dispatch this window's messages; a key or
  // a firing that arrives through one of them is dropped, so that no
  // handler of the assistant ever runs inside another.
  bool handling_ = false;
};

}  // namespace marlovex::win32
