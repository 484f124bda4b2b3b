// marlovex-cli: the assistant's recognition and solver on files: boards
// written as text, or pictures of the game window saved as BMP files.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/board_format.h"
#include "cli/command_line.h"
#include "cli/compare_report.h"
#include "cli/grid_file.h"
#include "cli/report_replay.h"
#include "cli/snapshot_file.h"
#include "cli/solve_report.h"
#include "version.h"

namespace {

// Also returned after a doubtful board was printed with a warning, and after a solve that leaves
// tiles over.
constexpr int kExitOk = 0;
// Every failure reported through Fail ends with this code, be it a wrong option or a file that
// could not be read.
constexpr int kExitBadInput = 2;

// Nothing ties this text to the option parsing below, so a changed option or output has to be
// changed here as well. It ends in a newline because Print adds none.
constexpr std::string_view kUsage =
    "usage: marlovex-cli board [--json] SNAPSHOT.bmp...\n"
    "       marlovex-cli solve [--json] [--order planned|reading] SNAPSHOT.bmp\n"
    "       marlovex-cli solve [--json] [--order planned|reading] --grid GRID.txt\n"
    "       marlovex-cli compare [--json] [--played N] [--order planned|reading]\n"
    "                            MODEL.bmp LIVE.bmp\n"
    "       marlovex-cli replay REPORT-FOLDER\n"
    "       marlovex-cli --help | --version\n"
    "\n"
    "board   recognises the board in each picture, taken as successive Home presses\n"
    "        of one run (the blank cell found in one picture stays for the next),\n"
    "        and prints each as 11 lines of 19 tile types (0 = blank), boards\n"
    "        separated by a blank line. --json prints {\"boards\": [{\"types\"}...]}.\n"
    "solve   removes pairs in the assistant's order until none links, and prints\n"
    "        each pair as 'col,row col,row' (1-based), then 'remaining N'.\n"
    "        --json prints {\"pairs\", \"clicks\", \"remaining\", \"types\", \"paths\"} instead.\n"
    "        --order planned (the default, as the assistant does with planning on)\n"
    "        first plans a clear of the whole board and plays it; --order reading\n"
    "        takes the fixed order alone, as the assistant does with planning off.\n"
    "compare reads the board in MODEL.bmp as Home would, takes off the first N pairs\n"
    "        the assistant would remove (--played N, default 0), and prints each cell\n"
    "        where LIVE.bmp differs: 'col,row pending' (a tile the model took off\n"
    "        still shown), 'col,row drawn' (a picture of no tile of the board, as a\n"
    "        game draws a removal for a while) or 'col,row changed', then\n"
    "        'verdict same|pending|drawing|changed', the assistant's verdict: go on\n"
    "        (same, pending), wait (drawing) or read the board again.\n"
    "        --json prints {\"verdict\", \"pending\", \"drawn\", \"changed\", \"tiles\"}.\n"
    "replay  reads a report the assistant saved (保存诊断信息) and, for each picture it\n"
    "        kept, prints what a read makes of it and what the look makes of it\n"
    "        against the model kept with it, in the words of the assistant's log:\n"
    "        'SET: read tiles=N kinds=N plausible=0|1 doubts=...' and\n"
    "        'SET: look same|pending|drawing|changed as-model=N pending=N drawn=N\n"
    "        changed=N'.\n"
    "\n"
    "SNAPSHOT.bmp is a picture of the game window's outer rectangle, an\n"
    "uncompressed BMP file (the assistant captures 24-bit ones).\n"
    "GRID.txt holds 11 lines of 19 non-negative tile types (0 = blank) separated by\n"
    "white space; empty lines and lines starting with '#' are skipped.\n";

// Returns the exit code so that a command can report and leave in one statement. The message goes
// in as an argument, not as the format, so a '%' in a file name is printed as it is.
int Fail(const std::string& message) {
  std::fprintf(stderr, "marlovex-cli: %s\n", message.c_str());
  return kExitBadInput;
}

// A single "-" is not an option and is taken as a file name. A file whose name starts with '-' can
// be given as "./-name.bmp".
bool IsOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

// Written by length, since a string_view need not end in a zero byte.
void Print(std::string_view out) { std::fwrite(out.data(), 1, out.size(), stdout); }

// Options and pictures may come in any order; the pictures keep the order given, which matters
// because the blank cell found in one carries over to the next.
int RunBoard(const std::vector<std::string_view>& args) {
  bool json = false;
  std::vector<std::string> snapshots;
  for (const std::string_view arg : args) {
    if (arg == "--json") {
      json = true;
    } else if (IsOption(arg)) {
      return Fail("board: unknown option '" + std::string(arg) + "' (see --help)");
    } else {
      snapshots.emplace_back(arg);
    }
  }
  if (snapshots.empty()) return Fail("board: no picture given (see --help)");

  const marlovex::cli::BoardsRead read = marlovex::cli::RecogniseSnapshotFiles(snapshots);
  // An error in the read ends the command before anything is printed, so stdout never holds only
  // some of the boards.
  if (!read.error.empty()) return Fail(read.error);
  // The JSON carries the warnings inside each board, so the stderr lines below are for text output
  // only.
  if (json) {
    Print(marlovex::cli::FormatBoardsJson(read.boards));
    return kExitOk;
  }
  // A doubtful board is still a board read: it is printed, and the run
  // succeeds, with a word on stderr.
  for (std::size_t i = 0; i < read.boards.size(); ++i) {
    // Boards and file names are matched by position: board i was read from snapshots[i].
    const std::vector<std::string_view> warnings = marlovex::cli::Warnings(read.boards[i]);
    if (warnings.empty()) continue;
    std::string codes;
    for (const std::string_view code : warnings)
      codes += (codes.empty() ? "" : ", ") + std::string(code);
    std::fprintf(stderr, "marlovex-cli: warning: %s: doubtful board (%s)\n", snapshots[i].c_str(),
                 codes.c_str());
  }
  Print(marlovex::cli::FormatBoardsText(read.boards));
  return kExitOk;
}

// The value of --order; nothing for anything else.
std::optional<marlovex::cli::SolveOrder> ParseOrder(std::string_view value) {
  // Matched exactly, case included. An empty value, which the callers pass when --order is the
  // last argument, ends in the same refusal as a misspelt one.
  if (value == "planned") return marlovex::cli::SolveOrder::kPlanned;
  if (value == "reading") return marlovex::cli::SolveOrder::kReading;
  return std::nullopt;
}

int RunSolve(const std::vector<std::string_view>& args) {
  bool json = false;
  marlovex::cli::SolveOrder order = marlovex::cli::SolveOrder::kPlanned;
  std::string grid_path;
  std::vector<std::string> snapshots;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--json") {
      json = true;
    } else if (arg == "--order") {
      // The ++i takes the value along with the option, so the loop does not see it again as a
      // picture. When --order is repeated, the last one counts.
      const std::optional<marlovex::cli::SolveOrder> value =
          ParseOrder(i + 1 < args.size() ? args[++i] : std::string_view());
      if (!value) return Fail("--order needs 'planned' or 'reading' (see --help)");
      order = *value;
    } else if (arg == "--grid") {
      // Checked before ++i so that a trailing --grid does not read past the arguments. The next
      // argument is taken as the name whatever it looks like.
      if (i + 1 >= args.size()) return Fail("--grid needs a file name");
      grid_path = std::string(args[++i]);
    } else if (IsOption(arg)) {
      return Fail("solve: unknown option '" + std::string(arg) + "' (see --help)");
    } else {
      snapshots.emplace_back(arg);
    }
  }
  // Counts the boards given: one picture or one grid makes 1, both make 2 and neither makes 0. An
  // empty grid name counts as no grid.
  if (snapshots.size() + (grid_path.empty() ? 0 : 1) != 1) {
    return Fail("solve: give one board: SNAPSHOT.bmp or --grid GRID.txt (see --help)");
  }

  marlovex::Board board;
  if (!grid_path.empty()) {
    marlovex::cli::GridRead read = marlovex::cli::ReadGridFile(grid_path);
    if (!read.board) return Fail(read.error);
    board = std::move(*read.board);
  } else {
    marlovex::cli::BoardsRead read = marlovex::cli::RecogniseSnapshotFiles(snapshots);
    if (!read.error.empty()) return Fail(read.error);
    // The count above left exactly one picture on this path, so the first board is the one asked
    // for.
    board = std::move(read.boards.front());
  }
  const marlovex::cli::SolveRun run = marlovex::cli::SolveToEnd(std::move(board), order);
  Print(json ? marlovex::cli::FormatSolveJson(run) : marlovex::cli::FormatSolveText(run));
  return kExitOk;
}

