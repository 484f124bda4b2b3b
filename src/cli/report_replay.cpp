/*
 * Runs the board reading, the comparison with the model and the decision again on picture sets
 * kept in a report folder, and gives the outcome as lines of text. ReplayReport checks the
 * folder's about.txt, gathers the stems of the sets by file name, loads each set's files within
 * size limits and hands them to ReplaySet, which works on bytes in memory alone. The first fault
 * ends the whole replay: the result then carries an error and no lines.
 */
#include "cli/report_replay.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "assistant/decide.h"
#include "assistant/facts_text.h"
#include "board/geometry.h"
#include "board/live_check.h"
#include "board/recognition.h"
#include "cli/board_format.h"
#include "cli/file_read.h"
#include "cli/grid_file.h"
#include "cli/snapshot_file.h"
#include "image/bmp_format.h"
#include "image/image.h"

namespace marlovex::cli {
namespace {

namespace fs = std::filesystem;

// What each set holds besides STEM.bmp, and the names a set's files end in.
constexpr std::string_view kModelPictureSuffix = "-model.bmp";
constexpr std::string_view kModelGridSuffix = "-model.txt";
constexpr std::string_view kBlankSuffix = "-blank.bmp";
constexpr std::string_view kInfoSuffix = ".txt";
constexpr std::string_view kCaptureSuffix = ".bmp";
// Limits in bytes for ReadSmallFile: a file of exactly this size is still read, one byte more is
// refused.
constexpr std::size_t kAboutLimit = 4096;
constexpr std::size_t kInfoLimit = 16 * 1024;
constexpr std::size_t kGridLimit = 64 * 1024;

// A cell picture is 26 x 30 at 24 bits: the blank file is one.
constexpr std::size_t kCellFileLimit = 64 * 1024;

// A path built from plain char would be taken in the platform's narrow encoding, on Windows the
// ANSI code page; char8_t marks the bytes as UTF-8.
fs::path PathOf(const std::string& utf8) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::string DoubtsText(const BoardSummary& read) {
  std::string text;
  for (const std::string_view code : Warnings(read)) {
    if (!text.empty()) text += ',';
    text += code;
  }
  // The dash keeps the doubts= field from being empty when the board raised none.
  return text.empty() ? "-" : text;
}

// The set's stem for a file name of a kept set: six digits, '-', a reason
// word, and one of the endings; nothing for another name.
std::string StemOf(std::string_view name) {
  // The length test comes first because name[6] and the six-digit range need it.
  if (name.size() < 8 || name[6] != '-' ||
      !std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= '0' && c <= '9'; })) {
    return {};
  }
  // The longer endings must be tried before the plain ones: "000012-home-model.bmp" also ends in
  // ".bmp", and matching that first would give the stem "000012-home-model", a set of its own.
  for (const std::string_view suffix :
       {kModelPictureSuffix, kModelGridSuffix, kBlankSuffix, kInfoSuffix, kCaptureSuffix}) {
    // Six digits and the dash make 7, so at least one character of reason must remain.
    // "000012-model.bmp" has 16 characters, too few for "-model.bmp" (more than 17 needed), and so
    // falls through to ".bmp" with the stem "000012-model".
    if (name.ends_with(suffix) && name.size() > 7 + suffix.size()) {
      return std::string(name.substr(0, name.size() - suffix.size()));
    }
  }
  return {};
}

// The first line of `text` that starts with `head`, without its line end;
// empty when there is none.
std::string_view LineStarting(std::string_view text, std::string_view head) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // With no newline left, end is npos and substr takes the rest, so a last line without a line
    // end is still tested before the loop stops.
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with(head)) return line;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return {};
}

}  // namespace

