// marlovex-cli: the assistant's solver on a board written as text.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/grid_file.h"
#include "cli/solve_report.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitBadInput = 2;

constexpr std::string_view kUsage =
    "usage: marlovex-cli solve [--json] --grid GRID.txt\n"
    "       marlovex-cli --help\n"
    "\n"
    "solve   removes pairs in the assistant's order until none links, and prints\n"
    "        each pair as 'col,row col,row' (1-based), then 'remaining N'.\n"
    "        --json prints {\"pairs\", \"clicks\", \"remaining\", \"types\"} instead.\n"
    "\n"
    "GRID.txt holds 11 lines of 19 non-negative tile types (0 = blank) separated by\n"
    "white space; empty lines and lines starting with '#' are skipped.\n";

int Fail(const std::string& message) {
  std::fprintf(stderr, "marlovex-cli: %s\n", message.c_str());
  return kExitBadInput;
}

int RunSolve(const std::vector<std::string_view>& args) {
  bool json = false;
  std::string grid_path;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--json") {
      json = true;
    } else if (arg == "--grid") {
      if (i + 1 >= args.size()) return Fail("--grid needs a file name");
      grid_path = std::string(args[++i]);
    } else {
      return Fail("solve: unknown option '" + std::string(arg) + "' (see --help)");
    }
  }
  if (grid_path.empty()) return Fail("solve: no board given (use --grid GRID.txt)");

  marlovex::cli::GridRead read = marlovex::cli::ReadGridFile(grid_path);
  if (!read.board) return Fail(read.error);
  const marlovex::cli::SolveRun run = marlovex::cli::SolveToEnd(std::move(*read.board));
  const std::string out =
      json ? marlovex::cli::FormatSolveJson(run) : marlovex::cli::FormatSolveText(run);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return Fail("no command given (see --help)");
  const std::string_view command = args.front();
  if (command == "--help" || command == "-h" || command == "help") {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return kExitOk;
  }
  const std::vector<std::string_view> rest(args.begin() + 1, args.end());
  if (command == "solve") return RunSolve(rest);
  return Fail("unknown command '" + std::string(command) + "' (see --help)");
}
