#include "assistant/commands.h"

#include <optional>
#include <utility>
#include <vector>

#include "assistant/live_board.h"
#include "board/recognition.h"
#include "solver/planned_step.h"
#include "solver/planner.h"

namespace marlovex {
namespace {

// A key whose registration failed keeps identifier 0 and must never match.
bool Is(std::int32_t id, std::int32_t registered) { return registered != 0 && id == registered; }

std::optional<RemovedPair> EliminateOnce(AssistantState& state, Platform& platform) {
  // Speed and window are read at each pass: a slider move or a hotkey handled
  // during an earlier pass's pause takes effect from the next one.
  return EliminatePlannedPair(state.board, state.plan, state.game_window, state.speed,
                              StepTargets{platform.poster, platform.timer, platform.events});
}

void OnHome(AssistantState& state, Platform& platform, const std::vector<WindowEntry>& candidates) {
  // Read and plan into objects of their own and take them only once both
  // are done: running out of memory halfway leaves the model, the blank
  // template included, as it was.
  Board board;
  RecognitionState recognition = state.recognition;
  GameBinding binding;
  const HomeRead read = ReadGame(board, recognition, platform.snapshots, candidates, binding);
  std::vector<RemovedPair> plan = PlanFor(state.planning, board);
  state.board = std::move(board);
  state.recognition = std::move(recognition);
  state.plan.Reset(std::move(plan));
  state.binding = std::move(binding);
  state.game_window = state.binding.window;
  state.unanswered_reads = 0;
  switch (read.outcome) {
    case HomeOutcome::kRead:
      state.status = {StatusKind::kBoardRead, read.summary};
      break;
    case HomeOutcome::kNoGame:
      state.status = {StatusKind::kNoGame};
      break;
    case HomeOutcome::kMinimised:
      state.status = {StatusKind::kMinimised};
      break;
    case HomeOutcome::kTooSmall:
      state.status = {StatusKind::kTooSmall};
      break;
  }
}

// F1 and F2 click only the window whose board was read; without one they
// say why and do nothing else.
bool FindBoundGame(AssistantState& state, const std::vector<WindowEntry>& candidates) {
  state.game_window = PlayableWindow(state.binding, candidates);
  if (state.game_window != kNoWindow) return true;
  state.status = {candidates.empty()                  ? StatusKind::kNoGame
                  : state.binding.window == kNoWindow ? StatusKind::kPressHome
                                                      : StatusKind::kWindowChanged};
  return false;
}

// F1: stops the auto-run and removes one pair, looking at the game first.
// When the model has no pair left, the game's own picture decides: the same
// board ends the key there, another one is read and the pair taken from it.
void OnRemoveOne(AssistantState& state, Platform& platform) {
  const std::uint32_t key_serial = state.key_serial;
  LookResult look = LookBeforeActing(state, platform);
  if (!Acts(look)) return;
  bool reread = look == LookResult::kReread;
  std::optional<RemovedPair> removed = EliminateOnce(state, platform);
  if (!removed) {
    look = CheckRunEnd(state, platform, key_serial);
    if (!Acts(look)) return;
    if (look == LookResult::kReread) {
      reread = true;
      removed = EliminateOnce(state, platform);
    }
  }
  state.status = {removed ? StatusKind::kPairRemoved : StatusKind::kNoPair,
                  {},
                  0,
                  state.board.TileCount(),
                  reread};
  platform.events.ProcessPendingEvents();
}

// F3: the pair F1 would remove next, from the model after looking at the
// game as F1 does; the plan is only looked at, so F1 after it removes exactly
// this pair.
void OnHint(AssistantState& state, Platform& platform, const std::vector<WindowEntry>& candidates) {
  if (!FindBoundGame(state, candidates) || !Acts(LookBeforeActing(state, platform))) return;
  const std::optional<RemovedPair> next = NextPair(state.board, state.plan);
  if (!next) {
    state.status = {StatusKind::kNoHint, {}, 0, state.board.TileCount()};
    return;
  }
  if (platform.hint != nullptr) {
    platform.hint->Show(state.game_window, MakeHint(state.board, *next));
  }
  state.status = {StatusKind::kHintShown, {}, 0, state.board.TileCount()};
}

}  // namespace

int OnHotkey(AssistantState& state, Platform& platform, std::int32_t id) {
  ++state.key_serial;
  // Every key follows the game window, so a restarted game is found again.
  const std::vector<WindowEntry> candidates =
      platform.locator.FindWindowsByFilters(kGameTitleFragment);

  if (platform.hint != nullptr) platform.hint->Hide();

  if (Is(id, state.hotkeys.home)) OnHome(state, platform, candidates);
  if (Is(id, state.hotkeys.f2) && FindBoundGame(state, candidates)) {
    state.run_pairs = 0;
    state.status = {StatusKind::kAutoRunStarted};
    platform.timer.SetPeriod(kAutoRunPeriodMs);
  }
  if (Is(id, state.hotkeys.f1)) {
    platform.timer.SetPeriod(0);
    if (FindBoundGame(state, candidates)) OnRemoveOne(state, platform);
  }
  if (Is(id, state.hotkeys.f3)) OnHint(state, platform, candidates);
  return 0;
}

void OnTimerTick(AssistantState& state, Platform& platform) {
  // A fixed number of passes, not "until the board is empty": once no pair
  // is left each remaining pass stops the timer again and pauses. The status
  // changes once, when the pass that finds no pair stops a running timer.
  // A tick queued before F1 or F2 found no window whose board was read
  // would only empty the model: clicks to no window go nowhere.
  if (state.game_window == kNoWindow) {
    platform.timer.SetPeriod(0);
    return;
  }
  const std::uint32_t key_serial = state.key_serial;
  // A running auto-run looks at the game before its passes; the passes of
  // one tick then click from the model alone, no capture between pairs.
  if (platform.timer.Period() > 0) {
    const LookResult look = LookBeforeActing(state, platform);
    if (look == LookResult::kStop) platform.timer.SetPeriod(0);
    if (!Acts(look)) return;
  }
  for (int pass = 0; pass < kPassesPerTick; ++pass) {
    const bool running = platform.timer.Period() > 0;
    if (EliminateOnce(state, platform)) {
      ++state.run_pairs;
      continue;
    }
    if (!running) continue;
    // The model has no pair left: the run ends only on the game's word.
    switch (CheckRunEnd(state, platform, key_serial)) {
      case LookResult::kAsModel:
        state.status = {StatusKind::kAutoRunStopped, {}, state.run_pairs, state.board.TileCount()};
        break;
      case LookResult::kReread:
        // The next tick goes on from the board read, looking first as ever.
        platform.timer.SetPeriod(kAutoRunPeriodMs);
        return;
      case LookResult::kStop:
        return;
      case LookResult::kInterrupted:
        // A key handled during the pause has its say; the passes left work
        // on whatever board it left, as they always have.
        break;
    }
  }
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
  state.binding = GameBinding{};
}

}  // namespace marlovex
