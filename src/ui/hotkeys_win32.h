// The hotkey registration facility of the Windows program: RegisterHotKey
// for one window, identifiers handed out consecutively from 33001, and the
// system-modal message box shown when a key is taken.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "assistant/hotkeys.h"
#include "win32/handles_win32.h"

namespace marlovex::win32 {

class Win32HotkeyRegistrar final : public HotkeyRegistrar {
 public:
  // Identifiers 0x0000..0xBFFF are the range RegisterHotKey reserves for
  // applications; 33001 and up lie inside it.
  static constexpr std::int32_t kFirstId = 33001;

  // WM_HOTKEY for every key registered here goes to `window`.
  explicit Win32HotkeyRegistrar(HWND window) : window_(window) {}

  // Every key registered here is unregistered when the registrar goes.
  ~Win32HotkeyRegistrar() override { ReleaseAll(); }
  Win32HotkeyRegistrar(const Win32HotkeyRegistrar&) = delete;
  Win32HotkeyRegistrar& operator=(const Win32HotkeyRegistrar&) = delete;

  std::int32_t Register(std::uint32_t virtual_key) override;
  void ShowRegistrationFailure() override;

  // Unregisters in the reverse order of registration.
  void ReleaseAll();

 private:
  HWND window_;
  std::int32_t next_id_ = kFirstId;
  std::vector<RegisteredHotkey> registered_;
};

}  // namespace marlovex::win32
