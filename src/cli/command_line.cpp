#include "cli/command_line.h"

namespace marlovex::cli {

// POSIX systems pass arguments as the bytes they were given, UTF-8 in any
// locale the tool is meant for.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

}  // namespace marlovex::cli
