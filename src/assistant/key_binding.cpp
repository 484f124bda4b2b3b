#include "assistant/key_binding.h"

#include <algorithm>
#include <iterator>

namespace marlovex {
namespace {

struct NamedKey {
  std::uint32_t virtual_key;
  std::string_view name;
};

// Names for the keys a player would bind, in US-keyboard spelling; the
// punctuation keys (VK_OEM_*) are named by what they show on that layout.
constexpr NamedKey kNamedKeys[] = {
    {0x08, "Backspace"}, {0x09, "Tab"},   {0x0D, "Enter"},       {0x13, "Pause"},
    {0x1B, "Esc"},       {0x20, "Space"}, {0x21, "PageUp"},      {0x22, "PageDown"},
    {0x23, "End"},       {0x24, "Home"},  {0x25, "Left"},        {0x26, "Up"},
    {0x27, "Right"},     {0x28, "Down"},  {0x2C, "PrintScreen"}, {0x2D, "Insert"},
    {0x2E, "Delete"},    {0x6A, "Num*"},  {0x6B, "Num+"},        {0x6D, "Num-"},
    {0x6E, "Num."},      {0x6F, "Num/"},  {0x91, "ScrollLock"},  {0xBA, ";"},
    {0xBB, "="},         {0xBC, ","},     {0xBD, "-"},           {0xBE, "."},
    {0xBF, "/"},         {0xC0, "`"},     {0xDB, "["},           {0xDC, "\\"},
    {0xDD, "]"},         {0xDE, "'"},
};

constexpr std::uint32_t kVirtualKeyF1 = 0x70;
constexpr std::uint32_t kVirtualKeyF12 = 0x7B;
constexpr std::uint32_t kVirtualKeyF24 = 0x87;
constexpr std::uint32_t kVirtualKeyNum0 = 0x60;

struct NamedModifier {
  std::uint32_t bit;
  std::string_view name;
};
// In the order names list them.
constexpr NamedModifier kNamedModifiers[] = {
    {kModifierControl, "Ctrl"},
    {kModifierAlt, "Alt"},
    {kModifierShift, "Shift"},
    {kModifierWin, "Win"},
};

// The key's own name, without modifiers; empty when it has none.
std::string BareKeyName(std::uint32_t virtual_key) {
  if ((virtual_key >= '0' && virtual_key <= '9') || (virtual_key >= 'A' && virtual_key <= 'Z')) {
    return std::string(1, static_cast<char>(virtual_key));
  }
  if (virtual_key >= kVirtualKeyNum0 && virtual_key <= kVirtualKeyNum0 + 9) {
    // Appended rather than "Num" + ...: GCC 12 warns falsely (-Wrestrict)
    // on operator+ of a literal and a temporary string.
    std::string name = "Num";
    name += std::to_string(virtual_key - kVirtualKeyNum0);
    return name;
  }
  if (virtual_key >= kVirtualKeyF1 && virtual_key <= kVirtualKeyF24) {
    std::string name = "F";
    name += std::to_string(virtual_key - kVirtualKeyF1 + 1);
    return name;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (key.virtual_key == virtual_key) return std::string(key.name);
  }
  return {};
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The virtual key a bare name stands for, in any case.
std::optional<std::uint32_t> KeyByName(std::string_view name) {
  // Every key that has a name is one of these codes; asking each for its
  // name keeps one table for both directions.
  for (std::uint32_t virtual_key = 1; virtual_key < 0xFF; ++virtual_key) {
    const std::string known = BareKeyName(virtual_key);
    if (!known.empty() && EqualsIgnoringCase(known, name)) return virtual_key;
  }
  return std::nullopt;
}

// HOTKEYF_SHIFT, HOTKEYF_CONTROL, HOTKEYF_ALT and HOTKEYF_EXT (commctrl.h).
constexpr std::uint32_t kHotkeyControlShift = 0x1;
constexpr std::uint32_t kHotkeyControlControl = 0x2;
constexpr std::uint32_t kHotkeyControlAlt = 0x4;
constexpr std::uint32_t kHotkeyControlExtended = 0x8;

// The keys of the cursor block, which share their codes with the keypad's
// 7, 1, 0, '.', 9, 3, 4, 8, 6 and 2 with Num Lock off. Without
// HOTKEYF_EXT the hotkey control names them as those keypad keys ("Num 7"
// for Home); with it, as the keys the player pressed. A hotkey on the code
// fires for either key, so reading the control back ignores the flag.
constexpr std::uint32_t kCursorBlockKeys[] = {0x21, 0x22, 0x23, 0x24, 0x25,
                                              0x26, 0x27, 0x28, 0x2D, 0x2E};

bool InCursorBlock(std::uint32_t virtual_key) {
  return std::find(std::begin(kCursorBlockKeys), std::end(kCursorBlockKeys), virtual_key) !=
         std::end(kCursorBlockKeys);
}

}  // namespace

bool IsBindable(KeyChord key) {
  return (key.modifiers & ~kModifierMask) == 0 && key.virtual_key != kVirtualKeyF12 &&
         !BareKeyName(key.virtual_key).empty();
}

std::string KeyNameAscii(KeyChord key) {
  std::string name;
  for (const NamedModifier& modifier : kNamedModifiers) {
    if ((key.modifiers & modifier.bit) != 0) {
      name += modifier.name;
      name += '+';
    }
  }
  std::string bare = BareKeyName(key.virtual_key);
  if (bare.empty()) {
    constexpr char kHex[] = "0123456789ABCDEF";
    bare = "0x";
    bare += kHex[(key.virtual_key >> 4) & 0xF];
    bare += kHex[key.virtual_key & 0xF];
  }
  return name + bare;
}

std::u16string KeyName(KeyChord key) {
  const std::string ascii = KeyNameAscii(key);
  return std::u16string(ascii.begin(), ascii.end());
}

std::optional<KeyChord> ParseKeyName(std::string_view text) {
  KeyChord key;
  text = TrimSpaces(text);
  // Peels "Modifier +" off the front for as long as one is there, so that a
  // key whose name holds a '+' ("Num+") is still read whole.
  for (bool peeled = true; peeled;) {
    peeled = false;
    for (const NamedModifier& modifier : kNamedModifiers) {
      for (std::string_view name :
           {modifier.name,
            modifier.bit == kModifierControl ? std::string_view("Control") : modifier.name}) {
        if (text.size() <= name.size() || !EqualsIgnoringCase(text.substr(0, name.size()), name)) {
          continue;
        }
        const std::string_view rest = TrimSpaces(text.substr(name.size()));
        if (rest.empty() || rest.front() != '+') continue;
        if ((key.modifiers & modifier.bit) != 0) return std::nullopt;
        key.modifiers |= modifier.bit;
        text = TrimSpaces(rest.substr(1));
        peeled = true;
        break;
      }
      if (peeled) break;
    }
  }
  const std::optional<std::uint32_t> virtual_key = KeyByName(text);
  if (!virtual_key) return std::nullopt;
  key.virtual_key = *virtual_key;
  if (!IsBindable(key)) return std::nullopt;
  return key;
}

KeyChord FromHotkeyControl(std::uint16_t value) {
  const std::uint32_t flags = static_cast<std::uint32_t>(value >> 8);
  KeyChord key{static_cast<std::uint32_t>(value & 0xFF), 0};
  if ((flags & kHotkeyControlShift) != 0) key.modifiers |= kModifierShift;
  if ((flags & kHotkeyControlControl) != 0) key.modifiers |= kModifierControl;
  if ((flags & kHotkeyControlAlt) != 0) key.modifiers |= kModifierAlt;
  return key;
}

std::uint16_t ToHotkeyControl(KeyChord key) {
  std::uint32_t flags = 0;
  if ((key.modifiers & kModifierShift) != 0) flags |= kHotkeyControlShift;
  if ((key.modifiers & kModifierControl) != 0) flags |= kHotkeyControlControl;
  if ((key.modifiers & kModifierAlt) != 0) flags |= kHotkeyControlAlt;
  if (InCursorBlock(key.virtual_key)) flags |= kHotkeyControlExtended;
  return static_cast<std::uint16_t>((flags << 8) | (key.virtual_key & 0xFF));
}

std::u16string_view ActionName(KeyAction action) {
  switch (action) {
    case KeyAction::kReadBoard:
      return u"读取棋盘";
    case KeyAction::kOnePair:
      return u"消一对";
    case KeyAction::kAll:
      return u"全部消除";
    case KeyAction::kHint:
      return u"提示";
  }
  return u"";
}

std::optional<KeyConflict> FindConflict(const KeyBindings& bindings) {
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    for (std::size_t j = i + 1; j < kKeyActionCount; ++j) {
      if (bindings.keys[i] == bindings.keys[j]) return KeyConflict{kKeyActions[i], kKeyActions[j]};
    }
  }
  return std::nullopt;
}

std::u16string ConflictText(const KeyBindings& bindings, KeyAction action, KeyChord key) {
  for (const KeyAction other : kKeyActions) {
    if (other != action && bindings[other] == key) {
      return KeyName(key) + u" 已用于" + std::u16string(ActionName(other));
    }
  }
  return {};
}

}  // namespace marlovex
