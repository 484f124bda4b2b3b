// The game's two files on disk: the log named on the command line, appended
// to line by line, and beside it PATH.status, replaced whole on each update
// so a reader never sees half of it. Both go straight to the operating
// system on every write (no buffering in the process), so another program
// can read them at any moment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "win32/handles_win32.h"

namespace marlovex::practice {

class GameLogFiles {
 public:
  // No files: every write does nothing.
  GameLogFiles() = default;

  // Creates the log at path, emptying an old one. On failure returns false
  // and says why in error.
  bool Open(const std::wstring& path, std::wstring& error);

  void Append(std::string_view text);

  // Returns false when the status could not be replaced (for instance a
  // reader on Windows holds it open without FILE_SHARE_DELETE); the caller
  // tries again at the next update.
  bool WriteStatus(std::string_view text);

 private:
  win32::UniqueFile log_;
  std::wstring status_path_;
  std::wstring status_temp_path_;
};

// Milliseconds since 1970-01-01 UTC, the clock the log's times use.
std::int64_t NowMillis();

}  // namespace marlovex::practice