// The two pictures are told apart by position alone: the first gives the model, the second is what
// it is compared with. Options may stand before, between or after them.
int RunCompare(const std::vector<std::string_view>& args) {
  bool json = false;
  marlovex::cli::SolveOrder order = marlovex::cli::SolveOrder::kPlanned;
  std::size_t played = 0;
  std::vector<std::string> pictures;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--json") {
      json = true;
    } else if (arg == "--order") {
      const std::optional<marlovex::cli::SolveOrder> value =
          ParseOrder(i + 1 < args.size() ? args[++i] : std::string_view());
      if (!value) return Fail("--order needs 'planned' or 'reading' (see --help)");
      order = *value;
    } else if (arg == "--played") {
      const std::string value(i + 1 < args.size() ? args[++i] : std::string_view());
      // Three digits at most keep the value under 1000, so stoul below can neither overflow nor
      // throw. The 19 x 11 = 209 cells hold at most 104 pairs; a number such as 200 passes here
      // and is refused by CompareSnapshots, which knows how many pairs the board has.
      const bool digits = !value.empty() && value.size() <= 3 &&
                          value.find_first_not_of("0123456789") == std::string::npos;
      if (!digits) return Fail("--played needs a number of pairs, 0 to 104");
      played = static_cast<std::size_t>(std::stoul(value));
    } else if (IsOption(arg)) {
      return Fail("compare: unknown option '" + std::string(arg) + "' (see --help)");
    } else {
      pictures.emplace_back(arg);
    }
  }
  if (pictures.size() != 2) return Fail("compare: give two pictures: MODEL.bmp LIVE.bmp");

  std::string error;
  std::optional<std::string> model = marlovex::cli::ReadSnapshotFile(pictures[0], error);
  if (!model) return Fail(error);
  std::optional<std::string> live = marlovex::cli::ReadSnapshotFile(pictures[1], error);
  if (!live) return Fail(error);
  // The picture bytes are moved in, so `model` and `live` must not be used after this call.
  const std::optional<marlovex::cli::CompareRun> run =
      marlovex::cli::CompareSnapshots(std::move(*model), std::move(*live), played, order, error);
  if (!run) return Fail(error);
  Print(json ? marlovex::cli::FormatCompareJson(*run) : marlovex::cli::FormatCompareText(*run));
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  // Must live until main returns: `args`, `command` and `rest` are views into these strings.
  const std::vector<std::string> utf8_args = marlovex::cli::Utf8Arguments(argc, argv);
  const std::vector<std::string_view> args(utf8_args.begin(), utf8_args.end());
  // Has to come before args.front(), which needs at least one argument.
  if (args.empty()) return Fail("no command given (see --help)");
  const std::string_view command = args.front();
  // Help is recognised only as the first argument; "board --help" reaches RunBoard and is refused
  // there as an unknown option.
  if (command == "--help" || command == "-h" || command == "help") {
    Print(kUsage);
    return kExitOk;
  }
  if (command == "--version") {
    Print("marlovex-cli " + std::string(marlovex::kVersionText) + "\n");
    return kExitOk;
  }
  // The command word is left out, so the commands see only their own options and names.
  const std::vector<std::string_view> rest(args.begin() + 1, args.end());
  if (command == "board") return RunBoard(rest);
  if (command == "solve") return RunSolve(rest);
  if (command == "compare") return RunCompare(rest);
  if (command == "replay") {
    // The size is tested first, so front() is not reached with an empty list.
    if (rest.size() != 1 || IsOption(rest.front())) {
      return Fail("replay: give one report folder (see --help)");
    }
    const marlovex::cli::ReplayResult replay =
        marlovex::cli::ReplayReport(std::string(rest.front()));
    // ReplayReport gives no lines along with an error, so a report that fails partway prints
    // nothing to stdout.
    if (!replay.error.empty()) return Fail(replay.error);
    Print(replay.lines);
    return kExitOk;
  }
  return Fail("unknown command '" + std::string(command) + "' (see --help)");
}
