#include "assistant/key_binding.h"

#include <gtest/gtest.h>

#include <string>

namespace marlovex {
namespace {

constexpr std::uint32_t kCtrl = kModifierControl;
constexpr std::uint32_t kAlt = kModifierAlt;
constexpr std::uint32_t kShift = kModifierShift;
constexpr std::uint32_t kWin = kModifierWin;

TEST(KeyNameTest, NamesKeysWithTheirModifiersInAFixedOrder) {
  struct Case {
    KeyChord key;
    std::u16string name;
  };
  const Case cases[] = {
      {{0x24, 0}, u"Home"},
      {{0x70, 0}, u"F1"},
      {{0x87, 0}, u"F24"},
      {{0x74, kShift | kCtrl}, u"Ctrl+Shift+F5"},
      {{'A', kAlt}, u"Alt+A"},
      {{'7', kWin | kAlt | kShift | kCtrl}, u"Ctrl+Alt+Shift+Win+7"},
      {{0x60, 0}, u"Num0"},
      {{0x6B, kCtrl}, u"Ctrl+Num+"},
      {{0xDC, 0}, u"\\"},
      // No name: its code, never an empty text.
      {{0xE7, kCtrl}, u"Ctrl+0xE7"},
      {{0x05, 0}, u"0x05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    EXPECT_EQ(KeyName(c.key), c.name);
  }
}

TEST(ParseKeyNameTest, ReadsWhatKeyNameWritesForEveryBindableKey) {
  for (std::uint32_t virtual_key = 0; virtual_key <= 0xFF; ++virtual_key) {
    for (std::uint32_t modifiers = 0; modifiers <= kModifierMask; ++modifiers) {
      const KeyChord key{virtual_key, modifiers};
      if (!IsBindable(key)) continue;
      SCOPED_TRACE(KeyNameAscii(key));
      EXPECT_EQ(ParseKeyName(KeyNameAscii(key)), key);
    }
  }
}

TEST(ParseKeyNameTest, AcceptsTheSpellingsPeopleTypeAndRefusesTheRest) {
  struct Case {
    std::string text;
    std::optional<KeyChord> key;
  };
  const Case cases[] = {
      {"f1", KeyChord{0x70, 0}},
      {"  ctrl + shift+f5 ", KeyChord{0x74, kCtrl | kShift}},
      {"Shift+Control+a", KeyChord{'A', kCtrl | kShift}},
      {"Num+", KeyChord{0x6B, 0}},
      {"Alt+Num+", KeyChord{0x6B, kAlt}},
      {"HOME", KeyChord{0x24, 0}},
      {"", std::nullopt},
      {"Ctrl", std::nullopt},
      {"Ctrl+", std::nullopt},
      {"Ctrl+Ctrl+F1", std::nullopt},
      {"F25", std::nullopt},
      {"Hyper+F1", std::nullopt},
      {"F1+Ctrl", std::nullopt},
      {"0x70", std::nullopt},
      // RegisterHotKey's documentation reserves F12 for the debugger.
      {"F12", std::nullopt},
      {"Ctrl+F12", std::nullopt},
      {"\xE8\xAF\xBB", std::nullopt},
      {std::string("F1\0", 3), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseKeyName(c.text), c.key);
  }
}

TEST(KeyChordTest, HotkeyControlFlagsMapToTheRegisterHotKeyBits) {
  // HOTKEYF_SHIFT 1, HOTKEYF_CONTROL 2, HOTKEYF_ALT 4 in the high byte.
  EXPECT_EQ(FromHotkeyControl(0x0174), (KeyChord{0x74, kShift}));
  EXPECT_EQ(FromHotkeyControl(0x0241), (KeyChord{'A', kCtrl}));
  EXPECT_EQ(FromHotkeyControl(0x0470), (KeyChord{0x70, kAlt}));
  EXPECT_EQ(FromHotkeyControl(0x0770), (KeyChord{0x70, kAlt | kCtrl | kShift}));
  EXPECT_EQ(ToHotkeyControl(KeyChord{0x74, kCtrl | kShift}), 0x0374);
  // The control has no Win flag; it is dropped rather than misread.
  EXPECT_EQ(ToHotkeyControl(KeyChord{0x70, kWin}), 0x0070);
}

// The cursor block goes to the control with HOTKEYF_EXT (8), or the control
// names it as the keypad key of the same code; the keypad's own keys and
// every other key go without. Read back, with or without the flag, each is
// the key it was.
TEST(KeyChordTest, CursorBlockKeysGoToTheHotkeyControlAsExtended) {
  struct Case {
    const char* key;
    std::uint16_t value;
  };
  const Case cases[] = {
      {"Home", 0x0824},   {"End", 0x0823},       {"Insert", 0x082D},
      {"Delete", 0x082E}, {"PageUp", 0x0821},    {"PageDown", 0x0822},
      {"Left", 0x0825},   {"Up", 0x0826},        {"Right", 0x0827},
      {"Down", 0x0828},   {"Ctrl+Home", 0x0A24}, {"Alt+Shift+Left", 0x0D25},
      {"Num7", 0x0067},   {"Num0", 0x0060},      {"Num.", 0x006E},
      {"F2", 0x0071},     {"Ctrl+A", 0x0241},    {"PrintScreen", 0x002C},
      {"Enter", 0x000D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::optional<KeyChord> key = ParseKeyName(c.key);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(ToHotkeyControl(*key), c.value);
    EXPECT_EQ(FromHotkeyControl(c.value), *key);
    EXPECT_EQ(FromHotkeyControl(static_cast<std::uint16_t>(c.value & ~0x0800)), *key)
        << "the keypad key of the same code is the same hotkey";
  }
}

TEST(FindConflictTest, TheDefaultsAreFreeAndAnyKeyTwiceIsCaught) {
  EXPECT_EQ(FindConflict(KeyBindings{}), std::nullopt);

  KeyBindings same_key;
  same_key[KeyAction::kHint] = same_key[KeyAction::kOnePair];
  EXPECT_EQ(FindConflict(same_key), (KeyConflict{KeyAction::kOnePair, KeyAction::kHint}));

  KeyBindings modifiers_differ;
  modifiers_differ[KeyAction::kHint] = {0x70, kCtrl};
  EXPECT_EQ(FindConflict(modifiers_differ), std::nullopt);
}

TEST(ConflictTextTest, NamesTheActionHoldingTheKey) {
  const KeyBindings bindings;
  EXPECT_EQ(ConflictText(bindings, KeyAction::kHint, {0x70, 0}), u"F1 已用于消一对");
  // Keeping its own key, or taking a free one, is no conflict.
  EXPECT_EQ(ConflictText(bindings, KeyAction::kHint, {0x72, 0}), u"");
  EXPECT_EQ(ConflictText(bindings, KeyAction::kHint, {0x70, kCtrl}), u"");
}

}  // namespace
}  // namespace marlovex
