// What the hotkeys, the auto-run timer and the speed slider do. Each handler
// runs on the user-interface thread; pauses and event processing inside them
// let further handlers run nested, which is why they read the shared state
// afresh rather than keeping copies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "assistant/assistant_state.h"
#include "assistant/platform.h"
#include "solver/run_control.h"

namespace marlovex {

// Passes of the elimination step per timer tick.
inline constexpr int kPassesPerTick = 88;
inline constexpr std::int32_t kAutoRunPeriodMs = 1;

// Locates the windows carrying the game's title, then: Home reads the board
// of the first that holds a plausible one, binds the board to it (and plans
// its clearing while planning is on); F2 starts the auto-run, F1 stops it
// and removes one pair, both only when the window found is the bound one.
// F3 shows the pair F1 would remove next over the game, and reads, clicks
// and changes nothing. Every key first takes away a hint still shown.
// Each key leaves its outcome in state.status. Returns 0.
int OnHotkey(AssistantState& state, Platform& platform, std::int32_t id);

// One auto-run tick: kPassesPerTick elimination steps. When the auto-run
// stops, state.status says what it did.
void OnTimerTick(AssistantState& state, Platform& platform);

// The slider moved: keeps the new speed and returns the caption for the
// label beside the slider ("25 Ms").
std::u16string OnSpeedChanged(AssistantState& state, SpeedSetting position);

// The planning checkbox changed: off drops the plan at once, so the next
// pass takes the fixed order's pair; on plans again from the model.
void OnPlanningToggled(AssistantState& state, bool on);

// The exit hook, run once when the message loop ends: releases the model
// (every cell's picture, the last snapshot, the blank template) so nothing of
// the user's game outlives the window. The window's own resources (hotkeys,
// timer, notification-area icon) go with its WM_DESTROY.
void ShutDown(AssistantState& state);

}  // namespace marlovex
