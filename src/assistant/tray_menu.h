// The notification icon's menu: its items top to bottom with their texts,
// and what choosing the pause item changes. The Windows side shows the
// items and hands the choice back.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "assistant/assistant_state.h"

namespace marlovex {

enum class TrayCommand {
  kShowWindow,  // 显示窗口: the window shown, restored and in front
  kSettings,    // 设置…: the settings window
  kPauseKeys,   // 暂停热键 / 恢复热键
  kSaveReport,  // 保存诊断信息…
  kExit,        // 退出: as the close box
};

struct TrayMenuItem {
  TrayCommand command;
  std::u16string_view text;
  friend bool operator==(const TrayMenuItem&, const TrayMenuItem&) = default;
};

inline constexpr std::size_t kTrayMenuItemCount = 5;

// The items in menu order; the pause item brings the keys back while they
// are paused.
std::array<TrayMenuItem, kTrayMenuItemCount> TrayMenuItems(bool keys_paused);

// The pause item chosen: paused keys come back, held keys are paused. The
// caller takes or gives back the keys at once (KeyHolding::Update).
void OnPauseKeysChosen(AssistantState& state);

}  // namespace marlovex
