// Boards read from window pictures saved as BMP files. Files come from the
// user: a missing or unreadable file, or one the image loader refuses, is an
// error naming the file, never a silently blank board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/board.h"

namespace marlovex::cli {

// An 800 x 600 snapshot is 1,440,054 bytes; this leaves room for any screen.
inline constexpr std::size_t kSnapshotFileLimit = std::size_t{64} << 20;

// Reads a snapshot file and checks that it is a picture the loader accepts;
// returns that picture as the loader holds it (a BMP file of the same
// pixels, which recognition then takes over without copying), or on failure
// nothing, with `error` set to "PATH: reason".
std::optional<std::string> ReadSnapshotFile(const std::string& path, std::string& error);

struct BoardsRead {
  std::vector<Board> boards;  // one per file, in order, when all were read
  std::string error;          // "PATH: reason" for the first file that failed
};

// Recognises the board in each file as successive Home presses of one run of
// the assistant: the blank template found in one picture stays for the next.
BoardsRead RecogniseSnapshotFiles(const std::vector<std::string>& paths);

}  // namespace marlovex::cli