// `where` only goes into error messages, as the folder in front of the file's name; the output
// lines start with the stem alone.
ReplayResult ReplaySet(const ReplaySetFiles& files, std::string_view where) {
  const std::string prefix = where.empty() ? std::string() : std::string(where) + "/";
  const auto fail = [&](std::string_view suffix, std::string_view why) {
    return ReplayResult{{}, prefix + files.stem + std::string(suffix) + ": " + std::string(why)};
  };
  Image capture;
  if (const BmpError error = capture.Load(files.capture); error != BmpError::kNone) {
    return fail(kCaptureSuffix, Describe(error));
  }
  Image model_picture;
  if (const BmpError error = model_picture.Load(files.model_picture); error != BmpError::kNone) {
    return fail(kModelPictureSuffix, Describe(error));
  }
  Image blank;
  if (const BmpError error = blank.Load(files.blank); error != BmpError::kNone) {
    return fail(kBlankSuffix, Describe(error));
  }
  if (blank.width() != kCellWidth || blank.height() != kCellHeight) {
    return fail(kBlankSuffix, "not the picture of one cell");
  }
  const GridRead grid =
      ParseGrid(files.model_grid, prefix + files.stem + std::string(kModelGridSuffix));
  if (!grid.board) return {{}, grid.error};

  // The model: the kept types, each cell with the picture the model held.
  Board model = *grid.board;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    model.at(k).image = model_picture.Cut(CaptureRect(PosOf(k))).Serialize();
  }
  const CellImage blank_picture = std::move(blank).Serialize();

  // The read, as the assistant's: with the blank picture it already had.
  Board read;
  // The state is new for each set, so a reading depends on nothing learnt from the sets replayed
  // before it.
  RecognitionState recognition;
  recognition.blank_template = blank_picture;
  const BoardSummary summary = ReadBoard(read, recognition, capture).summary;
  const LiveComparison seen = CompareWithModel(model, blank_picture, capture);

  // The look's cells per category, as the assistant's log counts them
  // (assistant/log_events.cpp, LookCounts): the cells as the model first.
  const std::pair<std::string_view, std::size_t> categories[] = {
      {"pending", seen.pending.size()},
      {"drawn", seen.drawn.size()},
      {"changed", seen.changed.size()},
  };
  // Counted by subtraction, which holds only while no cell stands in two of the lists: of 209
  // cells with 2 pending and 1 changed, 206 are as the model.
  std::size_t as_model = kCellCount;
  for (const auto& [name, cells] : categories) as_model -= cells;
  ReplayResult result;
  result.lines = files.stem + ": read tiles=" + std::to_string(summary.tiles) +
                 " kinds=" + std::to_string(summary.kinds) +
                 " plausible=" + (summary.Plausible() ? "1" : "0") +
                 " doubts=" + DoubtsText(summary) + "\n";
  result.lines += files.stem + ": look " + std::string(VerdictCode(seen.verdict)) +
                  " as-model=" + std::to_string(as_model);
  for (const auto& [name, cells] : categories) {
    result.lines += ' ';
    result.lines += name;
    result.lines += '=';
    result.lines += std::to_string(cells);
  }
  result.lines += "\n";
  const std::string_view facts_line = LineStarting(files.info, "facts ");
  if (!facts_line.empty()) {
    const std::optional<Facts> facts = ParseFactsLine(facts_line);
    if (!facts) return fail(kInfoSuffix, "facts not readable");
    const std::string decided = DecisionLine(Decide(*facts));
    result.lines += files.stem + ": " + decided + "\n";
    const std::string_view logged = LineStarting(files.info, "decide ");
    // The logged decision is shown only where it differs from the one made now. LineStarting has
    // dropped a trailing carriage return, so Windows line ends alone make no difference.
    if (!logged.empty() && logged != decided) {
      result.lines += files.stem + ": logged " + std::string(logged) + "\n";
    }
  }
  return result;
}

ReplayResult ReplayReport(const std::string& dir) {
  std::string error;
  const std::string about_path = dir + "/about.txt";
  const std::optional<std::string> about = ReadSmallFile(about_path, kAboutLimit, error);
  if (!about) return {{}, error};
  // The line end is part of the test, so a first line that merely begins with the magic text is
  // refused.
  if (!about->starts_with(std::string(kReportMagic) + "\n") &&
      !about->starts_with(std::string(kReportMagic) + "\r\n")) {
    return {{}, about_path + ": not a marlovex report"};
  }
  const std::string pictures = dir + "/pictures";
  // The files of one set fall together under one key, and the map's order replays the sets by
  // their leading digits, whatever order the folder lists them in.
  std::map<std::string, int> stems;
  std::error_code ec;
  for (fs::directory_iterator it(PathOf(pictures), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string stem = StemOf(Utf8Of(it->path().filename()));
    if (!stem.empty()) ++stems[stem];
  }
  // A failed listing also ends the loop, so this is what tells it from a folder read to its end; a
  // folder without sets gives no lines and no error.
  if (ec) return {{}, pictures + ": cannot list: " + ec.message()};

  ReplayResult all;
  for (const auto& [stem, count] : stems) {
    // Declared inside the loop so that a set without an info file does not keep the facts of the
    // set before.
    ReplaySetFiles files;
    files.stem = stem;
    const std::string base = pictures + "/" + stem;
    const struct {
      std::string_view suffix;
      std::size_t limit;
      std::string* bytes;
    } parts[] = {
        {kCaptureSuffix, kSnapshotFileLimit, &files.capture},
        {kModelPictureSuffix, kSnapshotFileLimit, &files.model_picture},
        {kModelGridSuffix, kGridLimit, &files.model_grid},
        {kBlankSuffix, kCellFileLimit, &files.blank},
    };
    for (const auto& part : parts) {
      std::optional<std::string> bytes =
          ReadSmallFile(base + std::string(part.suffix), part.limit, error);
      if (!bytes) return {{}, error};
      *part.bytes = std::move(*bytes);
    }
    // The facts and the decision, where the set kept them.
    if (fs::exists(PathOf(base + std::string(kInfoSuffix)), ec)) {
      // The info file may be absent, but once it exists, failing to read it ends the replay like
      // any other file.
      std::optional<std::string> info =
          ReadSmallFile(base + std::string(kInfoSuffix), kInfoLimit, error);
      if (!info) return {{}, error};
      files.info = std::move(*info);
    }
    ReplayResult one = ReplaySet(files, pictures);
    if (!one.error.empty()) return one;
    all.lines += one.lines;
  }
  return all;
}

}  // namespace marlovex::cli
