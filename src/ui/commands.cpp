#include "ui/commands.h"

#include <utility>

#include "board/recognition.h"
#include "solver/eliminate.h"

namespace marlovex {
namespace {

// A key whose registration failed keeps identifier 0 and must never match.
bool Is(std::int32_t id, std::int32_t registered) { return registered != 0 && id == registered; }

void EliminateOnce(AssistantState& state, Platform& platform) {
  // Speed and window are read at each pass: a slider move or a hotkey handled
  // during an earlier pass's pause takes effect from the next one.
  EliminateOnePair(state.board, state.game_window, state.speed,
                   StepTargets{platform.poster, platform.timer, platform.events});
}

}  // namespace

int OnHotkey(AssistantState& state, Platform& platform, std::int32_t id) {
  // Every key follows the game window, so a restarted game is found again.
  state.game_window = platform.locator.FindWindowByFilters(kGameTitleFragment);

  if (Is(id, state.hotkeys.home)) {
    // Read into a board of its own and take it only once the whole read is
    // done: running out of memory halfway leaves the model as it was.
    Board read;
    CaptureBoard(read, state.recognition, platform.snapshots, state.game_window);
    state.board = std::move(read);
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

void ShutDown(AssistantState& state) {
  state.board.Reset();
  state.recognition = RecognitionState{};
  state.game_window = kNoWindow;
}

}  // namespace marlovex
