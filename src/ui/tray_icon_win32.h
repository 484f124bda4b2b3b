// The main window's notification-area icon and its menu: the icon added
// with the window's small icon and caption, added again when Explorer makes
// the taskbar again, and removed on every path by its owner; the mouse on
// it; the menu shown under the pointer and the item chosen from it. What an
// item does is the window's (and, for the keys' pause, tray_menu's).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "assistant/tray_menu.h"
#include "win32/handles_win32.h"

namespace marlovex::win32 {

// The shell tells our notification-area icons apart by this number.
inline constexpr UINT kTrayIconId = 1;
// What the shell sends the window for the mouse on the icon (lParam: the
// mouse message), and the commands of the icon's shortcut menu.
inline constexpr UINT kTrayCallbackMessage = WM_APP + 1;
inline constexpr int kTrayMenuShowId = 201;        // 显示窗口
inline constexpr int kTrayMenuExitId = 202;        // 退出
inline constexpr int kTrayMenuSettingsId = 203;    // 设置…
inline constexpr int kTrayMenuPauseKeysId = 204;   // 暂停热键 / 恢复热键
inline constexpr int kTrayMenuSaveReportId = 205;  // 保存诊断信息…

// What the mouse on the icon asks of the window.
enum class TrayClick {
  kNone,
  kShowWindow,  // a left click
  kOpenMenu,    // a right click, or the menu key
};

class NotificationIcon {
 public:
  // Adds the icon for `window`: its small class icon, its caption as the
  // tooltip, the mouse reported as kTrayCallbackMessage. Called again when
  // the taskbar was made again, it adds it anew. Having no notification
  // area is no failure.
  void Add(HWND window);

  // Replaces the tooltip; nothing when there is no icon.
  void SetTip(const std::wstring& tip) const { icon_.SetTip(tip.c_str()); }

  // Removes the icon (its owner does so too when it goes).
  void Remove() { icon_.Reset(); }

  // Whether `message` is the shell's broadcast that the taskbar was made
  // again (Explorer restarted), which calls for Add.
  bool IsTaskbarCreated(UINT message) const {
    return taskbar_created_ != 0 && message == taskbar_created_;
  }

 private:
  TrayIcon icon_;
  UINT taskbar_created_ = 0;
};

// kTrayCallbackMessage's lParam, read.
TrayClick TrayClickOf(LPARAM mouse_message);

// Opens the icon's menu at the pointer for `window`, which gets the choice
// as a posted WM_COMMAND whose low word is the item's identifier. Returns
// when the menu has closed.
void ShowTrayMenu(HWND window, bool keys_paused);

// The item of the icon's menu with identifier `id`, if there is one.
std::optional<TrayCommand> TrayCommandOf(int id);

}  // namespace marlovex::win32
