// The portable code keeps text as UTF-16 in char16_t; the W functions take
// the same UTF-16 units as wchar_t, which mingw-w64 and MSVC both make a
// 16-bit type on Windows, so converting is a plain copy of the units.
#pragma once

#include <string>
#include <string_view>

namespace marlovex::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the W functions take UTF-16 units");

inline std::wstring Wide(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

inline std::u16string Utf16(std::wstring_view text) {
  return std::u16string(text.begin(), text.end());
}

}  // namespace marlovex::win32
