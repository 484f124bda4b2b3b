/*
 * Ends a run, puts it into a timed wait, or starts the wait for a still picture, with the state
 * set here telling the next firing what to do.
 */
#include "assistant/run_steps.h"

#include "assistant/live_board.h"
#include "assistant/log_events.h"

namespace marlovex {

void EndRun(AssistantState& state, Platform& platform) {
  LogRunEnd(state, platform);
  platform.timer.Stop();
  state.run = Run{};
}

bool WaitIn(AssistantState& state, Platform& platform, RunState next, std::int32_t period_ms) {
  if (!platform.timer.Start(period_ms)) {
    EndRun(state, platform);
    state.status = {StatusKind::kTimerFailed};
    return false;
  }
  // Set only once the timer runs, so a failed start leaves the run idle.
  state.run.state = next;
  LogWait(state, platform, next, period_ms);
  return true;
}

void StartSettling(AssistantState& state, Platform& platform, SettleFor why) {
  state.run.settle_for = why;
  state.run.settle_started_ms = platform.clock.NowMs();
  // Taken before the wait, so the first firing already has a picture to compare with.
  state.run.last_capture = CaptureBoardArea(platform, state.run.window);
  WaitIn(state, platform, RunState::kSettling, kSettleStepMs);
}

}  // namespace marlovex
