/*
 * Builds the tray menu anew from the paused flag, so the pause item's text names what choosing it
 * would do, and flips that flag once chosen.
 */
#include "assistant/tray_menu.h"

#include "assistant/key_policy.h"

namespace marlovex {

std::array<TrayMenuItem, kTrayMenuItemCount> TrayMenuItems(bool keys_paused) {
  return {{
      {TrayCommand::kShowWindow, u"显示窗口"},
      {TrayCommand::kSettings, u"设置…"},
      {TrayCommand::kPauseKeys, keys_paused ? kResumeKeysText : kPauseKeysText},
      {TrayCommand::kSaveReport, u"保存诊断信息…"},
      {TrayCommand::kExit, u"退出"},
  }};
}

void OnPauseKeysChosen(AssistantState& state) { state.keys_paused = !state.keys_paused; }

}  // namespace marlovex
