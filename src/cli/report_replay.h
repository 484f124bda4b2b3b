// `marlovex-cli replay DIR`: a report the assistant saved (see the
// assistant's report.h and kept_pictures.h for its layout), read again
// offline. For each set of pictures it kept, the capture is read as the
// assistant read it (with the blank picture it had) and held against the
// model it kept, and the verdicts are printed in the run log's words:
//
//   000001-doubtful-read: read tiles=90 kinds=25 plausible=0 doubts=odd-kind-count
//   000001-doubtful-read: look changed as-model=1 pending=0 drawn=0 changed=208
//   000001-doubtful-read: decide rule=read-doubtful step=settle
//
// The decide line is the rule table's decision on the facts the run kept
// with the set (STEM.txt), taken again: the rule the run logged. Should it
// differ from the decision the run kept (a report of another version), the
// kept one follows as "logged decide ...". A set kept without its facts
// has no decide line.
//
// A folder that is not a report, or a set with a file missing, cut short
// or not of its kind, is an error naming the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marlovex::cli {

// The first line of a report's about.txt (the assistant writes it).
inline constexpr std::string_view kReportMagic = "marlovex report 1";

// The files of one kept set, as read.
struct ReplaySetFiles {
  std::string stem;           // "000001-doubtful-read", for the output and errors
  std::string capture;        // STEM.bmp
  std::string model_picture;  // STEM-model.bmp
  std::string model_grid;     // STEM-model.txt
  std::string blank;          // STEM-blank.bmp
  std::string info;           // STEM.txt: empty when there is none
};

struct ReplayResult {
  std::string lines;  // the lines of each set
  std::string error;  // "NAME: what was wrong"; empty on success
};

// The read and the look of one set; `where` prefixes the file names in
// errors (the set's folder).
ReplayResult ReplaySet(const ReplaySetFiles& files, std::string_view where);

// Reads the report in folder `dir` (UTF-8) and replays each set, oldest
// first.
ReplayResult ReplayReport(const std::string& dir);

}  // namespace marlovex::cli
