#include "ui/settings_dialog_win32.h"

#include <commctrl.h>

#include <cstddef>
#include <string>

#include "win32/dpi_scale_win32.h"
#include "win32/wide_text_win32.h"
#include "win32/window_procedure_win32.h"

namespace marlovex::win32 {
namespace {

constexpr wchar_t kTitle[] = L"设置";
constexpr wchar_t kWhilePlayingText[] = L"只在玩游戏时使用热键";
constexpr wchar_t kOkText[] = L"确定";
constexpr wchar_t kCancelText[] = L"取消";
constexpr wchar_t kSaveReportText[] = L"保存诊断信息…";

// Client layout at 96 DPI: a row per action, the checkbox, the message
// line and the two buttons.
constexpr int kClientWidth = 260;
constexpr int kRowHeight = 26;
constexpr int kLabelWidth = 80;
// In 96-DPI units a label spans 10 to 90 and its key control 96 to 246, inside the client width of
// 260.
constexpr int kKeyLeft = 96;
constexpr int kKeyWidth = 150;
constexpr int kMargin = 10;

// A dialog-like frame: caption, close box, no sizing.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
// WS_EX_CONTROLPARENT: Tab moves through the controls, as in a dialog.
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

}  // namespace

SettingsDialog::~SettingsDialog() {
  // The window goes before its class.
  window_.Reset();
}

bool SettingsDialog::Open(HINSTANCE instance, HWND owner, HFONT font, UINT dpi,
                          const KeyBindings& keys, KeyMode mode, Accept accept,
                          SaveReport save_report) {
  // When the window is already open, the arguments of this call are ignored: the edits under way,
  // the old callbacks and the old font stay.
  if (window_) {
    ShowWindow(window_.Get(), SW_SHOW);
    SetForegroundWindow(window_.Get());
    return true;
  }
  // The class is registered on the first opening and kept in class_ for later ones, so closing the
  // window does not unregister it.
  if (!class_) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = OwnedWindowProc<SettingsDialog>;
    window_class.hInstance = instance;
    window_class.hCursor = static_cast<HCURSOR>(
        LoadImageW(nullptr, IDC_ARROW, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    // A system colour used as a class brush is passed as its index plus one, which keeps index 0
    // distinct from a null brush.
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kSettingsWindowClass;
    class_ = RegisteredClass::Register(window_class);
    if (!class_) return false;
  }
  // WM_CREATE arrives inside CreateWindowExW below, and OnCreate reads the font, DPI, keys and
  // mode from these fields.
  font_ = font;
  dpi_ = dpi;
  keys_ = keys;
  mode_ = mode;
  accept_ = std::move(accept);
  save_report_ = std::move(save_report);

  const int rows = static_cast<int>(kKeyActionCount);
  // The terms after the rows match the steps by which OnCreate moves `top`: checkbox 24, message
  // 22, OK and Cancel 30, report button 30. With four actions, for example, this gives 10 + 104 +
  // 106 + 10 = 230. A control added there needs its height added here.
  const int client_height = kMargin + rows * kRowHeight + 24 + 22 + 30 + 30 + kMargin;
  RECT frame{0, 0, ScaledForDpi(kClientWidth, dpi), ScaledForDpi(client_height, dpi)};
  // Grows the client rectangle to the outer one; left and top may turn negative, so the size is
  // taken as differences.
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  RECT near_owner{};
  GetWindowRect(owner, &near_owner);
  if (CreateWindowExW(kExStyle, MAKEINTATOM(class_.Atom()), kTitle, kStyle, near_owner.left + 20,
                      near_owner.top + 20, frame.right - frame.left, frame.bottom - frame.top,
                      owner, nullptr, instance, this) == nullptr) {
    return false;
  }
  ShowWindow(window_.Get(), SW_SHOW);
  return true;
}

void SettingsDialog::Close() { window_.Reset(); }

void SettingsDialog::Attach(HWND window) { window_ = UniqueWindow(window); }

// The system has destroyed the window; nothing is left to release for it.
void SettingsDialog::Detach() { window_.Disown(); }

LRESULT SettingsDialog::Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      // Returning -1 from WM_CREATE makes CreateWindowExW give null, so a control that could not
      // be made ends as false from Open.
      return OnCreate(window) ? 0 : -1;
    case WM_COMMAND:
      // A button reports its click as BN_CLICKED in the high word; Enter
      // and Esc, turned by IsDialogMessageW into IDOK and IDCANCEL, come
      // the same way.
      if (LOWORD(wparam) == kSettingsOkId) {
        OnOk();
        return 0;
      }
      if (LOWORD(wparam) == kSettingsCancelId) {
        DestroyWindow(window);
        return 0;
      }
      if (LOWORD(wparam) == kSaveReportButtonId && HIWORD(wparam) == BN_CLICKED) {
        if (save_report_) save_report_();
        return 0;
      }
      if (HIWORD(wparam) == EN_CHANGE) {
        // A hotkey control tells its parent of a change as EN_CHANGE: the
        // conflict, if any, shows at once.
        const KeyBindings chosen = ChosenKeys();
        const std::optional<KeyConflict> conflict = FindConflict(chosen);
        // The text names the second action of the conflicting pair; with no conflict an empty
        // string clears the message left by an earlier change.
        ShowMessage(conflict ? ConflictText(chosen, conflict->second, chosen[conflict->second])
                             : std::u16string{});
        return 0;
      }
      break;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// Lays the controls out from top to bottom in 96-DPI units and stops at the first one that fails.
bool SettingsDialog::OnCreate(HWND window) {
  const auto place = [&](const wchar_t* window_class, const wchar_t* text, DWORD style, int id,
                         int left, int top, int width, int height) {
    const HWND child = CreateScaledChild(window, window_class, text, WS_VISIBLE | style, id,
                                         LayoutBox{left, top, width, height}, dpi_);
    // Child controls do not inherit a font, so each is sent the one Open was given; it is only
    // borrowed here.
    if (child != nullptr && font_ != nullptr) {
      SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    return child;
  };
  int top = kMargin;
  // The index i ties an action to its control: the third action (i = 2) gets identifier 303 and
  // top 10 + 2 * 26 = 62. ChosenKeys relies on the same numbering, and identifiers from 310 on
  // belong to other controls, which leaves room for nine actions.
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    const KeyAction action = kKeyActions[i];
    const int id = kKeyControlFirstId + static_cast<int>(i);
    if (place(WC_STATICW, Wide(std::u16string(ActionName(action)) + u"：").c_str(), SS_LEFT, -1,
              kMargin, top + 4, kLabelWidth, 16) == nullptr) {
      return false;
    }
    const HWND key =
        place(HOTKEY_CLASSW, L"", WS_TABSTOP | WS_BORDER, id, kKeyLeft, top, kKeyWidth, 20);
    if (key == nullptr) return false;
    // HKM_SETHOTKEY: the high byte's HOTKEYF_EXT tells a cursor-block key
    // (Home) from the keypad key sharing its code ("Num 7"); the mapping
    // sets it for those keys. Wine 8's control keeps the flag, and
    // HKM_GETHOTKEY gives it back, but it names the key from the scan code
    // MapVirtualKeyW gives for the code alone, never with the extended bit:
    // Home shows as "KP_Home", Left as "KP_Left". Only a key pressed in the
    // control brings the bit along, and then it shows right. What is read
    // back, saved and named in the status is the same key either way.
    SendMessageW(key, HKM_SETHOTKEY, ToHotkeyControl(keys_[action]), 0);
    top += kRowHeight;
  }
  const HWND playing =
      place(WC_BUTTONW, kWhilePlayingText, WS_TABSTOP | BS_AUTOCHECKBOX, kWhilePlayingCheckboxId,
            kMargin, top + 2, kClientWidth - 2 * kMargin, 18);
  if (playing == nullptr) return false;
  SendMessageW(playing, BM_SETCHECK, mode_ == KeyMode::kWhilePlaying ? BST_CHECKED : BST_UNCHECKED,
               0);
  top += 24;
  // SS_NOPREFIX: the key names may hold characters, not mnemonics.
  if (place(WC_STATICW, L"", SS_LEFT | SS_NOPREFIX, kSettingsMessageId, kMargin, top,
            kClientWidth - 2 * kMargin, 18) == nullptr) {
    return false;
  }
  top += 22;
  // OK starts at 260 - 160 = 100 and Cancel at 180, which leaves 10 units between them and 10 at
  // the right edge.
  if (place(WC_BUTTONW, kOkText, WS_TABSTOP | BS_DEFPUSHBUTTON, kSettingsOkId,
            kClientWidth - 2 * (70 + kMargin), top, 70, 24) == nullptr ||
      place(WC_BUTTONW, kCancelText, WS_TABSTOP | BS_PUSHBUTTON, kSettingsCancelId,
            kClientWidth - 70 - kMargin, top, 70, 24) == nullptr) {
    return false;
  }
  top += 30;
  if (place(WC_BUTTONW, kSaveReportText, WS_TABSTOP | BS_PUSHBUTTON, kSaveReportButtonId, kMargin,
            top, kClientWidth - 2 * kMargin, 24) == nullptr) {
    return false;
  }
  SetFocus(GetDlgItem(window, kKeyControlFirstId));
  return true;
}

// Reads the keys from the controls as they stand, checking nothing and leaving keys_ as it was;
// both the live conflict check and OK use it.
KeyBindings SettingsDialog::ChosenKeys() const {
  KeyBindings chosen = keys_;
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    const HWND key = GetDlgItem(window_.Get(), kKeyControlFirstId + static_cast<int>(i));
    // The control returns the key code in the low byte and the modifier flags in the high byte, so
    // 16 bits hold the whole answer.
    const auto value = static_cast<std::uint16_t>(SendMessageW(key, HKM_GETHOTKEY, 0, 0));
    chosen.keys[i] = FromHotkeyControl(value);
  }
  return chosen;
}

void SettingsDialog::ShowMessage(const std::u16string& text) {
  SetDlgItemTextW(window_.Get(), kSettingsMessageId, Wide(text).c_str());
}

void SettingsDialog::OnOk() {
  const KeyBindings chosen = ChosenKeys();
  for (const KeyAction action : kKeyActions) {
    // A key that cannot be bound is reported only here, since a change in a control is checked for
    // conflicts alone. The window stays open so the player can choose again.
    if (!IsBindable(chosen[action])) {
      ShowMessage(KeyName(chosen[action]) + u" 不能用作热键");
      return;
    }
  }
  if (const std::optional<KeyConflict> conflict = FindConflict(chosen)) {
    ShowMessage(ConflictText(chosen, conflict->second, chosen[conflict->second]));
    return;
  }
  // The checkbox must be read while it still exists; DestroyWindow below takes the child controls
  // with it.
  const bool while_playing =
      SendDlgItemMessageW(window_.Get(), kWhilePlayingCheckboxId, BM_GETCHECK, 0, 0) == BST_CHECKED;
  // Taken before the window goes: destroying it ends this object's part.
  const Accept accept = accept_;
  DestroyWindow(window_.Get());
  // Runs after the window is gone, with local copies only, so the callback does not depend on the
  // controls or on accept_.
  if (accept) accept(chosen, while_playing ? KeyMode::kWhilePlaying : KeyMode::kAlways);
}

}  // namespace marlovex::win32
