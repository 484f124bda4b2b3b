#include "ui/key_registrar_win32.h"

#include <algorithm>
#include <utility>

#include "assistant/hotkeys.h"
#include "win32/wide_text_win32.h"

namespace marlovex::win32 {

std::int32_t Win32KeyRegistrar::Register(KeyChord key) {
  if (!IsBindable(key)) return 0;
  // Hours of moving between the game and other windows take a new
  // identifier each time; after the last, start again (every key of ours
  // with an early identifier was given back long before).
  if (next_id_ > kLastId) next_id_ = kFirstId;
  const std::int32_t id = next_id_++;
  // RegisterHotKey fails, and we answer 0, when another window already
  // holds the same key with the same modifiers.
  RegisteredHotkey hotkey = RegisteredHotkey::Register(window_, id, key.modifiers, key.virtual_key);
  if (!hotkey) return 0;
  registered_.push_back(std::move(hotkey));
  return id;
}

void Win32KeyRegistrar::Unregister(std::int32_t id) {
  std::erase_if(registered_, [id](const RegisteredHotkey& hotkey) { return hotkey.Id() == id; });
}

void Win32KeyRegistrar::ShowRegistrationFailure() {
  // No owner window and MB_SYSTEMMODAL: the box stays on top of every
  // window, so the player sees it even while the game has the foreground.
  MessageBoxW(nullptr, Wide(kHotkeyFailureText).c_str(), Wide(kHotkeyFailureCaption).c_str(),
              MB_OK | MB_SYSTEMMODAL);
}

}  // namespace marlovex::win32
