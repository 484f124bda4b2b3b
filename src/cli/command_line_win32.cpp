#include <windows.h>

#include "cli/command_line.h"
// shellapi.h uses the types windows.h declares, so it comes second.
#include <shellapi.h>

#include "win32/handles_win32.h"
#include "win32/wide_text_win32.h"

namespace marlovex::cli {

std::vector<std::string> Utf8Arguments(int, char**) {
  // What is written to a console is UTF-8 from here on; to a file or pipe
  // the bytes go unchanged either way.
  SetConsoleOutputCP(CP_UTF8);
  int count = 0;
  // CommandLineToArgvW splits by the same rules as the C runtime does for
  // argv; its array is one LocalAlloc block.
  const win32::UniqueArgv wide(CommandLineToArgvW(GetCommandLineW(), &count));
  std::vector<std::string> args;
  if (!wide) return args;
  for (int i = 1; i < count; ++i) args.push_back(win32::Utf8(wide.Get()[i]));
  return args;
}

}  // namespace marlovex::cli
