// The assistant never acts on an old picture. The game changes under it (a
// new round, a reshuffle, the player's own clicks, clicks it did not act
// on), so before F1, F3 and every auto-run tick the bound window is captured
// again and held against the model; what the look cannot explain is read
// again, and the run's decision (next_step.h) says which read, if any, is
// the game's board. Nothing here waits: the run decides when to look and
// when to wait.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/next_step.h"
#include "assistant/platform.h"
#include "board/live_check.h"
#include "board/placed_read.h"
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

// What the look saw, as the decision counts it: a cell the model holds a
// tile in that shows a picture of no tile of the round is a face marked
// (a selection drawn otherwise, a hint, a card back); elsewhere such a
// picture is drawing.
LookSeen CountLook(const Board& model, const LiveComparison& seen, bool picture);

// The bound game read again from a picture, two ways, kept apart from the
// model until the run decides: with this round's pictures placed (a framed
// tile in its kind, anything else counted as unknown), and, when some cell
// shows a picture the round has not, as Home reads a new board.
struct GameRead {
  Board placed;
  RecognitionState placed_recognition;
  PlacedRead placed_read;
  Board fresh;
  RecognitionState fresh_recognition;
  ReadResult fresh_read;
  std::optional<CellPos> fresh_framed;
  ReadSeen seen;
  // How the system stretched the picture read.
  PictureStretch stretch;
  // The picture read, kept should the run give up on it.
  std::string capture;
};

// Reads the bound window again from `snapshot` (just taken of it), as Home
// reads it: only the window Home bound, with no other window carrying the
// title come above it; never a minimised one or one too small for the
// board. Nothing, with state.status saying why, when there is no such
// window to read.
std::optional<GameRead> ReadGameAgain(AssistantState& state, Platform& platform,
                                      std::string snapshot);

// Takes the read as the model: the placed read, or the fresh one for a new
// board. The pairs of the burst in flight that the read shows gone are
// counted to the run (none when it is a new round).
void TakeGameRead(AssistantState& state, Platform& platform, GameRead& read, bool fresh);

// The model's layout stands: the burst's pairs the read shows gone are
// counted. Those it still shows whole stay in flight while the game may
// still be handling the burst (returns true: wait for them); once its time
// is up they were not taken, and go back on the model to be pressed again.
bool KeepModel(AssistantState& state, const Platform& platform, const GameRead& read,
               bool burst_wait_over);

}  // namespace marlovex
