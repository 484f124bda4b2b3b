// Why the assistant went on, or read the board again: a saved picture of the
// game as Home read it, and a later one, compared the way the assistant
// looks before it clicks.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "board/live_check.h"
#include "cli/solve_report.h"

namespace marlovex::cli {

struct CompareRun {
  LiveComparison seen;
  int model_tiles = 0;  // tiles the model held when it looked
};

// Reads the board in `model_picture` as Home would, takes off the first
// `played` pairs the assistant would remove (in `order`), and holds
// `live_picture` against that model. Both pictures as ReadSnapshotFile gives
// them. On failure (fewer than `played` pairs to play) `error` says why.
std::optional<CompareRun> CompareSnapshots(std::string model_picture, std::string live_picture,
                                           std::size_t played, SolveOrder order,
                                           std::string& error);

// "col,row pending|changed" per cell that differs, then "verdict same|pending|changed".
std::string FormatCompareText(const CompareRun& run);

// {"verdict": "...", "pending": [[col,row], ...], "changed": [[col,row], ...], "tiles": N}
std::string FormatCompareJson(const CompareRun& run);

}  // namespace marlovex::cli
