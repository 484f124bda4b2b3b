// The keys' registration facility of the Windows program: RegisterHotKey
// with modifiers for one window, identifiers handed out from 33001, and the
// system-modal box shown when keys are taken.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "assistant/key_registration.h"
#include "win32/handles_win32.h"

namespace marlovex::win32 {

class Win32KeyRegistrar final : public KeyRegistrar {
 public:
  // Identifiers 0x0000..0xBFFF are the range RegisterHotKey leaves to
  // applications; 33001 and up lie inside it. Each registration takes a
  // new one, so a WM_HOTKEY of a key given back and taken again is never
  // mistaken for another action's.
  static constexpr std::int32_t kFirstId = 33001;
  static constexpr std::int32_t kLastId = 0xBFFF;

  // WM_HOTKEY for every key registered here goes to `window`.
  explicit Win32KeyRegistrar(HWND window) : window_(window) {}

  std::int32_t Register(KeyChord key) override;
  void Unregister(std::int32_t id) override;
  void ShowRegistrationFailure() override;

 private:
  HWND window_;
  std::int32_t next_id_ = kFirstId;
  // Every key registered here is unregistered when the registrar goes.
  std::vector<RegisteredHotkey> registered_;
};

}  // namespace marlovex::win32
