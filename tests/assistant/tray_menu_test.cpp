/*
 * Checks the tray menu as one whole array for both pause states, so a changed order, command or
 * text fails.
 */
#include "assistant/tray_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace marlovex {
namespace {

TEST(TrayMenuTest, ItemsInOrderWithThePauseItemAsThePauseStands) {
  struct Case {
    bool paused;
    std::u16string_view pause_text;
  };
  // The text offers the opposite of the current state: with paused true it says resume, under the
  // same kPauseKeys command.
  for (const Case& c : {Case{false, u"暂停热键"}, Case{true, u"恢复热键"}}) {
    SCOPED_TRACE(c.paused);
    const std::array<TrayMenuItem, kTrayMenuItemCount> expected = {{
        {TrayCommand::kShowWindow, u"显示窗口"},
        {TrayCommand::kSettings, u"设置…"},
        {TrayCommand::kPauseKeys, c.pause_text},
        {TrayCommand::kSaveReport, u"保存诊断信息…"},
        {TrayCommand::kExit, u"退出"},
    }};
    EXPECT_EQ(TrayMenuItems(c.paused), expected);
  }
}

}  // namespace
}  // namespace marlovex
