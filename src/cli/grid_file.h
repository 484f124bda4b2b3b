// Boards written as text: 11 lines of 19 non-negative tile types separated by
// white space. A '#' starts a comment that runs to the end of its line;
// lines with nothing else are skipped, as are empty ones. A UTF-8
// byte-order mark at the start is skipped. Input comes from the user, so
// every fault is reported with the file name and line, and nothing about it
// is trusted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"

namespace marlovex::cli {

struct GridRead {
  std::optional<Board> board;  // set on success
  std::string error;           // "NAME:LINE: what was wrong", or "NAME: ..." for whole-file faults
};

// `name` is how the text is called in error messages.
GridRead ParseGrid(std::string_view text, std::string_view name);

// Reads and parses a grid file; missing, unreadable or oversized files are
// reported the same way as malformed ones.
GridRead ReadGridFile(const std::string& path);

}  // namespace marlovex::cli
