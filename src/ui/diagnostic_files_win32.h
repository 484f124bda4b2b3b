// What the assistant keeps on disk for a report, beside its settings file
// (so in the folder the settings rules chose): the run log (marlovex.log
// and marlovex.log.1) and the pictures that decided (marlovex-pictures\).
// Written by the main window's one-second timer and when it closes, never
// inside a tick of the run.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/kept_pictures.h"
#include "assistant/report.h"
#include "ui/run_log_file_win32.h"

namespace marlovex::win32 {

inline constexpr std::wstring_view kKeptFolderName = L"marlovex-pictures";

// Writes `bytes` as the whole of the file at `path`, replacing it.
bool WriteWholeFile(const std::wstring& path, std::string_view bytes);

// The files directly in `folder`, with their sizes (names as UTF-8).
std::vector<FileOnDisk> ListFiles(const std::wstring& folder);

// Writes each set into `folder` (made if missing) under the next numbers,
// then deletes the oldest sets beyond the store's bounds. False when a file
// could not be written.
bool WriteKeptSets(const std::wstring& folder, const std::vector<KeptSet>& sets);

// The local time now.
LocalTime LocalNow();

// Windows' own version ("10.0.19045"): RtlGetVersion, looked up at run time
// in ntdll.dll, answers truly where GetVersionExW answers as the manifest
// allows; empty when neither can say.
std::string WindowsVersionText();

class DiagnosticFiles {
 public:
  // Beside the settings file at `settings_path`; nothing is kept on disk
  // when it is empty.
  explicit DiagnosticFiles(const std::wstring& settings_path);

  bool Available() const { return !folder_.empty(); }
  const std::wstring& Folder() const { return folder_; }
  std::wstring PicturesFolder() const;
  RunLogFile& Log() { return log_; }

  // Writes what the run log and the kept pictures hold in memory.
  void Flush(AssistantState& state);

  // Writes everything out, then copies the log, the kept pictures and the
  // settings file at `settings_path` into a new folder named with the date
  // beside them, with about.txt (see assistant/report.h). The folder's
  // path, or empty when it could not be made.
  std::wstring SaveReport(AssistantState& state, const ReportFacts& facts,
                          const std::wstring& settings_path);

 private:
  std::wstring folder_;
  RunLogFile log_;
};

}  // namespace marlovex::win32
