// Any text given to the command-line tool as a grid must be either refused
// with a message naming it, or read as a board that writes back to the same
// text and that the solver plays to the end by the game's rules.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/board.h"
#include "cli/board_format.h"
#include "cli/grid_file.h"
#include "cli/solve_report.h"
#include "solver/link.h"

namespace {

// A broken promise names its line, then aborts so the engine keeps the input.
// (A macro: clang 14 cannot build std::source_location from libstdc++.)
void Fail(const char* condition, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, line, condition);
  std::abort();
}
#define REQUIRE(condition) ((condition) ? void() : Fail(#condition, __LINE__))

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace marlovex;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const cli::GridRead read = cli::ParseGrid(text, "input");
  if (!read.board) {
    REQUIRE(read.error.starts_with("input:") && read.error.find('\n') == std::string::npos);
    return 0;
  }
  REQUIRE(read.error.empty());

  const cli::GridRead again = cli::ParseGrid(cli::TypesText(*read.board), "again");
  REQUIRE(again.board.has_value());
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    REQUIRE(again.board->at(k).type == read.board->at(k).type);
  }

  // Replays the solver's pairs on a copy: each must be two equal tiles that
  // link at the moment they are removed.
  const cli::SolveRun run = cli::SolveToEnd(*read.board);
  Board replay = *read.board;
  for (const RemovedPair& pair : run.pairs) {
    REQUIRE(!replay.IsBlank(pair.first) && replay.type(pair.first) == replay.type(pair.second));
    REQUIRE(CanLink(replay, pair.first, pair.second));
    replay.SetType(pair.first, kBlank);
    replay.SetType(pair.second, kBlank);
  }
  REQUIRE(run.clicks.size() == 2 * run.pairs.size());
  REQUIRE(replay.TileCount() == run.final_board.TileCount());
  // The reports tell the same: a line per pair then the tiles left, and JSON
  // that states the same count and closes with the verdict.
  const std::string remaining = std::to_string(run.final_board.TileCount());
  const std::string report = cli::FormatSolveText(run);
  REQUIRE(static_cast<std::size_t>(std::count(report.begin(), report.end(), '\n')) ==
          run.pairs.size() + 1);
  REQUIRE(report.ends_with("remaining " + remaining + "\n"));
  const std::string json = cli::FormatSolveJson(run);
  REQUIRE(json.find("\"remaining\": " + remaining + ",") != std::string::npos);
  REQUIRE(json.ends_with(run.proved_dead ? "], \"proved_dead\": true}\n"
                                         : "], \"proved_dead\": false}\n"));
  // A board proved dead keeps tiles.
  REQUIRE(!run.proved_dead || run.final_board.TileCount() > 0);
  return 0;
}
