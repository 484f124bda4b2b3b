// The model as the run changes it on what it decided (decide.h): a read
// taken as the game's board, or the model's layout kept with the burst's
// pairs it shows gone counted. The assistant never acts on an old picture:
// before F1, F3 and every auto-run tick the bound window is captured again
// and held against the model (observe.h). Nothing here waits.
#pragma once

#include <optional>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/observe.h"
#include "assistant/platform.h"
#include "board/live_check.h"
#include "board/placed_read.h"
#include "board/plausibility.h"
#include "solver/eliminate.h"

namespace marlovex {

// A picture of `window` in which only the board's cells need be the game's
// (the rest may be black): all a look or a read needs, and far less to copy
// off the screen than the whole window; no picture when there is none.
Capture CaptureBoardArea(Platform& platform, WindowHandle window);

// The game was seen to take the pairs `taken`: their kinds are no blocks,
// and the game answers, so the kinds it left untaken may be pressed again.
void NoteTaken(AssistantState& state, const std::vector<RemovedPair>& taken);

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
