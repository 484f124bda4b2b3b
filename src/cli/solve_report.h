// Running the assistant's elimination step to the end on a model board, with
// no window and no pauses, and writing what it did as text or JSON.
#pragma once

#include <string>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "solver/eliminate.h"
#include "solver/planned_step.h"

namespace marlovex::cli {

struct SolveRun {
  std::vector<RemovedPair> pairs;  // in the order removed
  std::vector<PixelPoint> clicks;  // button-down points, two per pair
  // Per pair, the corners of its link on the board just before its removal.
  std::vector<std::vector<CellPos>> paths;
  Board final_board;
  // The plan's search proved that no order clears the board. Never set
  // with the fixed order alone, which searches nothing.
  bool proved_dead = false;
};

// Which pairs the run takes, as the assistant's planning checkbox chooses.
enum class SolveOrder {
  kPlanned,  // a full-clear plan made first, as after Home with planning on
  kReading,  // the fixed order alone, as with planning off
};

// Calls the assistant's elimination step until it finds no pair.
SolveRun SolveToEnd(Board board, SolveOrder order = SolveOrder::kPlanned);

// "c1,r1 c2,r2" per pair, then "remaining N".
std::string FormatSolveText(const SolveRun& run);

// {"pairs": [...], "clicks": [...], "remaining": N, "types": [...],
//  "paths": [[[c,r], ...], ...], "proved_dead": false}
std::string FormatSolveJson(const SolveRun& run);

}  // namespace marlovex::cli
