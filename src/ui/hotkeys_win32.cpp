#include "ui/hotkeys_win32.h"

#include <utility>

#include "win32/wide_text_win32.h"

namespace marlovex::win32 {

std::int32_t Win32HotkeyRegistrar::Register(std::uint32_t virtual_key) {
  const std::int32_t id = next_id_++;
  // No modifiers: the bare key is the hotkey. RegisterHotKey fails (and we
  // answer 0) when another window already holds the same key.
  RegisteredHotkey hotkey = RegisteredHotkey::Register(window_, id, 0, virtual_key);
  if (!hotkey) return 0;
  registered_.push_back(std::move(hotkey));
  return id;
}

void Win32HotkeyRegistrar::ShowRegistrationFailure() {
  // No owner window and MB_SYSTEMMODAL: the box stays on top of every
  // window, so the user sees it even while the game has the foreground.
  MessageBoxW(nullptr, Wide(kHotkeyFailureText).c_str(), Wide(kHotkeyFailureCaption).c_str(),
              MB_OK | MB_SYSTEMMODAL);
}

void Win32HotkeyRegistrar::ReleaseAll() {
  while (!registered_.empty()) registered_.pop_back();
}

}  // namespace marlovex::win32
