// What the hotkeys, the run timer, the speed slider and the planning
// checkbox do. Every handler runs on the user-interface thread, does its
// work and returns: a wait (for the game to show a burst, for its picture to
// settle, the slider's pause) is a state of the run and the run timer, so no
// handler ever runs inside another, and a key takes over from whatever the
// run is doing.
#pragma once

#include <cstdint>
#include <string>

#include "assistant/assistant_state.h"
#include "assistant/key_binding.h"
#include "assistant/platform.h"
#include "assistant/settings.h"

namespace marlovex {

// Every key first ends the run and takes away a hint still shown, and
// locates the windows carrying the game's title. Home reads the board of the
// first that holds a plausible one and binds the board to it (planning its
// clearing while planning is on), moving the assistant's window off that
// board first when it covers it. F2 starts the auto-run; F1 removes one pair;
// F3 shows over the game the pair F1 would remove next, and clicks nothing.
// F1, F2 and F3 act only on the bound window, and each looks at the game
// before it clicks or shows anything: a game that changed is read again
// first. Each key leaves its outcome in state.status. Returns 0.
int OnHotkey(AssistantState& state, Platform& platform, std::int32_t id);

// The same for an action, whichever key the player gave it.
void OnAction(AssistantState& state, Platform& platform, KeyAction action);

// The run timer fired: the run moves on by one step.
void OnRunTimer(AssistantState& state, Platform& platform);

// Whether a run is under way (F2's, or a key waiting for the game).
bool RunInProgress(const AssistantState& state);

// The slider moved: keeps the new speed and returns the caption for the
// label beside the slider ("25 Ms").
std::u16string OnSpeedChanged(AssistantState& state, SpeedSetting position);

// The planning checkbox changed: off drops the plan at once, so the next
// pass takes the fixed order's pair; on plans again from the model.
void OnPlanningToggled(AssistantState& state, bool on);

// Settings read at start: speed, planning, keys and key mode (the window
// places itself). A note about a damaged file goes to the status line.
void ApplySettings(AssistantState& state, const SettingsRead& read);

// What is to be remembered now, the window's place aside.
Settings CurrentSettings(const AssistantState& state);

// The exit hook, run once when the message loop ends: releases the model
// (every cell's picture, the blank template) so nothing of the user's game
// outlives the window. The window's own resources (hotkeys, timer,
// notification-area icon) go with its WM_DESTROY.
void ShutDown(AssistantState& state);

}  // namespace marlovex
