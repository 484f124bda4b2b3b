#include "ui/tray_icon_win32.h"

#include <cstddef>
#include <utility>

#include "win32/wide_text_win32.h"

namespace marlovex::win32 {
namespace {

constexpr std::pair<TrayCommand, int> kCommandIds[] = {
    {TrayCommand::kShowWindow, kTrayMenuShowId},
    {TrayCommand::kSettings, kTrayMenuSettingsId},
    {TrayCommand::kPauseKeys, kTrayMenuPauseKeysId},
    {TrayCommand::kSaveReport, kTrayMenuSaveReportId},
    {TrayCommand::kExit, kTrayMenuExitId},
};

int IdOf(TrayCommand command) {
  for (const auto& [each, id] : kCommandIds) {
    if (each == command) return id;
  }
  return 0;
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

void NotificationIcon::Add(HWND window) {
  // An icon Explorer dropped when it restarted is not there to delete.
  icon_.Disown();
  icon_ = TrayIcon::Add(window, kTrayIconId,
                        reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICONSM)),
                        WindowText(window).c_str(), kTrayCallbackMessage);
  // Explorer broadcasts this message to every top-level window when it
  // makes the taskbar again ("Taskbar Creation Notification").
  if (taskbar_created_ == 0) taskbar_created_ = RegisterWindowMessageW(L"TaskbarCreated");
}

TrayClick TrayClickOf(LPARAM mouse_message) {
  // The icon is left at the classic version, so lParam is the mouse message
  // itself; a shell that sends WM_CONTEXTMENU for the menu key is answered
  // alike.
  switch (LOWORD(mouse_message)) {
    case WM_LBUTTONUP:
      return TrayClick::kShowWindow;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
      return TrayClick::kOpenMenu;
  }
  return TrayClick::kNone;
}

void ShowTrayMenu(HWND window, bool keys_paused) {
  const UniqueMenu menu(CreatePopupMenu());
  if (!menu) return;
  for (const TrayMenuItem& item : TrayMenuItems(keys_paused)) {
    const std::wstring text = Wide(item.text);
    if (!AppendMenuW(menu.Get(), MF_STRING, static_cast<UINT_PTR>(IdOf(item.command)),
                     text.c_str())) {
      return;
    }
  }
  POINT at{};
  GetCursorPos(&at);
  // TrackPopupMenu's remarks: for a notification icon's menu, the window
  // must be the foreground window first, or the menu stays open when the
  // user clicks elsewhere; and a message posted to it afterwards (WM_NULL)
  // lets the next click on the icon open the menu again. The choice comes
  // back as a posted WM_COMMAND.
  SetForegroundWindow(window);
  TrackPopupMenu(menu.Get(), TPM_RIGHTBUTTON | TPM_BOTTOMALIGN, at.x, at.y, 0, window, nullptr);
  PostMessageW(window, WM_NULL, 0, 0);
}

std::optional<TrayCommand> TrayCommandOf(int id) {
  for (const auto& [command, each] : kCommandIds) {
    if (each == id) return command;
  }
  return std::nullopt;
}

}  // namespace marlovex::win32
