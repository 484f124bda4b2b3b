// The settings window: the key for each action, chosen with the common
// controls' hotkey control, and whether the keys are held only while the
// player is at the game. It is modeless: the main message loop runs it (Tab
// and the arrow keys through IsDialogMessageW), so nothing waits inside a
// handler while it is open. What it decides goes back through a callback.
#pragma once

#include <windows.h>

#include <functional>

#include "assistant/key_binding.h"
#include "assistant/key_policy.h"
#include "win32/handles_win32.h"

namespace marlovex::win32 {

inline constexpr wchar_t kSettingsWindowClass[] = L"MarlovexSettings";

// Control identifiers.
inline constexpr int kKeyControlFirstId = 301;  // one per action, in kKeyActions order
inline constexpr int kWhilePlayingCheckboxId = 310;
inline constexpr int kSettingsMessageId = 311;
inline constexpr int kSaveReportButtonId = 312;  // 保存诊断信息…
inline constexpr int kSettingsOkId = IDOK;
inline constexpr int kSettingsCancelId = IDCANCEL;

class SettingsDialog {
 public:
  // Called with the keys and mode chosen when the player confirms them.
  using Accept = std::function<void(const KeyBindings&, KeyMode)>;
  // Called when the player asks for a report (the window stays open).
  using SaveReport = std::function<void()>;

  SettingsDialog() = default;
  ~SettingsDialog();
  SettingsDialog(const SettingsDialog&) = delete;
  SettingsDialog& operator=(const SettingsDialog&) = delete;

  // Opens the window over `owner` showing `keys` and `mode`, or brings it to
  // the front when it is open already. False when it could not be made.
  bool Open(HINSTANCE instance, HWND owner, HFONT font, UINT dpi, const KeyBindings& keys,
            KeyMode mode, Accept accept, SaveReport save_report = {});
  void Close();

  // The window while it is open, else nullptr; the message loop hands it
  // its keyboard messages.
  HWND Handle() const { return window_.Get(); }

 private:
  template <typename Owner>
  friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
  void Attach(HWND window);
  LRESULT Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Detach();

  bool OnCreate(HWND window);
  void OnOk();
  KeyBindings ChosenKeys() const;
  void ShowMessage(const std::u16string& text);

  RegisteredClass class_;
  UniqueWindow window_;
  HFONT font_ = nullptr;  // the main window's, which outlives this one
  UINT dpi_ = 96;
  KeyBindings keys_;
  KeyMode mode_ = KeyMode::kWhilePlaying;
  Accept accept_;
  SaveReport save_report_;
};

}  // namespace marlovex::win32
