#include "ui/main_window_win32.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assistant/key_holding.h"
#include "assistant/log_events.h"
#include "assistant/report.h"
#include "assistant/tray_menu.h"
#include "ui/key_holding_win32.h"
#include "ui/settings_dialog_win32.h"
#include "ui/test_hooks_win32.h"
#include "ui/tray_icon_win32.h"
#include "version.h"
#include "win32/dpi_scale_win32.h"
#include "win32/wide_text_win32.h"
#include "win32/window_procedure_win32.h"

namespace marlovex::win32 {
namespace {

// The icon's name in the resource script.
constexpr wchar_t kIconResource[] = L"APPICON";

// Outer rectangle of the window, frame and caption included, at 96 DPI; 37
// pixels taller than the controls above the status line need, to hold it.
constexpr int kWindowLeft = 50;
constexpr int kWindowTop = 50;
constexpr int kWindowWidth = 262;
constexpr int kWindowHeight = 248;
// A fixed-size window: no sizing border, no maximize box.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

constexpr wchar_t kSpeedTitle[] = L"速度调节:";
constexpr wchar_t kSettingsText[] = L"设置…";
constexpr wchar_t kPlanningText[] = L"整盘规划";

// The run log goes to disk this often, in a message of its own: never
// inside a tick of the run, and little lost if the program is killed. The
// window's other timers are the run's (WindowTimer::kRunTimerId) and the
// keys' look at the window in front (WindowKeys::kWatchTimerId).
constexpr UINT_PTR kLogFlushTimerId = 3;
constexpr UINT kLogFlushMs = 1000;

// Client coordinates at 96 DPI.
constexpr LayoutBox kHotkeyTargetPlace{32, 56, 157, 16};
// Eight 12-pixel lines, the last one F3's, ending above the checkbox.
constexpr LayoutBox kInstructionsPlace{49, 6, 151, 96};
constexpr LayoutBox kSpeedTitlePlace{13, 136, 64, 16};
constexpr LayoutBox kSpeedValuePlace{200, 136, 40, 16};
constexpr LayoutBox kSliderPlace{8, 152, 239, 20};
// In the free band between the instructions and the speed title.
constexpr LayoutBox kPlanningPlace{13, 114, 120, 16};
// Two 12-pixel lines: the longest status sentence wraps once.
constexpr LayoutBox kStatusPlace{13, 178, 234, 28};
// Beside the planning checkbox.
constexpr LayoutBox kSettingsButtonPlace{170, 111, 70, 22};

UINT SystemDpi() {
  const WindowDc screen = WindowDc::OfClientArea(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen.Dc(), LOGPIXELSY) : 96;
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

// SimSun (宋体) with 12-pixel lines: the labels are laid out for it (seven
// lines of instructions in an 80-pixel label). A positive lfHeight is the
// cell height, so whatever face the mapper substitutes keeps 12-pixel lines
// and stays inside its label. GB2312_CHARSET makes the mapper, which weighs
// the character set above the face name, pick a face that has the Chinese
// glyphs where SimSun is missing, rather than draw empty boxes.
UniqueFont CreateLabelFont(UINT dpi) {
  LOGFONTW font{};
  font.lfHeight = ScaledForDpi(12, dpi);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = GB2312_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  lstrcpynW(font.lfFaceName, L"SimSun", LF_FACESIZE);
  return UniqueFont(CreateFontIndirectW(&font));
}

// Clears the flag however the handler ends, an exception included.
class HandlingScope {
 public:
  explicit HandlingScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~HandlingScope() { flag_ = false; }
  HandlingScope(const HandlingScope&) = delete;
  HandlingScope& operator=(const HandlingScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

// What the window acquires in WM_CREATE, in acquisition order; WM_DESTROY
// releases it in the reverse order. The font is the exception: the controls
// still hold it while they are destroyed after their parent's WM_DESTROY,
// and WM_SETFONT leaves its deletion to us "after the control is
// destroyed", so it goes at WM_NCDESTROY, the last message the window gets.
struct MainWindow::Resources {
  UniqueFont font;
  // Fonts of the scales the window has left: the settings window, opened
  // at one of them, may still be drawing with it.
  std::vector<UniqueFont> earlier_fonts;
  NotificationIcon tray_icon;
  std::unique_ptr<WindowKeys> keys;
  SettingsDialog settings_dialog;
};

MainWindow::MainWindow(AssistantState& state, Platform& platform, WindowTimer& timer,
                       SettingsStore* settings, DiagnosticFiles* diagnostics)
    : state_(state),
      platform_(platform),
      timer_(timer),
      settings_(settings),
      diagnostics_(diagnostics) {}

HWND MainWindow::SettingsWindow() const {
  return resources_ != nullptr ? resources_->settings_dialog.Handle() : nullptr;
}

MainWindow::~MainWindow() {
  // Destroying the window runs WM_DESTROY and WM_NCDESTROY, which need
  // resources_; the class goes after its last window.
  window_.Reset();
  resources_.reset();
}

bool MainWindow::Create(HINSTANCE instance, int show_command, std::optional<POINT> place) {
  instance_ = instance;
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = OwnedWindowProc<MainWindow>;
  window_class.hInstance = instance;
  // Shared icons (LR_SHARED) belong to the system and live as long as the
  // module; they must not be passed to DestroyIcon.
  window_class.hIcon = static_cast<HICON>(
      LoadImageW(instance, kIconResource, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  window_class.hIconSm = static_cast<HICON>(LoadImageW(instance, kIconResource, IMAGE_ICON,
                                                       GetSystemMetrics(SM_CXSMICON),
                                                       GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  window_class.hCursor = static_cast<HCURSOR>(
      LoadImageW(nullptr, IDC_ARROW, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  // The face colour static controls paint their own background with.
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kMainWindowClass;
  class_ = RegisteredClass::Register(window_class);
  if (!class_) return false;

  // Read once: the window and, in WM_CREATE, its controls are laid out for it.
  dpi_ = SystemDpi();
  // WS_EX_CONTROLPARENT: Tab and the arrow keys move through the controls,
  // as in a dialog (the message loop hands them to IsDialogMessageW).
  if (CreateWindowExW(WS_EX_CONTROLPARENT, MAKEINTATOM(class_.Atom()),
                      Wide(kAssistantCaption).c_str(), kWindowStyle, place ? place->x : kWindowLeft,
                      place ? place->y : kWindowTop, ScaledForDpi(kWindowWidth, dpi_),
                      ScaledForDpi(kWindowHeight, dpi_), nullptr, nullptr, instance,
                      this) == nullptr) {
    return false;
  }
  ShowWindow(window_.Get(), show_command);
  UpdateWindow(window_.Get());
  return true;
}

void MainWindow::Attach(HWND window) {
  // Set here, though CreateWindowExW has not returned yet; if WM_CREATE
  // fails the window is already gone again when it returns nullptr.
  window_ = UniqueWindow(window);
}

// The system has destroyed the window; nothing is left to release for it.
void MainWindow::Detach() {
  window_.Disown();
  resources_.reset();
}

LRESULT MainWindow::Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      // -1 makes CreateWindowExW destroy the window and return nullptr.
      return OnCreate(window) ? 0 : -1;
    case WM_HOTKEY:
      if (!handling_) OnHotkeyPressed(wparam, lparam);
      return 0;
    case WM_TIMER:
      if (wparam == WindowKeys::kWatchTimerId) {
        UpdateKeys();
        return 0;
      }
      if (wparam == kLogFlushTimerId) {
        FlushLog();
        return 0;
      }
      if (wparam != WindowTimer::kRunTimerId) break;
      if (!handling_) OnRunTimerFired();
      return 0;
    case WM_ACTIVATE:
      // The window comes to the front: its keys are taken now, before the
      // key the player presses next reaches it.
      if (LOWORD(wparam) != WA_INACTIVE) UpdateKeys();
      break;
    case WM_SETFOCUS:
      UpdateKeys();
      break;
    case kForegroundChangedMessage:
      UpdateKeys();
      return 0;
    case WM_HSCROLL:
      // A trackbar reports its moves to its parent as WM_HSCROLL with its
      // own handle in lParam; the application returns 0 when it processes
      // the message.
      if (lparam == 0) break;
      OnSliderMoved(reinterpret_cast<HWND>(lparam));
      return 0;
    case kTrayCallbackMessage:
      OnTrayIcon(lparam);
      return 0;
    case WM_COMMAND:
      // A menu reports the item chosen as WM_COMMAND with 0 in the high
      // word of wParam and 0 in lParam (a control's handle is never 0).
      if (HIWORD(wparam) == 0 && lparam == 0) {
        if (const std::optional<TrayCommand> command = TrayCommandOf(LOWORD(wparam))) {
          OnTrayMenuCommand(*command);
        }
        return 0;
      }
      // A button reports a click to its parent as WM_COMMAND with
      // BN_CLICKED in the high word of wParam and its handle in lParam; the
      // application returns 0 when it processes the message.
      if (HIWORD(wparam) != BN_CLICKED || lparam == 0) break;
      if (LOWORD(wparam) == kSettingsButtonId) {
        OpenSettings();
        return 0;
      }
      OnPlanningClicked(reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
  }
  if (resources_ != nullptr && resources_->tray_icon.IsTaskbarCreated(message)) {
    AddTrayIcon();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// Per-monitor aware, the window is not stretched by the system when it
// moves to a monitor of another scale, or the scale changes: it lays its
// controls and font out again at the new one, in the rectangle the system
// suggests (which keeps it under the pointer while it is dragged).
void MainWindow::OnDpiChanged(UINT dpi, const RECT& suggested) {
  if (!resources_ || dpi == 0) return;
  UniqueFont font = CreateLabelFont(dpi);
  if (!font) return;
  dpi_ = dpi;
  const std::pair<int, LayoutBox> places[] = {
      {kHotkeyTargetLabelId, kHotkeyTargetPlace}, {kInstructionsLabelId, kInstructionsPlace},
      {kPlanningCheckboxId, kPlanningPlace},      {kSpeedTitleLabelId, kSpeedTitlePlace},
      {kSpeedValueLabelId, kSpeedValuePlace},     {kSpeedSliderId, kSliderPlace},
      {kSettingsButtonId, kSettingsButtonPlace},  {kStatusLabelId, kStatusPlace},
  };
  for (const auto& [id, place] : places) {
    const HWND child = GetDlgItem(window_.Get(), id);
    if (child == nullptr) continue;
    SetWindowPos(child, nullptr, ScaledForDpi(place.left, dpi), ScaledForDpi(place.top, dpi),
                 ScaledForDpi(place.width, dpi), ScaledForDpi(place.height, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
  }
  resources_->earlier_fonts.push_back(std::move(resources_->font));
  resources_->font = std::move(font);
  SetWindowPos(window_.Get(), nullptr, suggested.left, suggested.top,
               suggested.right - suggested.left, suggested.bottom - suggested.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

bool MainWindow::OnCreate(HWND window) {
  resources_ = std::make_unique<Resources>();
  Resources& res = *resources_;

  const UINT dpi = dpi_;
  res.font = CreateLabelFont(dpi);
  if (!res.font) return false;

  // Child windows are destroyed by the system right after the parent's
  // WM_DESTROY, so they need no owner of their own. 标签1 has no text and
  // lies across the instruction label; visible, its empty background
  // would paint over a line of the instructions, so it stays hidden.
  const HWND children[] = {
      CreateScaledChild(window, WC_STATICW, L"", SS_LEFT, kHotkeyTargetLabelId, kHotkeyTargetPlace,
                        dpi),
      CreateScaledChild(window, WC_STATICW, L"", WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                        kInstructionsLabelId, kInstructionsPlace, dpi),
      CreateScaledChild(window, WC_BUTTONW, kPlanningText,
                        WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, kPlanningCheckboxId,
                        kPlanningPlace, dpi),
      CreateScaledChild(window, WC_STATICW, kSpeedTitle, WS_VISIBLE | SS_LEFT, kSpeedTitleLabelId,
                        kSpeedTitlePlace, dpi),
      CreateScaledChild(window, WC_STATICW, L"", WS_VISIBLE | SS_LEFT, kSpeedValueLabelId,
                        kSpeedValuePlace, dpi),
      CreateScaledChild(window, TRACKBAR_CLASSW, L"",
                        WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS, kSpeedSliderId,
                        kSliderPlace, dpi),
      CreateScaledChild(window, WC_BUTTONW, kSettingsText, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                        kSettingsButtonId, kSettingsButtonPlace, dpi),
      // SS_NOPREFIX: an ampersand in a sentence is a character, not a mnemonic.
      CreateScaledChild(window, WC_STATICW, L"", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, kStatusLabelId,
                        kStatusPlace, dpi),
  };
  for (const HWND child : children) {
    if (child == nullptr) return false;
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(res.font.Get()), FALSE);
  }

  const HWND slider = GetDlgItem(window, kSpeedSliderId);
  SendMessageW(slider, TBM_SETRANGEMIN, FALSE, kSpeedMin);
  SendMessageW(slider, TBM_SETRANGEMAX, FALSE, kSpeedMax);
  SendMessageW(slider, TBM_SETLINESIZE, 0, 1);
  SendMessageW(slider, TBM_SETPAGESIZE, 0, 1);
  SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
  SendMessageW(slider, TBM_SETPOS, TRUE, state_.speed);
  SendDlgItemMessageW(window, kPlanningCheckboxId, BM_SETCHECK,
                      state_.planning ? BST_CHECKED : BST_UNCHECKED, 0);
  // The value label shows the same caption a slider move would give.
  SetDlgItemTextW(window, kSpeedValueLabelId, Wide(OnSpeedChanged(state_, state_.speed)).c_str());

  timer_.Attach(window);

  ShowInstructions();
  AddTrayIcon();

  // The keys are taken while the player plays. A taken key is named on the
  // status line and the other keys are held all the same.
  res.keys = std::make_unique<WindowKeys>(
      window, [](HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {
        // The hook gets no pointer of ours; the window is found by its class
        // and told with a posted message, handled in its turn.
        if (const HWND main = FindWindowW(kMainWindowClass, nullptr); main != nullptr) {
          PostMessageW(main, kForegroundChangedMessage, 0, 0);
        }
      });
  if (diagnostics_ != nullptr) SetTimer(window, kLogFlushTimerId, kLogFlushMs, nullptr);
  UpdateKeys();
  ShowStatus(Redraw::kAlways);
  return true;
}

void MainWindow::ShowInstructions() {
  SetDlgItemTextW(window_.Get(), kInstructionsLabelId, Wide(InstructionsText(state_.keys)).c_str());
}

void MainWindow::AddTrayIcon() {
  if (resources_ == nullptr) return;
  resources_->tray_icon.Add(window_.Get());
  // The new icon's tooltip carries the status as well.
  shown_status_.clear();
  ShowStatus(Redraw::kAlways);
}

void MainWindow::UpdateKeys() {
  if (resources_ == nullptr || resources_->keys == nullptr || handling_) return;
  // Holding a key may show the failure box, whose modal loop dispatches
  // this window's messages.
  const HandlingScope scope(handling_);
  if (resources_->keys->Update(state_)) ShowStatus(Redraw::kAlways);
}

void MainWindow::OpenSettings() {
  if (resources_ == nullptr) return;
  resources_->settings_dialog.Open(
      instance_, window_.Get(), resources_->font.Get(), dpi_, state_.keys, state_.key_mode,
      [this](const KeyBindings& keys, KeyMode mode) { OnSettingsAccepted(keys, mode); },
      [this] { SaveReport(); });
}

void MainWindow::SaveReport() {
  std::wstring folder;
  if (diagnostics_ != nullptr) {
    const ReportFacts facts{kVersionText, WindowsVersionText(),    dpi_,
                            LocalNow(),   platform_.clock.NowMs(), {}};
    folder =
        diagnostics_->SaveReport(state_, facts, settings_ != nullptr ? settings_->Path() : L"");
  }
  state_.status = folder.empty() ? ReportNotSaved() : ReportSaved(Utf16(folder));
  ShowStatus(Redraw::kAlways);
  // ShellExecuteW's "open" verb on a folder shows it in Explorer; the
  // report is saved whether or not a window opens.
  if (!folder.empty() && !TestAsksNoExplorer()) {
    ShellExecuteW(window_.Get(), L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

void MainWindow::OnSettingsAccepted(const KeyBindings& keys, KeyMode mode) {
  state_.keys = keys;
  state_.key_mode = mode;
  if (resources_ != nullptr && resources_->keys != nullptr) resources_->keys->KeysChanged();
  ShowInstructions();
  UpdateKeys();
  SaveSettings();
  ShowStatus(Redraw::kAlways);
}

void MainWindow::SaveSettings() {
  if (settings_ == nullptr) return;
  Settings settings = CurrentSettings(state_);
  RECT outer{};
  const HWND window = window_.Get();
  // A minimised window's rectangle is its bar's, not the place to open at.
  if (window != nullptr && !IsIconic(window) && GetWindowRect(window, &outer)) {
    settings.window_position = WindowPosition{outer.left, outer.top};
  }
  settings_->Save(settings);
}

void MainWindow::OnHotkeyPressed(WPARAM id, LPARAM lparam) {
  const HandlingScope scope(handling_);
  const KeyHolding* holding =
      resources_ != nullptr && resources_->keys != nullptr ? &resources_->keys->Holding() : nullptr;
  const std::optional<KeyAction> action =
      PressedAction(holding, state_.keys, static_cast<std::int32_t>(id), PressedChord(lparam));
  if (!action) return;
  OnAction(state_, platform_, *action);
  ShowStatus(Redraw::kAlways);
}

void MainWindow::OnRunTimerFired() {
  const HandlingScope scope(handling_);
  OnRunTimer(state_, platform_);
  ShowStatus(Redraw::kOnChange);
}

void MainWindow::FlushLog() {
  if (diagnostics_ != nullptr) diagnostics_->Flush(state_);
}

std::optional<PixelRect> MainWindow::Bounds() const {
  const HWND window = window_.Get();
  RECT outer{};
  if (window == nullptr || !IsWindowVisible(window) || IsIconic(window) ||
      !GetWindowRect(window, &outer)) {
    return std::nullopt;
  }
  return PixelRect{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
}

PixelRect MainWindow::WorkAreaNear(PixelRect rect) const {
  const RECT area{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &info)) {
    return PixelRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  const RECT& work = info.rcWork;
  return PixelRect{work.left, work.top, work.right - work.left, work.bottom - work.top};
}

void MainWindow::MoveTo(PixelPoint top_left) {
  SetWindowPos(window_.Get(), nullptr, top_left.x, top_left.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::ShowStatus(Redraw redraw) {
  // Ticks come a thousand times a second during an auto-run; the text
  // changes only when the run stops, and then only a change is drawn. Every
  // key rewrites it, the same words included, so the line shows that the
  // key was handled.
  LogStatus(state_, platform_);
  std::wstring text = Wide(StatusText(state_.status, state_.keys));
  if (window_.Get() == nullptr) return;
  if (redraw == Redraw::kOnChange && text == shown_status_) return;
  SetDlgItemTextW(window_.Get(), kStatusLabelId, text.c_str());
  if (resources_ != nullptr) {
    resources_->tray_icon.SetTip((Wide(kAssistantCaption) + L"\n" + text).c_str());
  }
  shown_status_ = std::move(text);
}

void MainWindow::OnSliderMoved(HWND slider) {
  if (GetDlgCtrlID(slider) != kSpeedSliderId) return;
  const auto position = static_cast<SpeedSetting>(SendMessageW(slider, TBM_GETPOS, 0, 0));
  // Keys, drags and the thumb's release all report here; only a new
  // position is a change.
  if (position == state_.speed) return;
  SetDlgItemTextW(window_.Get(), kSpeedValueLabelId,
                  Wide(OnSpeedChanged(state_, position)).c_str());
  SaveSettings();
}

void MainWindow::OnPlanningClicked(HWND checkbox) {
  if (GetDlgCtrlID(checkbox) != kPlanningCheckboxId) return;
  // BS_AUTOCHECKBOX has already flipped its state when it reports the click.
  const bool on = SendMessageW(checkbox, BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (on == state_.planning) return;
  OnPlanningToggled(state_, on);
  SaveSettings();
}

void MainWindow::OnTrayIcon(LPARAM mouse_message) {
  switch (TrayClickOf(mouse_message)) {
    case TrayClick::kShowWindow:
      BringToFront();
      break;
    case TrayClick::kOpenMenu:
      ShowTrayMenu(window_.Get(), state_.keys_paused);
      break;
    case TrayClick::kNone:
      break;
  }
}

void MainWindow::OnTrayMenuCommand(TrayCommand command) {
  switch (command) {
    case TrayCommand::kShowWindow:
      BringToFront();
      break;
    case TrayCommand::kSettings:
      OpenSettings();
      break;
    case TrayCommand::kSaveReport:
      SaveReport();
      break;
    case TrayCommand::kPauseKeys:
      OnPauseKeysChosen(state_);
      UpdateKeys();
      break;
    case TrayCommand::kExit:
      // Exactly what the close box does: WM_CLOSE's default destroys the
      // window.
      SendMessageW(window_.Get(), WM_CLOSE, 0, 0);
      break;
  }
}

void MainWindow::BringToFront() {
  const HWND window = window_.Get();
  ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(window);
}

void MainWindow::OnDestroy() {
  // Where the player left the window is where it opens next time.
  SaveSettings();
  if (resources_ != nullptr) {
    resources_->settings_dialog.Close();
    KillTimer(window_.Get(), kLogFlushTimerId);
    resources_->keys.reset();
    state_.hotkeys = HotkeyIds{};
    resources_->tray_icon.Remove();
  }
  timer_.Detach();
  FlushLog();
  // Closing the window ends the program.
  PostQuitMessage(0);
}

}  // namespace marlovex::win32
