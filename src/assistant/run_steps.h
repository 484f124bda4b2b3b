// The steps of a run, one room each, as the key dispatch (commands.cpp)
// and the rooms call one another: the run's own timer and waits
// (run_steps.cpp), acting on the model (act.cpp: the clicks, the hint),
// carrying out what the rule table decided on a look or a read
// (apply.cpp), and Home's read (home.cpp). None of them waits: a wait is
// the run timer and a state of the run.
#pragma once

#include <cstdint>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/platform.h"
#include "assistant/run.h"
#include "gamewin/window_locator.h"

namespace marlovex {

// Ends whatever the last key started: the timer stops, the run is idle.
void EndRun(AssistantState& state, Platform& platform);

// Waits in `next`, the timer firing every `period_ms`. A timer that cannot
// be started ends the run and says so, rather than leave it waiting for a
// firing that never comes.
bool WaitIn(AssistantState& state, Platform& platform, RunState next, std::int32_t period_ms);

// Takes pictures until two in a row are equal, then goes on as `why` says.
void StartSettling(AssistantState& state, Platform& platform, SettleFor why);

// The model shows the game: what the key wants done.
void Act(AssistantState& state, Platform& platform);

// One look at the game from the run's timer, then act, wait or read again.
void LookThenAct(AssistantState& state, Platform& platform);

// A firing of the timer while the picture settles.
void OnSettleStep(AssistantState& state, Platform& platform);

// Reads the game as Home does, from the windows `located` by the key, or
// located afresh once a wait is over.
void ReadHome(AssistantState& state, Platform& platform,
              const std::vector<WindowEntry>* located = nullptr);

// Home: when the assistant's own window covers the board of the game Home
// is about to read, it moves off first and the board is read once the game
// has redrawn what it uncovered.
void OnHome(AssistantState& state, Platform& platform, const std::vector<WindowEntry>& candidates);

}  // namespace marlovex
