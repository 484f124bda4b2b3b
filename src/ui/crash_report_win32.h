// A crash leaves a report: an unhandled exception writes a minidump
// (dbghelp's MiniDumpWriteDump, looked up at run time so that no DLL
// beyond the system's is linked) and the run log's last lines into a new
// folder beside the log, and a note that the next start finds and tells
// the player about on the status line.
//
//   marlovex-crash-YYYYMMDD-HHMMSS (a folder)
//     about.txt        as a report's, with the exception's code and address
//     crash.dmp        the minidump
//     marlovex.log     the last lines the log held
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "assistant/assistant_state.h"

namespace marlovex::win32 {

// The note left beside the log by a crash: the report's folder, as UTF-8.
inline constexpr std::wstring_view kCrashNoteName = L"marlovex-crashed.txt";

class CrashReporter {
 public:
  // Reports go into `folder` (the log's); `state` gives the log's last
  // lines. Both outlive this object.
  CrashReporter(const std::wstring& folder, const AssistantState& state);
  ~CrashReporter();
  CrashReporter(const CrashReporter&) = delete;
  CrashReporter& operator=(const CrashReporter&) = delete;

  // Writes the report for `exception`; its folder, or empty.
  std::wstring Write(EXCEPTION_POINTERS* exception) const;

 private:
  std::wstring folder_;
  const AssistantState& state_;
  LPTOP_LEVEL_EXCEPTION_FILTER previous_ = nullptr;
};

// The folder named by a crash's note in `folder`, taking the note away so
// that it is told once; empty when the last run did not crash.
std::wstring TakeCrashNote(const std::wstring& folder);

}  // namespace marlovex::win32
