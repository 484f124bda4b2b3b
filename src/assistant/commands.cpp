#include "assistant/commands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "assistant/log_events.h"
#include "assistant/run_steps.h"

namespace marlovex {
namespace {

// Counts the handlers on the stack, so the tests can see there is only
// ever one.
class HandlerScope {
 public:
  explicit HandlerScope(AssistantState& state) : state_(state) {
    ++state_.handler_depth;
    state_.deepest_handlers = std::max(state_.deepest_handlers, state_.handler_depth);
  }
  ~HandlerScope() { --state_.handler_depth; }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  AssistantState& state_;
};

// A key whose registration failed keeps identifier 0 and must never match.
bool Is(std::int32_t id, std::int32_t registered) { return registered != 0 && id == registered; }

// F1, F2 and F3 act only on the window whose board was read; without one
// they say why and do nothing else.
std::optional<WindowHandle> FindBoundGame(AssistantState& state,
                                          const std::vector<WindowEntry>& candidates) {
  if (const std::optional<WindowEntry> game = PlayableWindow(state.binding, candidates)) {
    return game->handle;
  }
  state.status = {candidates.empty()      ? StatusKind::kNoGame
                  : !state.binding.window ? StatusKind::kPressHome
                                          : StatusKind::kWindowChanged};
  return std::nullopt;
}

void StartRun(AssistantState& state, Platform& platform, RunGoal goal, WindowHandle game) {
  state.run.goal = goal;
  state.run.window = game;
  state.run.last_progress_ms = platform.clock.NowMs();
  if (goal == RunGoal::kClearAll) {
    state.status = {StatusKind::kAutoRunStarted};
    WaitIn(state, platform, RunState::kTicking, kTickPeriodMs);
    return;
  }
  LookThenAct(state, platform);
}

}  // namespace

void OnAction(AssistantState& state, Platform& platform, KeyAction action) {
  const HandlerScope scope(state);
  LogKey(state, platform, action);
  // F1 pressed again while the last F1 waits for the game to finish
  // drawing: both pairs are clicked once it has.
  if (action == KeyAction::kOnePair && state.run.goal == RunGoal::kOnePair &&
      state.run.state == RunState::kTicking) {
    ++state.run.pairs_wanted;
    return;
  }
  EndRun(state, platform);
  if (platform.hint != nullptr) platform.hint->Hide();
  // Every key follows the game window, so a restarted game is found again.
  const std::vector<WindowEntry> candidates =
      platform.locator.FindWindowsByFilters(kGameTitleFragment);

  if (action == KeyAction::kReadBoard) {
    OnHome(state, platform, candidates);
    return;
  }
  const RunGoal goal = action == KeyAction::kAll       ? RunGoal::kClearAll
                       : action == KeyAction::kOnePair ? RunGoal::kOnePair
                                                       : RunGoal::kHint;
  if (const std::optional<WindowHandle> game = FindBoundGame(state, candidates)) {
    StartRun(state, platform, goal, *game);
  }
}

int OnHotkey(AssistantState& state, Platform& platform, std::int32_t id) {
  const HotkeyIds& ids = state.hotkeys;
  if (Is(id, ids.home)) OnAction(state, platform, KeyAction::kReadBoard);
  if (Is(id, ids.f2)) OnAction(state, platform, KeyAction::kAll);
  if (Is(id, ids.f1)) OnAction(state, platform, KeyAction::kOnePair);
  if (Is(id, ids.f3)) OnAction(state, platform, KeyAction::kHint);
  return 0;
}

void OnRunTimer(AssistantState& state, Platform& platform) {
  const HandlerScope scope(state);
  switch (state.run.state) {
    case RunState::kIdle:
      // A firing queued before the run ended.
      platform.timer.Stop();
      return;
    case RunState::kTicking:
      LookThenAct(state, platform);
      return;
    case RunState::kPausing:
      StartSettling(state, platform, SettleFor::kRunEnd);
      return;
    case RunState::kSettling:
      OnSettleStep(state, platform);
      return;
  }
}

bool RunInProgress(const AssistantState& state) { return state.run.state != RunState::kIdle; }

}  // namespace marlovex
