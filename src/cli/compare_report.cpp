/*
 * Compares a board model with a later picture, both starting as picture bytes. The model is read
 * from the first picture, brought forward by solving it and replaying the requested number of
 * pairs, and then the second picture is held against it with the blank cell that the read gave.
 * The result goes to one of two formatters: text merges the differing cells into one list, JSON
 * keeps a list per state.
 */
#include "cli/compare_report.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "board/recognition.h"
#include "image/bmp_format.h"
#include "image/image.h"
#include "solver/eliminate.h"

namespace marlovex::cli {
namespace {

std::string Cell(CellPos p) { return std::to_string(p.col) + "," + std::to_string(p.row); }

std::string JsonCells(const std::vector<CellPos>& cells) {
  std::string out = "[";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    out += (i == 0 ? "[" : ", [") + Cell(cells[i]) + "]";
  }
  return out + "]";
}

}  // namespace

std::optional<CompareRun> CompareSnapshots(std::string model_picture, std::string live_picture,
                                           std::size_t played, SolveOrder order,
                                           std::string& error) {
  Board model;
  RecognitionState recognition;
  const ReadResult read = ReadBoard(model, recognition, std::move(model_picture));
  if (played > 0) {
    // The solver works from the board as read and leaves `model` as it was; only the first
    // `played` pairs are then replayed on it. With `played` at 0 no solve is run.
    const SolveRun run = SolveToEnd(model, order);
    if (played > run.pairs.size()) {
      error = "--played " + std::to_string(played) + ": the board read has only " +
              std::to_string(run.pairs.size()) + " pairs to play";
      return std::nullopt;
    }
    for (std::size_t i = 0; i < played; ++i) RemovePair(model, run.pairs[i]);
  }
  Image live;
  if (const BmpError why = live.Load(std::move(live_picture)); why != BmpError::kNone) {
    error = "the live picture: " + std::string(Describe(why));
    return std::nullopt;
  }
  // The tiles are counted after the removals: 90 tiles read and 3 pairs played give 84.
  return CompareRun{CompareWithModel(model, read.blank, live), model.TileCount()};
}

std::string FormatCompareText(const CompareRun& run) {
  // Cells in board order, whatever their state.
  std::vector<std::pair<CellPos, const char*>> cells;
  for (const CellPos p : run.seen.pending) cells.emplace_back(p, "pending");
  for (const CellPos p : run.seen.drawn) cells.emplace_back(p, "drawn");
  for (const CellPos p : run.seen.changed) cells.emplace_back(p, "changed");
  // The three lists were appended one after another, so only this sort brings neighbouring cells
  // of different states together.
  std::sort(cells.begin(), cells.end(),
            [](const auto& a, const auto& b) { return IndexOf(a.first) < IndexOf(b.first); });
  std::string out;
  for (const auto& [p, state] : cells) out += Cell(p) + " " + state + "\n";
  out += "verdict " + std::string(VerdictCode(run.seen.verdict)) + "\n";
  return out;
}

std::string FormatCompareJson(const CompareRun& run) {
  return "{\"verdict\": \"" + std::string(VerdictCode(run.seen.verdict)) +
         "\", \"pending\": " + JsonCells(run.seen.pending) +
         ", \"drawn\": " + JsonCells(run.seen.drawn) +
         ", \"changed\": " + JsonCells(run.seen.changed) +
         ", \"tiles\": " + std::to_string(run.model_tiles) + "}\n";
}

}  // namespace marlovex::cli
