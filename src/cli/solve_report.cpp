#include "cli/solve_report.h"

#include <cassert>
#include <utility>

#include "board/geometry.h"
#include "cli/board_format.h"
#include "solver/link_path.h"
#include "solver/planner.h"

namespace marlovex::cli {
namespace {

// "[a,b,c,d]": one pair of cells or of click points.
void AppendQuad(std::string& out, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  out += '[';
  out += std::to_string(a);
  out += ',';
  out += std::to_string(b);
  out += ',';
  out += std::to_string(c);
  out += ',';
  out += std::to_string(d);
  out += ']';
}

}  // namespace

SolveRun SolveToEnd(Board board, SolveOrder order) {
  SolveRun run;
  PlanCursor plan;
  if (order == SolveOrder::kPlanned) {
    Plan full = PlanFullClear(board);
    run.proved_dead = full.outcome == PlanOutcome::kNoClear;
    plan.Reset(std::move(full.pairs));
  }
  // The path is taken before the step: once the pair is gone its cells are
  // blank and the board is no longer the one the pair was linked on.
  while (const std::optional<RemovedPair> next = NextPair(board, plan)) {
    run.paths.push_back(LinkPath(board, next->first, next->second));
    const std::optional<RemovedPair> pair = EliminatePlannedPair(board, plan);
    assert(pair == next);
    run.pairs.push_back(*pair);
    // Where the assistant clicks the pair, earlier cell first.
    run.clicks.push_back(ClickPoint(pair->first));
    run.clicks.push_back(ClickPoint(pair->second));
  }
  run.final_board = std::move(board);
  return run;
}

std::string FormatSolveText(const SolveRun& run) {
  std::string out;
  for (const RemovedPair& pair : run.pairs) {
    out += std::to_string(pair.first.col) + "," + std::to_string(pair.first.row) + " " +
           std::to_string(pair.second.col) + "," + std::to_string(pair.second.row) + "\n";
  }
  out += "remaining " + std::to_string(run.final_board.TileCount()) + "\n";
  return out;
}

std::string FormatSolveJson(const SolveRun& run) {
  std::string out = "{\"pairs\": [";
  for (std::size_t i = 0; i < run.pairs.size(); ++i) {
    const RemovedPair& pair = run.pairs[i];
    if (i > 0) out += ", ";
    AppendQuad(out, pair.first.col, pair.first.row, pair.second.col, pair.second.row);
  }
  out += "], \"clicks\": [";
  for (std::size_t i = 0; i + 1 < run.clicks.size(); i += 2) {
    if (i > 0) out += ", ";
    AppendQuad(out, run.clicks[i].x, run.clicks[i].y, run.clicks[i + 1].x, run.clicks[i + 1].y);
  }
  out += "], \"remaining\": " + std::to_string(run.final_board.TileCount());
  out += ", \"types\": " + TypesJson(run.final_board);
  // After the keys that were there before it, so readers of those by
  // position or prefix read them as ever.
  out += ", \"paths\": [";
  for (std::size_t i = 0; i < run.paths.size(); ++i) {
    if (i > 0) out += ", ";
    out += '[';
    for (std::size_t j = 0; j < run.paths[i].size(); ++j) {
      if (j > 0) out += ',';
      out += '[' + std::to_string(run.paths[i][j].col) + ',' + std::to_string(run.paths[i][j].row) +
             ']';
    }
    out += ']';
  }
  // Last, for the same reason; always present, so its absence never has
  // to be read as false.
  out += "], \"proved_dead\": ";
  out += run.proved_dead ? "true" : "false";
  out += "}\n";
  return out;
}

}  // namespace marlovex::cli
