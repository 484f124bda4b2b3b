// The tool's arguments as UTF-8, whatever the platform hands a program. File
// names go on to the file reader, which opens them as UTF-8, and into
// messages, which the tool writes as UTF-8.
#pragma once

#include <string>
#include <vector>

namespace marlovex::cli {

// The arguments after the program's name. On Windows `argv` is in the ANSI
// code page and loses every character outside it, so the UTF-16 command
// line is read instead, and the console is told to show UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace marlovex::cli
