// The common controls' hotkey control as the settings window fills and
// reads it: each key handed over with ToHotkeyControl comes back from the
// control as that value and that key, the cursor block's extended flag
// included, so a key the player did not touch is saved as it was. Wine 8's
// control draws the cursor block under its keypad names ("KP_Home")
// whatever the flag; what the settings window reads back is held to the
// table below.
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

// A key by its name, and the value the control holds for it: the virtual
// key in the low byte, HOTKEYF_* in the high one.
struct ControlCase {
  const char* name;
  WORD value;
};

constexpr BYTE kCtrl = HOTKEYF_CONTROL;
constexpr BYTE kAlt = HOTKEYF_ALT;
constexpr BYTE kShift = HOTKEYF_SHIFT;
constexpr BYTE kExt = HOTKEYF_EXT;

constexpr ControlCase kControlCases[] = {
    // Each key of the cursor block carries the extended flag, alone and
    // beside each modifier's bit.
    {"Home", MAKEWORD(VK_HOME, kExt)},
    {"End", MAKEWORD(VK_END, kExt)},
    {"Insert", MAKEWORD(VK_INSERT, kExt)},
    {"Delete", MAKEWORD(VK_DELETE, kExt)},
    {"PageUp", MAKEWORD(VK_PRIOR, kExt)},
    {"PageDown", MAKEWORD(VK_NEXT, kExt)},
    {"Left", MAKEWORD(VK_LEFT, kExt)},
    {"Up", MAKEWORD(VK_UP, kExt)},
    {"Right", MAKEWORD(VK_RIGHT, kExt)},
    {"Down", MAKEWORD(VK_DOWN, kExt)},
    {"Ctrl+Home", MAKEWORD(VK_HOME, kCtrl | kExt)},
    {"Shift+End", MAKEWORD(VK_END, kShift | kExt)},
    {"Alt+PageUp", MAKEWORD(VK_PRIOR, kAlt | kExt)},
    {"Ctrl+Alt+Insert", MAKEWORD(VK_INSERT, kCtrl | kAlt | kExt)},
    {"Ctrl+Shift+Delete", MAKEWORD(VK_DELETE, kCtrl | kShift | kExt)},
    {"Alt+Shift+Left", MAKEWORD(VK_LEFT, kAlt | kShift | kExt)},
    {"Ctrl+Alt+Shift+Down", MAKEWORD(VK_DOWN, kCtrl | kAlt | kShift | kExt)},
    {"Shift+PageDown", MAKEWORD(VK_NEXT, kShift | kExt)},
    {"Ctrl+Up", MAKEWORD(VK_UP, kCtrl | kExt)},
    {"Alt+Right", MAKEWORD(VK_RIGHT, kAlt | kExt)},
    // The keypad key sharing Home's code, and keys outside the block,
    // without it.
    {"Num7", MAKEWORD(VK_NUMPAD7, 0)},
    {"F2", MAKEWORD(VK_F2, 0)},
    {"Ctrl+Shift+A", MAKEWORD('A', kCtrl | kShift)},
};

TEST(HotkeyControlTest, EachKeyComesBackAsItWasGiven) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_HOTKEY_CLASS};
  ASSERT_TRUE(InitCommonControlsEx(&controls));
  testing::TestWindow parent;
  ASSERT_NE(parent.Handle(), nullptr);
  const win32::UniqueWindow control(CreateWindowExW(0, HOTKEY_CLASSW, L"", WS_CHILD, 0, 0, 100, 20,
                                                    parent.Handle(), nullptr,
                                                    GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(control);
  for (const ControlCase& c : kControlCases) {
    SCOPED_TRACE(c.name);
    const std::optional<KeyChord> key = ParseKeyName(c.name);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(ToHotkeyControl(*key), c.value);
    SendMessageW(control.Get(), HKM_SETHOTKEY, ToHotkeyControl(*key), 0);
    const auto value = static_cast<std::uint16_t>(SendMessageW(control.Get(), HKM_GETHOTKEY, 0, 0));
    EXPECT_EQ(value, ToHotkeyControl(*key));
    // The key the settings window takes from the control: the same code and
    // modifiers, named as the instructions and the status name it.
    EXPECT_EQ(FromHotkeyControl(value), *key);
    EXPECT_EQ(KeyNameAscii(FromHotkeyControl(value)), c.name);
  }
}

}  // namespace
}  // namespace marlovex
