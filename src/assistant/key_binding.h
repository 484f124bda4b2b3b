// The assistant's keys: which key (a virtual-key code and modifiers, as
// RegisterHotKey takes them) starts each of its four actions, their names as
// the player reads them, and the rule that no two actions share a key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marlovex {

// The MOD_* bits of RegisterHotKey's fsModifiers.
inline constexpr std::uint32_t kModifierAlt = 0x1;
inline constexpr std::uint32_t kModifierControl = 0x2;
inline constexpr std::uint32_t kModifierShift = 0x4;
inline constexpr std::uint32_t kModifierWin = 0x8;
inline constexpr std::uint32_t kModifierMask =
    kModifierAlt | kModifierControl | kModifierShift | kModifierWin;

struct KeyChord {
  std::uint32_t virtual_key = 0;
  std::uint32_t modifiers = 0;  // kModifier* bits

  friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

// Whether the chord can be a hotkey: a key this file names, only modifier
// bits among the modifiers. F12 never is: RegisterHotKey's documentation
// reserves it for the debugger at all times.
bool IsBindable(KeyChord key);

// "F1", "Home", "Ctrl+Shift+F5", "Alt+A", "Num0": modifiers in the order
// Ctrl, Alt, Shift, Win, then the key. A key without a name reads as its
// code in hex ("0xE7"), so a status never shows an empty name.
std::u16string KeyName(KeyChord key);

// The inverse of KeyName for bindable keys, as a settings file spells them:
// names and modifiers in any case, modifiers in any order, spaces around
// the '+' allowed ("ctrl + f5"); "Control" for "Ctrl". Nothing for anything
// else (an unknown name, a modifier twice or alone, a non-ASCII byte).
std::optional<KeyChord> ParseKeyName(std::string_view text);

// The same names in ASCII, as the settings file stores them.
std::string KeyNameAscii(KeyChord key);

// What the common controls' hotkey control (HKM_GETHOTKEY) returns: the
// virtual key in the low byte and HOTKEYF_* flags in the high byte, whose
// bits differ from MOD_* (Shift 1, Control 2, Alt 4, Ext 8). Ext marks a
// key of the cursor block (Home, End, Insert, Delete, Page Up/Down, the
// arrows) against the keypad key of the same code; both are the same hotkey.
KeyChord FromHotkeyControl(std::uint16_t value);
// The value HKM_SETHOTKEY takes for `key`, Ext set for the cursor block so
// that the control shows "Home", not "Num 7" (Wine 8's control ignores the
// flag in naming the key and shows "KP_Home").
std::uint16_t ToHotkeyControl(KeyChord key);

enum class KeyAction {
  kReadBoard,  // Home: read the board
  kOnePair,    // F1: remove one pair
  kAll,        // F2: remove every pair (the auto-run)
  kHint,       // F3: show the next pair
};
inline constexpr std::size_t kKeyActionCount = 4;
inline constexpr std::array<KeyAction, kKeyActionCount> kKeyActions = {
    KeyAction::kReadBoard, KeyAction::kOnePair, KeyAction::kAll, KeyAction::kHint};

// The action's name in the player's words ("读取棋盘", "消一对", ...).
std::u16string_view ActionName(KeyAction action);

struct KeyBindings {
  // Indexed by KeyAction; the defaults are today's bare keys.
  std::array<KeyChord, kKeyActionCount> keys = {KeyChord{0x24, 0}, KeyChord{0x70, 0},
                                                KeyChord{0x71, 0}, KeyChord{0x72, 0}};

  KeyChord& operator[](KeyAction action) { return keys[static_cast<std::size_t>(action)]; }
  const KeyChord& operator[](KeyAction action) const {
    return keys[static_cast<std::size_t>(action)];
  }
  friend bool operator==(const KeyBindings&, const KeyBindings&) = default;
};

// Two actions given the same key: `first` comes before `second` in
// kKeyActions.
struct KeyConflict {
  KeyAction first;
  KeyAction second;
  friend bool operator==(const KeyConflict&, const KeyConflict&) = default;
};

// The first pair of actions sharing a key, in action order; nothing when
// every key is different. A key bound twice would reach only one of its
// actions, and which one would depend on the order they were registered.
std::optional<KeyConflict> FindConflict(const KeyBindings& bindings);

// For the key dialog: "F1 已用于消一对" when `key` is given to `action` but
// another action holds it already; empty when it may be given.
std::u16string ConflictText(const KeyBindings& bindings, KeyAction action, KeyChord key);

}  // namespace marlovex
