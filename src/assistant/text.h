// Small pieces of the user-visible text, decided in one place.
#pragma once

#include <string>

namespace marlovex {

// A whole number in decimal, as UTF-16 text.
inline std::u16string DecimalText(long long value) {
  std::u16string out;
  for (const char c : std::to_string(value)) out.push_back(static_cast<char16_t>(c));
  return out;
}

}  // namespace marlovex
