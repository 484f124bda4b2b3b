/*
 * Each conversion calls Windows twice: first with no buffer, to learn the length, then to fill a
 * string of exactly that size.
 */
#include "text_win32.h"

#include <windows.h>

namespace marlovex::practice {

std::string ToUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  // Passing the length means the view needs no terminator and n counts none: L"é" gives 2.
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
  return out;
}

std::wstring FromUtf8(std::string_view text) {
  if (text.empty()) return {};
  // With no flags set, malformed UTF-8 becomes U+FFFD instead of failing the call.
  const int n =
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (n <= 0) return {};
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

}  // namespace marlovex::practice
