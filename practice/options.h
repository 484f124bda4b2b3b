// The practice game's command line:
//   practice-game --seed N --layout full|sparse|stuck|tricky --log PATH [--x X --y Y]
//   practice-game --seed N --layout KIND --print-layout
//   practice-game --help | --version
// Every option may be left out: seed 1, layout full, no log, window at
// (400, 160). Arguments arrive as UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board_view.h"
#include "layout.h"

namespace marlovex::practice {

struct Options {
  std::uint64_t seed = 1;
  LayoutKind layout = LayoutKind::kFull;
  std::string log_path;  // empty: no log
  int x = 400;           // the window's top-left corner on the screen
  int y = 160;
  SelectionFrame selection_frame = SelectionFrame::kOutside;  // --frame outside|inside
  bool print_layout = false;                                  // print the board and exit, no window
  bool help = false;
  bool version = false;  // print the version and exit
};

// The options, or one line saying what was wrong.
using ParsedOptions = std::variant<Options, std::string>;

// args: the arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

std::string_view Usage();

}  // namespace marlovex::practice
