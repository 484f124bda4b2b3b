#include "ui/diagnostic_files_win32.h"

#include <windows.h>

#include <algorithm>

#include "ui/settings_file_win32.h"
#include "win32/handles_win32.h"
#include "win32/wide_text_win32.h"

namespace marlovex::win32 {

bool WriteWholeFile(const std::wstring& path, std::string_view bytes) {
  const UniqueFile file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file.Get(), bytes.data(), chunk, &written, nullptr) || written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

std::vector<FileOnDisk> ListFiles(const std::wstring& folder) {
  std::vector<FileOnDisk> files;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(Join(folder, L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    files.push_back({Utf8(found.cFileName),
                     (static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow});
  } while (FindNextFileW(search, &found));
  // A search handle is closed by FindClose, not CloseHandle.
  FindClose(search);
  return files;
}

bool WriteKeptSets(const std::wstring& folder, const std::vector<KeptSet>& sets) {
  if (sets.empty()) return true;
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    return false;
  }
  std::uint32_t number = NextKeptSetNumber(ListFiles(folder));
  bool ok = true;
  for (const KeptSet& set : sets) {
    for (const KeptFile& file : KeptSetFiles(set, number)) {
      ok = WriteWholeFile(Join(folder, WideFromUtf8(file.name)), file.bytes) && ok;
    }
    ++number;
  }
  for (const std::string& name : KeptFilesToRemove(ListFiles(folder))) {
    DeleteFileW(Join(folder, WideFromUtf8(name)).c_str());
  }
  return ok;
}

DiagnosticFiles::DiagnosticFiles(const std::wstring& settings_path)
    : folder_(settings_path.empty() ? std::wstring() : FolderOf(settings_path)),
      log_(LogPathBeside(settings_path)) {}

std::wstring DiagnosticFiles::PicturesFolder() const { return Join(folder_, kKeptFolderName); }

void DiagnosticFiles::Flush(AssistantState& state) {
  if (!Available()) return;
  static_cast<void>(state.log.Flush(log_));
  if (state.kept.HasPending()) {
    static_cast<void>(WriteKeptSets(PicturesFolder(), state.kept.TakePending()));
  }
}

}  // namespace marlovex::win32
