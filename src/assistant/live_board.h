// The assistant never acts on an old picture. The game changes under it (a
// new round, a reshuffle, the player's own clicks, clicks it did not act
// on), so before F1, F3 and every auto-run tick the bound window is captured
// again and held against the model; a game that no longer shows the model's
// board is read again, as Home reads it, and the run goes on from that board.
// Nothing here waits: the run decides when to look and when to wait.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/platform.h"
#include "board/live_check.h"
#include "board/plausibility.h"
#include "solver/eliminate.h"

namespace marlovex {

// The plan for a board read afresh: nothing while planning is off, so the
// step takes the fixed order.
std::vector<RemovedPair> PlanFor(bool planning, const Board& board);

// A picture of `window` in which only the board's cells need be the game's
// (the rest may be black): all a look or a read needs, and far less to copy
// off the screen than the whole window. Empty when there is no picture.
std::string CaptureBoardArea(Platform& platform, WindowHandle window);

enum class ReadAgainOutcome {
  kTaken,     // the model is the game's board now, planned again
  kDoubtful,  // the board read is doubtful: the model is left as it was
  kUnclear,   // some cells show pictures this round never showed: the model is left as it was
  kStop,      // nothing to read or nothing more to do: state.status says why
};

struct ReadAgainResult {
  ReadAgainOutcome outcome = ReadAgainOutcome::kStop;
  BoardSummary summary;  // what the read found
  int placed_tiles = 0;  // tiles of pictures this round has shown
  int unknown = 0;       // cells of pictures it has not
  // kUnclear: the picture read, kept should the run give up on it.
  std::string capture;
};

// Reads the bound window again from `snapshot` (just taken of it), as Home
// reads it: only the window Home bound, with no other window carrying the
// title come above it; never a minimised one or one too small for the
// board; the same plausibility and blank-template rules. Each cell must show
// blank or a tile picture of this round (a framed one is placed in its
// kind); a few cells of other pictures are the game still drawing, and the
// read is not taken (kUnclear). A board of nearly all new pictures is a new
// round of a new tile set, read as Home reads one. A board whose only
// fault is one tile drawn selected is taken. The pairs of the burst in
// flight that the board read shows gone are counted to the run (none when
// it is a new round). A game found twice in a row as it was before (the
// clicks had no effect) stops with kNoResponse.
ReadAgainResult ReadAgain(AssistantState& state, Platform& platform, std::string snapshot);

}  // namespace marlovex
