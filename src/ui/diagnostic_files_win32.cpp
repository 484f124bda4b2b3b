/*
 * Keeps a run's log and pictures on disk beside the settings file, and gathers them into one
 * report folder on request. Flush writes out what the state holds in memory; SaveReport flushes
 * first, so the files it then copies are up to date. Both depend on the folder fixed at
 * construction and do nothing when it is empty. The free functions do the file work and supply the
 * time and Windows version.
 */
#include "ui/diagnostic_files_win32.h"

#include <windows.h>

#include "assistant/commands.h"
#include "ui/settings_file_win32.h"
#include "win32/handles_win32.h"
#include "win32/wide_text_win32.h"

namespace marlovex::win32 {

bool WriteWholeFile(const std::wstring& path, std::string_view bytes) {
  // CREATE_ALWAYS empties an existing file before the first byte is written, so after a failed
  // write the old contents are gone.
  const UniqueFile file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && WriteAllBytes(file.Get(), bytes);
}

std::vector<FileOnDisk> ListFiles(const std::wstring& folder) {
  std::vector<FileOnDisk> files;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(Join(folder, L"*").c_str(), &found);
  // A missing or unreadable folder gives the same empty list as one without files.
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    // This also drops the "." and ".." entries that the pattern matches. In a do-while, continue
    // jumps to the condition, so the search still advances.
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
  // Numbering starts from what is on disk and goes up once per set, so the files of one set share
  // a number.
  std::uint32_t number = NextKeptSetNumber(ListFiles(folder));
  bool ok = true;
  for (const KeptSet& set : sets) {
    for (const KeptFile& file : KeptSetFiles(set, number)) {
      // The write stands left of && so that the remaining files are still tried after one has
      // failed.
      ok = WriteWholeFile(Join(folder, WideFromUtf8(file.name)), file.bytes) && ok;
    }
    ++number;
  }
  // Listed afresh so that the sets just written count towards the bounds. A failed deletion does
  // not change the result.
  for (const std::string& name : KeptFilesToRemove(ListFiles(folder))) {
    DeleteFileW(Join(folder, WideFromUtf8(name)).c_str());
  }
  return ok;
}

LocalTime LocalNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

std::string WindowsVersionText() {
  // RtlGetVersion fills an RTL_OSVERSIONINFOW, laid out as OSVERSIONINFOW,
  // and returns STATUS_SUCCESS (0).
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
  // GetModuleHandleW takes no reference on the module, so there is nothing to free.
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  if (ntdll == nullptr) return {};
  const auto get_version = reinterpret_cast<RtlGetVersionFunction>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
  OSVERSIONINFOW info{};
  // The size must be set before the call, as it tells the system which structure it is filling.
  info.dwOSVersionInfoSize = sizeof info;
  if (get_version == nullptr || get_version(&info) != 0) return {};
  return std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion) + "." +
         std::to_string(info.dwBuildNumber);
}

DiagnosticFiles::DiagnosticFiles(const std::wstring& settings_path)
    : folder_(settings_path.empty() ? std::wstring() : FolderOf(settings_path)),
      log_(LogPathBeside(settings_path)) {}

std::wstring DiagnosticFiles::PicturesFolder() const { return Join(folder_, kKeptFolderName); }

// A log or picture that cannot be copied does not stop the report. Empty can also come back after
// the folder was made; it then stays with what had been copied.
std::wstring DiagnosticFiles::SaveReport(AssistantState& state, const ReportFacts& facts,
                                         const std::wstring& settings_path) {
  if (!Available()) return {};
  Flush(state);
  // A second report within the same second gets a folder of its own.
  const std::wstring name = WideFromUtf8(ReportFolderName(facts.time));
  std::wstring report;
  // Tries name, then name-2 up to name-100. Only a name already taken leads to another try; a
  // different error, such as a denied write, ends the report at once.
  for (int attempt = 1; attempt <= 100 && report.empty(); ++attempt) {
    const std::wstring path =
        Join(folder_, attempt == 1 ? name : name + L"-" + std::to_wstring(attempt));
    if (CreateDirectoryW(path.c_str(), nullptr))
      report = path;
    else if (GetLastError() != ERROR_ALREADY_EXISTS)
      return {};
  }
  if (report.empty()) return {};
  const std::wstring older_log = log_.Path() + std::wstring(kOlderLogSuffix);
  for (const std::wstring& file : {log_.Path(), older_log}) {
    const std::size_t slash = file.find_last_of(L"\\/");
    const std::wstring base = slash == std::wstring::npos ? file : file.substr(slash + 1);
    // A file that is not there (no older log yet) is simply not copied.
    CopyFileW(file.c_str(), Join(report, base).c_str(), FALSE);
  }
  // The settings file as the player has it; before the first change there
  // is none, and the settings in effect (the defaults, or what a damaged
  // file fell back to) are written in its place.
  const std::wstring settings_copy = Join(report, kSettingsFileName);
  if (!CopyFileW(settings_path.c_str(), settings_copy.c_str(), FALSE)) {
    WriteWholeFile(settings_copy, FormatSettings("", CurrentSettings(state)));
  }
  const std::wstring pictures = Join(report, WideFromUtf8(kReportPicturesName));
  // The report folder is new, so this one cannot exist yet and, unlike in WriteKeptSets, every
  // failure counts.
  if (!CreateDirectoryW(pictures.c_str(), nullptr)) return {};
  for (const FileOnDisk& file : ListFiles(PicturesFolder())) {
    // Only files whose names carry a set number belong to the kept pictures; others in the folder
    // are left out.
    if (!KeptSetNumber(file.name)) continue;
    const std::wstring base = WideFromUtf8(file.name);
    CopyFileW(Join(PicturesFolder(), base).c_str(), Join(pictures, base).c_str(), FALSE);
  }
  // Written last and checked, so a returned path means about.txt was written.
  if (!WriteWholeFile(Join(report, WideFromUtf8(kReportAboutName)), AboutText(facts))) return {};
  return report;
}

void DiagnosticFiles::Flush(AssistantState& state) {
  if (!Available()) return;
  // Failures are dropped here and in the picture write below, so SaveReport goes on with whatever
  // reached the disk.
  static_cast<void>(state.log.Flush(log_));
  if (state.kept.HasPending()) {
    static_cast<void>(WriteKeptSets(PicturesFolder(), state.kept.TakePending()));
  }
}

}  // namespace marlovex::win32
