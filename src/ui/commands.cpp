#include "ui/commands.h"

#include <utility>

#include "board/recognition.h"
#include "solver/planned_step.h"
#include "solver/planner.h"

namespace marlovex {
namespace {

// A key whose registration failed keeps identifier 0 and must never match.
bool Is(std::int32_t id, std::int32_t registered) { return registered != 0 && id == registered; }

void EliminateOnce(AssistantState& state, Platform& platform) {
  // Speed and window are read at each pass: a slider move or a hotkey handled
  // during an earlier pass's pause takes effect from the next one.
  EliminatePlannedPair(state.board, state.plan, state.game_window, state.speed,
                       StepTargets{platform.poster, platform.timer, platform.events});
}

// Nothing while planning is off: the step then takes the fixed order.
std::vector<RemovedPair> PlanFor(bool planning, const Board& board) {
  if (!planning) return {};
  return PlanFullClear(board).pairs;
}

}  // namespace

int OnHotkey(AssistantState& state, Platform& platform, std::int32_t id) {
  // Every key follows the game window, so a restarted game is found again.
  state.game_window = platform.locator.FindWindowByFilters(kGameTitleFragment);

  if (Is(id, state.hotkeys.home)) {
    // Read and plan into objects of their own and take them only once both
    // are done: running out of memory halfway leaves the model as it was.
    Board read;
    CaptureBoard(read, state.recognition, platform.snapshots, state.game_window);
    std::vector<RemovedPair> plan = PlanFor(state.planning, read);
    state.board = std::move(read);
    state.plan.Reset(std::move(plan));
  }
  if (Is(id, state.hotkeys.f2)) {
    platform.timer.SetPeriod(kAutoRunPeriodMs);
  }
  if (Is(id, state.hotkeys.f1)) {
    platform.timer.SetPeriod(0);
    EliminateOnce(state, platform);
    platform.events.ProcessPendingEvents();
  }
  return 0;
}

void OnTimerTick(AssistantState& state, Platform& platform) {
  // A fixed number of passes, not "until the board is empty": once no pair
  // is left each remaining pass stops the timer again and pauses.
  for (int pass = 0; pass < kPassesPerTick; ++pass) EliminateOnce(state, platform);
}

std::u16string OnSpeedChanged(AssistantState& state, SpeedSetting position) {
  state.speed = position;
  std::u16string caption;
  for (const char c : std::to_string(position)) caption.push_back(static_cast<char16_t>(c));
  return caption + u" Ms";
}

void OnPlanningToggled(AssistantState& state, bool on) {
  std::vector<RemovedPair> plan = PlanFor(on, state.board);
  state.planning = on;
  state.plan.Reset(std::move(plan));
}

void ShutDown(AssistantState& state) {
  state.board.Reset();
  state.plan.Clear();
  state.recognition = RecognitionState{};
  state.game_window = kNoWindow;
}

}  // namespace marlovex
