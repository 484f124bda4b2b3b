// The run log on disk: marlovex.log beside the settings file (so in the
// same folder the settings rules chose), and marlovex.log.1, the file it
// rolled over from. What goes in them, and when a file is full, is decided
// by assistant/run_log.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "assistant/run_log.h"

namespace marlovex::win32 {

inline constexpr std::wstring_view kLogFileName = L"marlovex.log";
inline constexpr std::wstring_view kOlderLogSuffix = L".1";

// The log's path for the settings file at `settings_path`; empty for none.
std::wstring LogPathBeside(const std::wstring& settings_path);

class RunLogFile final : public LogSink {
 public:
  explicit RunLogFile(std::wstring path) : path_(std::move(path)) {}

  std::uint64_t Size() override;
  // Opens, appends and closes: between flushes the file is free for the
  // player to open, copy or delete.
  bool Append(std::string_view bytes) override;
  // The file becomes marlovex.log.1, replacing the one before.
  bool Roll() override;

  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
};

}  // namespace marlovex::win32
