// A value as the practice game's messages quote it: 'like this'.
#pragma once

#include <string>
#include <string_view>

namespace marlovex::practice {

// Built by appending: GCC 12 warns falsely (-Wrestrict) about "'" + s + "'".
inline std::string Quoted(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '\'';
  out += s;
  out += '\'';
  return out;
}

}  // namespace marlovex::practice
