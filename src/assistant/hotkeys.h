// What the main window's keys are known by: the identifier each held key's
// WM_HOTKEY carries, and the box shown when keys cannot be had.
#pragma once

#include <cstdint>
#include <string_view>

namespace marlovex {

inline constexpr std::u16string_view kHotkeyFailureText = u"注册热键失败,请联系管理员!";
inline constexpr std::u16string_view kHotkeyFailureCaption = u"信息：";

// As handed out by the registration; 0 means not held.
struct HotkeyIds {
  std::int32_t f1 = 0;
  std::int32_t f2 = 0;
  std::int32_t home = 0;
  std::int32_t f3 = 0;
};

}  // namespace marlovex
