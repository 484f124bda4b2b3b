#include "log_files_win32.h"

#include <algorithm>
#include <iterator>

namespace marlovex::practice {
namespace {

bool WriteAll(HANDLE file, std::string_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 20));
    if (!::WriteFile(file, text.data(), chunk, &written, nullptr) || written == 0) return false;
    text.remove_prefix(written);
  }
  return true;
}

std::wstring SystemMessage(DWORD code) {
  wchar_t buffer[512] = {};
  const DWORD n =
      ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
  std::wstring text(buffer, n);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.')) {
    text.pop_back();
  }
  return text.empty() ? L"error " + std::to_wstring(code) : text;
}

}  // namespace

bool GameLogFiles::Open(const std::wstring& path, std::wstring& error) {
  // Readers may open, and delete, the log while the game writes it.
  win32::UniqueFile log(::CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!log) {
    error = path + L": cannot create the log (" + SystemMessage(::GetLastError()) + L")";
    return false;
  }
  log_ = std::move(log);
  status_path_ = path + L".status";
  status_temp_path_ = path + L".status.tmp";
  return true;
}

void GameLogFiles::Append(std::string_view text) {
  if (log_) WriteAll(log_.Get(), text);
}

bool GameLogFiles::WriteStatus(std::string_view text) {
  if (!log_) return true;
  {
    win32::UniqueFile temp(::CreateFileW(status_temp_path_.c_str(), GENERIC_WRITE, 0, nullptr,
                                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!temp || !WriteAll(temp.Get(), text)) return false;
  }  // closed before the rename: a file open for writing cannot be moved over another
  // MOVEFILE_REPLACE_EXISTING swaps the new file in under the old name in one
  // step; readers see the old status or the new one, never a mix.
  return ::MoveFileExW(status_temp_path_.c_str(), status_path_.c_str(),
                       MOVEFILE_REPLACE_EXISTING) != 0;
}

std::int64_t NowMillis() {
  FILETIME ft{};
  ::GetSystemTimePreciseAsFileTime(&ft);
  const std::int64_t ticks =  // 100-nanosecond units since 1601-01-01
      static_cast<std::int64_t>((std::uint64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime);
  constexpr std::int64_t kUnixEpochTicks = 116444736000000000;
  return (ticks - kUnixEpochTicks) / 10000;
}

}  // namespace marlovex::practice
