#include "ui/settings_file_win32.h"

#include <windows.h>
// shlobj.h uses the types windows.h declares, so it comes second.
#include <shlobj.h>

#include <algorithm>
#include <utility>

#include "win32/handles_win32.h"

namespace marlovex::win32 {

std::wstring Join(const std::wstring& folder, std::wstring_view name) {
  std::wstring path = folder;
  if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
  path += name;
  return path;
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

namespace {

// A new, uniquely named file in `folder` (GetTempFileNameW creates it, so
// no other writer can take the name); empty on failure. GetTempFileNameW
// takes a folder of at most MAX_PATH - 14 characters and writes at most
// MAX_PATH.
std::wstring NewTemporaryFile(const std::wstring& folder) {
  wchar_t name[MAX_PATH] = {};
  if (GetTempFileNameW(folder.c_str(), L"mlx", 0, name) == 0) return {};
  return name;
}

// Deletes a temporary file unless told it has been renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::wstring path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!path_.empty()) DeleteFileW(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::wstring& Path() const { return path_; }
  void Keep() { path_.clear(); }

 private:
  std::wstring path_;
};

}  // namespace

bool WriteAllBytes(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteFile takes a DWORD count: a larger buffer goes a megabyte a call.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool FolderIsWritable(const std::wstring& folder) {
  const TemporaryFile probe(NewTemporaryFile(folder));
  return !probe.Path().empty();
}

std::wstring ProgramFolder() {
  // GetModuleFileNameW cuts the path to the buffer and returns its size
  // when it did; grow until it fits (paths reach 32767 units).
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return FolderOf(path);
    }
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

std::wstring RoamingSettingsFolder() {
  // CSIDL_APPDATA is FOLDERID_RoamingAppData; SHGetFolderPathW fills a
  // MAX_PATH buffer, and CSIDL_FLAG_CREATE makes the folder if a new
  // profile lacks it.
  wchar_t app_data[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr,
                              SHGFP_TYPE_CURRENT, app_data))) {
    return {};
  }
  const std::wstring folder = Join(app_data, L"marlovex");
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    return {};
  }
  return folder;
}

std::wstring ChooseSettingsPath(const std::wstring& program_folder,
                                const std::function<std::wstring()>& roaming_folder) {
  if (!program_folder.empty() && FolderIsWritable(program_folder)) {
    return Join(program_folder, kSettingsFileName);
  }
  const std::wstring roaming = roaming_folder();
  if (roaming.empty()) return {};
  return Join(roaming, kSettingsFileName);
}

std::wstring DefaultSettingsPath() {
  return ChooseSettingsPath(ProgramFolder(), RoamingSettingsFolder);
}

FileBytes ReadSettingsFile(const std::wstring& path, std::size_t limit) {
  // Others may read, write or rename it meanwhile (an editor saving it):
  // sharing everything keeps the assistant from ever locking them out.
  const UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {missing ? SettingsFileState::kMissing : SettingsFileState::kUnreadable, {}};
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) return {SettingsFileState::kUnreadable, {}};
  if (size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > limit) {
    return {SettingsFileState::kTooLarge, {}};
  }
  // One byte more than allowed: a file that grew since its size was asked
  // is still caught.
  std::string bytes(limit + 1, '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    DWORD read = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1u << 20));
    if (!ReadFile(file.Get(), bytes.data() + filled, wanted, &read, nullptr)) {
      return {SettingsFileState::kUnreadable, {}};
    }
    if (read == 0) break;
    filled += read;
  }
  if (filled > limit) return {SettingsFileState::kTooLarge, {}};
  bytes.resize(filled);
  return {SettingsFileState::kRead, std::move(bytes)};
}

bool WriteFileAtomically(const std::wstring& path, std::string_view bytes) {
  // In the same folder, so the rename below stays on one volume and is a
  // rename, not a copy.
  TemporaryFile temporary(NewTemporaryFile(FolderOf(path)));
  if (temporary.Path().empty()) return false;
  {
    const UniqueFile file(CreateFileW(temporary.Path().c_str(), GENERIC_WRITE, 0, nullptr,
                                      TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    // FlushFileBuffers: the bytes are on the disk before the name moves, so
    // a crash after the rename cannot leave the new name on empty blocks.
    if (!WriteAllBytes(file.Get(), bytes) || !FlushFileBuffers(file.Get())) return false;
  }
  // MOVEFILE_WRITE_THROUGH: MoveFileExW "does not return until the file is
  // actually moved on the disk".
  if (!MoveFileExW(temporary.Path().c_str(), path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return false;
  }
  temporary.Keep();
  return true;
}

SettingsRead SettingsStore::Load() {
  FileBytes file = ReadSettingsFile(path_);
  state_ = file.state;
  text_ = std::move(file.bytes);
  return LoadSettings(state_, text_);
}

bool SettingsStore::Save(const Settings& settings) {
  if (state_ == SettingsFileState::kTooLarge || state_ == SettingsFileState::kUnreadable) {
    const std::wstring aside = path_ + L".bad";
    if (!MoveFileExW(path_.c_str(), aside.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return false;
    }
    state_ = SettingsFileState::kMissing;
    text_.clear();
  }
  std::string text = FormatSettings(text_, settings);
  if (!WriteFileAtomically(path_, text)) return false;
  state_ = SettingsFileState::kRead;
  text_ = std::move(text);
  return true;
}

}  // namespace marlovex::win32
