// A report the player can attach when something went wrong: one folder,
// named with the date, holding the run log, the pictures kept, the settings
// and a note of the program's version and the system it ran on. What goes
// in the note and what the status line says are decided here; the Windows
// shell copies the files.
//
//   marlovex-report-YYYYMMDD-HHMMSS (a folder)
//     about.txt                 kReportMagic, then "key value" lines
//     marlovex.log, marlovex.log.1
//     settings.ini
//     pictures\NNNNNN-REASON*   the sets kept (see kept_pictures.h)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "assistant/status.h"

namespace marlovex {

// The first line of about.txt: what marks a folder as a report of ours.
inline constexpr std::string_view kReportMagic = "marlovex report 1";
inline constexpr std::string_view kReportAboutName = "about.txt";
inline constexpr std::string_view kReportPicturesName = "pictures";

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

struct ReportFacts {
  std::string_view version;     // the program's
  std::string windows_version;  // "10.0.19045"
  std::uint32_t dpi = 96;       // the display's, as the window is laid out
  LocalTime time;               // when the report was made
  std::int64_t clock_ms = 0;    // the run log's clock then
  std::string crashed;          // for a crash report: what happened; else empty
};

// "marlovex-report-20261213-232001".
std::string ReportFolderName(const LocalTime& time);

// "2026-12-13 23:20:01".
std::string LocalTimeText(const LocalTime& time);

// The text of about.txt.
std::string AboutText(const ReportFacts& facts);

// The status line once the report is saved in `folder`, or could not be.
StatusEvent ReportSaved(std::u16string_view folder);
StatusEvent ReportNotSaved();

// The status line at a start after a crash whose report is in `folder`.
StatusEvent LastRunCrashed(std::u16string_view folder);

}  // namespace marlovex
