#include "ui/crash_report_win32.h"

#include <cstdio>

#include "assistant/report.h"
#include "ui/diagnostic_files_win32.h"
#include "ui/settings_file_win32.h"
#include "version.h"
#include "win32/handles_win32.h"
#include "win32/wide_text_win32.h"

namespace marlovex::win32 {
namespace {

// The one reporter of the process. SetUnhandledExceptionFilter's callback
// takes no context of ours, so the filter finds the reporter here; it is
// set and cleared only by the reporter's own lifetime.
const CrashReporter* installed = nullptr;

// What the log keeps of the run before a crash.
constexpr std::size_t kCrashLogTail = 64 * 1024;

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception) {
  if (installed != nullptr) static_cast<void>(installed->Write(exception));
  // The process ends here, without the system's error box or a debugger.
  return EXCEPTION_EXECUTE_HANDLER;
}

// dbghelp.h's MiniDumpWriteDump, declared here with the types it takes so
// that the header and its import library are not needed.
enum DumpType : DWORD { kMiniDumpNormal = 0x0, kMiniDumpWithThreadInfo = 0x1000 };
struct DumpExceptionInformation {
  DWORD thread_id;
  EXCEPTION_POINTERS* exception_pointers;
  BOOL client_pointers;
};
using MiniDumpWriteDumpFunction = BOOL(WINAPI*)(HANDLE, DWORD, HANDLE, DWORD,
                                                DumpExceptionInformation*, void*, void*);

bool WriteDump(const std::wstring& path, EXCEPTION_POINTERS* exception) {
  // LoadLibraryW with the bare name finds the system's dbghelp.dll; it stays
  // loaded, as the process is ending.
  const HMODULE dbghelp = LoadLibraryW(L"dbghelp.dll");
  if (dbghelp == nullptr) return false;
  const auto write_dump = reinterpret_cast<MiniDumpWriteDumpFunction>(
      reinterpret_cast<void*>(GetProcAddress(dbghelp, "MiniDumpWriteDump")));
  if (write_dump == nullptr) return false;
  const UniqueFile file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  DumpExceptionInformation information{GetCurrentThreadId(), exception, FALSE};
  return write_dump(GetCurrentProcess(), GetCurrentProcessId(), file.Get(),
                    kMiniDumpNormal | kMiniDumpWithThreadInfo,
                    exception != nullptr ? &information : nullptr, nullptr, nullptr) != FALSE;
}

std::string ExceptionText(const EXCEPTION_POINTERS* exception) {
  if (exception == nullptr || exception->ExceptionRecord == nullptr) return "unknown";
  char text[64] = {};
  std::snprintf(text, sizeof text, "exception 0x%08lX at %p",
                static_cast<unsigned long>(exception->ExceptionRecord->ExceptionCode),
                exception->ExceptionRecord->ExceptionAddress);
  return text;
}

}  // namespace

CrashReporter::CrashReporter(const std::wstring& folder, const AssistantState& state)
    : folder_(folder), state_(state) {
  installed = this;
  previous_ = SetUnhandledExceptionFilter(OnUnhandledException);
}

CrashReporter::~CrashReporter() {
  SetUnhandledExceptionFilter(previous_);
  installed = nullptr;
}

std::wstring CrashReporter::Write(EXCEPTION_POINTERS* exception) const {
  if (folder_.empty()) return {};
  const LocalTime now = LocalNow();
  std::string name = ReportFolderName(now);
  name.replace(0, std::string_view("marlovex-report").size(), "marlovex-crash");
  const std::wstring report = Join(folder_, WideFromUtf8(name));
  if (!CreateDirectoryW(report.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    return {};
  }
  ReportFacts facts;
  facts.version = kVersionText;
  facts.windows_version = WindowsVersionText();
  facts.time = now;
  facts.clock_ms = static_cast<std::int64_t>(GetTickCount64());
  facts.crashed = ExceptionText(exception);
  WriteWholeFile(Join(report, L"about.txt"), AboutText(facts));
  WriteWholeFile(Join(report, L"marlovex.log"), state_.log.Tail(kCrashLogTail));
  WriteDump(Join(report, L"crash.dmp"), exception);
  WriteWholeFile(Join(folder_, kCrashNoteName), Utf8(report));
  return report;
}

std::wstring TakeCrashNote(const std::wstring& folder) {
  if (folder.empty()) return {};
  const std::wstring note = Join(folder, kCrashNoteName);
  const FileBytes read = ReadSettingsFile(note, 4096);
  if (read.state != SettingsFileState::kRead) return {};
  DeleteFileW(note.c_str());
  return WideFromUtf8(read.bytes);
}

}  // namespace marlovex::win32
