// The system-wide hotkeys and their registration. Keys are registered
// in a fixed order; the first failure is shown to the user once and stops
// the rest, while keys registered before it keep working.
#pragma once

#include <cstdint>
#include <string_view>

namespace marlovex {

// Virtual-key codes, no modifiers.
inline constexpr std::uint32_t kVirtualKeyF1 = 0x70;
inline constexpr std::uint32_t kVirtualKeyF2 = 0x71;
inline constexpr std::uint32_t kVirtualKeyHome = 0x24;
inline constexpr std::uint32_t kVirtualKeyF3 = 0x72;

inline constexpr std::u16string_view kHotkeyFailureText = u"注册热键失败,请联系管理员!";
inline constexpr std::u16string_view kHotkeyFailureCaption = u"信息：";

// As handed out by the registration; 0 means not registered.
struct HotkeyIds {
  std::int32_t f1 = 0;
  std::int32_t f2 = 0;
  std::int32_t home = 0;
  std::int32_t f3 = 0;
};

class HotkeyRegistrar {
 public:
  virtual ~HotkeyRegistrar() = default;
  // Registers the key system-wide; returns a non-zero identifier distinct
  // from the others, or 0 on failure.
  virtual std::int32_t Register(std::uint32_t virtual_key) = 0;
  // The message box telling the user registration failed.
  virtual void ShowRegistrationFailure() = 0;
};

// F1, F2, Home, F3 in that order, stopping at the first failure. F3 came
// last, so a program that holds it costs none of the other three.
HotkeyIds RegisterHotkeys(HotkeyRegistrar& registrar);

}  // namespace marlovex
