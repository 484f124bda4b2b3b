#include "ui/run_log_file_win32.h"

#include <windows.h>

#include "ui/settings_file_win32.h"
#include "win32/handles_win32.h"

namespace marlovex::win32 {

std::wstring LogPathBeside(const std::wstring& settings_path) {
  if (settings_path.empty()) return {};
  return Join(FolderOf(settings_path), kLogFileName);
}

std::uint64_t RunLogFile::Size() {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path_.c_str(), GetFileExInfoStandard, &data)) return 0;
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool RunLogFile::Append(std::string_view bytes) {
  // FILE_APPEND_DATA alone: every write goes to the end of the file
  // ("File Security and Access Rights"), whoever else has written to it.
  // Sharing everything lets the player read or delete the log meanwhile.
  const UniqueFile file(CreateFileW(path_.c_str(), FILE_APPEND_DATA,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && WriteAllBytes(file.Get(), bytes);
}

bool RunLogFile::Roll() {
  const std::wstring older = path_ + std::wstring(kOlderLogSuffix);
  return MoveFileExW(path_.c_str(), older.c_str(), MOVEFILE_REPLACE_EXISTING) != 0 ||
         GetLastError() == ERROR_FILE_NOT_FOUND;
}

}  // namespace marlovex::win32
