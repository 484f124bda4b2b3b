// The common controls' hotkey control as the settings window fills and
// reads it: each key handed over with ToHotkeyControl comes back from the
// control as that value and that key, the cursor block's extended flag
// included, so a key the player did not touch is saved as it was.
#include <windows.h>
// commctrl.h needs the types windows.h declares.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "assistant/key_binding.h"
#include "test_window_win32.h"
#include "win32/handles_win32.h"

namespace marlovex {
namespace {

TEST(HotkeyControlTest, EachKeyComesBackAsItWasGiven) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_HOTKEY_CLASS};
  ASSERT_TRUE(InitCommonControlsEx(&controls));
  testing::TestWindow parent;
  ASSERT_NE(parent.Handle(), nullptr);
  const win32::UniqueWindow control(CreateWindowExW(0, HOTKEY_CLASSW, L"", WS_CHILD, 0, 0, 100, 20,
                                                    parent.Handle(), nullptr,
                                                    GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(control);
  for (const char* name : {"Home", "End", "Insert", "Delete", "PageUp", "PageDown", "Left", "Up",
                           "Right", "Down", "Ctrl+Home", "Num7", "F2", "Ctrl+Shift+A"}) {
    SCOPED_TRACE(name);
    const std::optional<KeyChord> key = ParseKeyName(name);
    ASSERT_TRUE(key.has_value());
    SendMessageW(control.Get(), HKM_SETHOTKEY, ToHotkeyControl(*key), 0);
    const auto value = static_cast<std::uint16_t>(SendMessageW(control.Get(), HKM_GETHOTKEY, 0, 0));
    EXPECT_EQ(value, ToHotkeyControl(*key));
    EXPECT_EQ(FromHotkeyControl(value), *key);
  }
}

}  // namespace
}  // namespace marlovex
