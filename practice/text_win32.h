// UTF-8 <-> UTF-16 at the edge between the portable code (UTF-8 strings) and
// the W functions.
#pragma once

#include <string>
#include <string_view>

namespace marlovex::practice {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

}  // namespace marlovex::practice
