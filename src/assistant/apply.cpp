// Carrying out what the rule table (decide.h) decided on the facts a glance,
// a look or a read gathered (observe.h): the one place a run changes its
// state on what the game shows. The log and the kept pictures take the
// facts and the decision once it is taken.
#include <optional>
#include <string>
#include <utility>

#include "assistant/blocks.h"
#include "assistant/capture_choice.h"
#include "assistant/decide.h"
#include "assistant/live_board.h"
#include "assistant/log_events.h"
#include "assistant/observe.h"
#include "assistant/run_steps.h"
#include "board/cell_reader.h"
#include "board/geometry.h"
#include "board/live_check.h"
#include "gamewin/capture.h"
#include "solver/planned_step.h"

namespace marlovex {
namespace {

bool BurstWaitOver(const AssistantState& state, const Platform& platform) {
  return platform.clock.NowMs() - state.run.burst_posted_ms >= kBurstWaitLimitMs;
}

// Whether a wait that began at `since` (0: not begun) has lasted `limit`.
bool Outlasted(std::int64_t since, std::int64_t now, std::int64_t limit) {
  return since != 0 && now - since >= limit;
}

// The run's waits begin with the first look that finds what they wait out.
void StartClocks(Run& run, const Facts& facts, std::int64_t now) {
  if (!facts.window && !facts.glance && !facts.look.scale_changed) {
    if (facts.look.drawn == 0) {
      run.drawing_since_ms = 0;
    } else if (run.drawing_since_ms == 0) {
      run.drawing_since_ms = now;
    }
    if (facts.look.covered == 0) {
      run.covering_since_ms = 0;
      run.covering_read = false;
    } else if (run.covering_since_ms == 0) {
      run.covering_since_ms = now;
    }
  }
  if (facts.read && facts.read->unknown > 0 && run.unclear_since_ms == 0) {
    run.unclear_since_ms = now;
  }
}

// What the run's clicks and waits are now, for a look or a read at `now`.
RunProgress ProgressOf(const AssistantState& state, const Platform& platform, bool settled,
                       bool run_end) {
  const Run& run = state.run;
  const std::int64_t now = platform.clock.NowMs();
  RunProgress progress;
  progress.in_flight = !run.in_flight.empty();
  progress.burst_wait_over = BurstWaitOver(state, platform);
  progress.full_look_due = now - run.full_look_ms >= kFullLookPeriodMs;
  progress.settled = settled;
  progress.run_end = run_end;
  return progress;
}

// Whether the game still shows a tile, or is still drawing its removal, in
// a cell of the burst's last pair.
GlanceSeen GlanceAtLastPair(const AssistantState& state, Platform& platform) {
  const RemovedPair last = state.run.in_flight.back();
  for (const CellPos cell : {last.first, last.second}) {
    const Capture capture = platform.snapshots.AreaSnapshot(state.run.window, CaptureRect(cell));
    if (capture.empty()) return {};  // no picture: the full look says what became of the game
    const LiveCell seen = CompareCell(state.model.board(), state.model.blank(), state.model.known(),
                                      *ReaderFor(capture.pixels, capture.stretch), cell);
    if (seen == LiveCell::kPending || seen == LiveCell::kDrawn) return {true};
  }
  return {};
}

// A wait on the game, for a key that acted at once: the run timer's firings
// look again.
void KeepLooking(AssistantState& state, Platform& platform) {
  if (state.run.state != RunState::kTicking) {
    WaitIn(state, platform, RunState::kTicking, kTickPeriodMs);
  }
}

// The model has no pair left and the game shows its board: the run ends
// and says what is left.
void EndAtModelBoard(AssistantState& state, Platform& platform) {
  Run& run = state.run;
  const int tiles = state.model.board().TileCount();
  if (OnlyBlocksLeft(state.model.board(), state.blocks) &&
      (run.goal == RunGoal::kClearAll || run.goal == RunGoal::kOnePair)) {
    state.status = {StatusKind::kOnlyBlocksLeft, {}, run.pairs_seen, tiles};
  } else if (run.goal == RunGoal::kClearAll) {
    state.status = {StatusKind::kAutoRunStopped, {}, run.pairs_seen, tiles};
  } else if (run.goal == RunGoal::kOnePair && run.pairs_seen > 0) {
    state.status = {StatusKind::kPairRemoved, {}, run.pairs_seen, tiles, run.reread};
  } else {
    state.status = {StatusKind::kNoPair, {}, 0, tiles, run.reread};
  }
  EndRun(state, platform);
}

// The burst in flight has gone from the screen whole: the game took it.
void CountBurstSeen(AssistantState& state, const Platform& platform) {
  Run& run = state.run;
  if (!run.in_flight.empty()) {
    run.last_progress_ms = platform.clock.NowMs();
    run.probing = false;
  }
  run.pairs_seen += static_cast<int>(run.in_flight.size());
  state.model.SeenGone(run.in_flight, platform.clock.NowMs());
  NoteTaken(state, run.in_flight);
  run.in_flight.clear();
}

// The model is the game's board: act on it, or, at the run's end, stop.
void PlayOn(AssistantState& state, Platform& platform, bool run_end) {
  CountBurstSeen(state, platform);
  state.run.doubtful_reads = 0;
  state.run.drawing_since_ms = 0;
  state.run.unclear_since_ms = 0;
  if (run_end) {
    EndAtModelBoard(state, platform);
    return;
  }
  Act(state, platform);
}

void StartSettling(AssistantState& state, Platform& platform, bool run_end) {
  StartSettling(state, platform, run_end ? SettleFor::kRunEnd : SettleFor::kReadAgain);
}

// The status line as the decision says, with the counts of `read` (none
// for a decision on the window alone).
StatusEvent StatusOf(StatusKind kind, const GameRead* read) {
  if (read == nullptr) return {kind};
  const BoardSummary& placed = read->placed_read.read.summary;
  switch (kind) {
    case StatusKind::kRereadUnclear:
      return {kind, placed, read->seen.unknown, read->placed_read.known};
    case StatusKind::kRereadDoubtful:
      return {kind, placed, 0, placed.tiles};
    case StatusKind::kAwaitingGame:
      return {kind};
    default:
      return {kind, placed, 0, placed.tiles};
  }
}

// A run that stops: the read it takes, what the status says.
void StopRun(AssistantState& state, Platform& platform, const Decision& decision, GameRead* read) {
  if (read != nullptr && decision.adopt) TakeGameRead(state, platform, *read, false);
  if (decision.status) state.status = StatusOf(*decision.status, read);
  EndRun(state, platform);
}

// The read decided on, carried out.
void ApplyRead(AssistantState& state, Platform& platform, const Facts& facts,
               const Decision& decision, GameRead& read) {
  Run& run = state.run;
  const BoardSummary& placed = read.placed_read.read.summary;
  KeepPicture(state, platform, facts, decision, read.capture, placed);
  StartClocks(run, facts, platform.clock.NowMs());
  if (decision.covering_explained) run.covering_read = true;
  if (decision.adopt && decision.step != Step::kStop) {
    const bool fresh = *decision.adopt == ReadTaken::kFresh;
    // Clicks untaken leave the board as it was: no change to tell of.
    const bool reread = run.reread;
    TakeGameRead(state, platform, read, fresh);
    const ReadResult& taken = fresh ? read.fresh_read : read.placed_read.read;
    if (decision.status == StatusKind::kBoardChanged) {
      state.status = {StatusKind::kBoardChanged, taken.summary, 0, taken.summary.tiles};
    } else if (decision.status) {
      state.status = StatusOf(*decision.status, &read);
    }
    if (decision.press_again) run.reread = reread;
    run.doubtful_reads = 0;
    run.unclear_since_ms = 0;
    run.drawing_since_ms = 0;
    if (fresh) run.last_progress_ms = platform.clock.NowMs();
    run.probing = decision.press_again;
    Act(state, platform);
    return;
  }
  switch (decision.step) {
    case Step::kKeepModel:
      if (KeepModel(state, platform, read, facts.progress.burst_wait_over)) {
        KeepLooking(state, platform);
        return;
      }
      run.unclear_since_ms = 0;
      run.drawing_since_ms = 0;
      PlayOn(state, platform,
             facts.progress.run_end && !NextPair(state.model.board(), state.model.plan()));
      return;
    case Step::kWait:
      KeepLooking(state, platform);
      return;
    case Step::kSettle:
      if (read.seen.Doubtful()) ++run.doubtful_reads;
      StartSettling(state, platform, false);
      return;
    case Step::kStop:
      StopRun(state, platform, decision, &read);
      return;
    case Step::kTakeRead:
    case Step::kTakeNewBoard:
    case Step::kRetryClicks:
    case Step::kPlayOn:
    case Step::kLook:
    case Step::kReadAgain:
    case Step::kReadAfresh:
      // Taken above, or not decisions on a read (never given for one).
      EndRun(state, platform);
      return;
  }
}

// The game's board read again (afresh: at a new scale, the way of capture
// chosen again), and the run goes on as the decision says.
void ReadThenDecide(AssistantState& state, Platform& platform, Facts facts, Capture capture,
                    bool afresh) {
  Run& run = state.run;
  // The run's end check asked for this read's picture.
  const bool asked = state.kept.TakeAsk();
  // Never a read of a window Home did not bind.
  const WindowSeen window =
      ObserveWindow(state.binding, platform.locator.FindWindowsByFilters(kGameTitleFragment));
  facts.window = window.fact;
  if (window.fact != WindowFact::kBound) {
    const Decision decision = Decide(facts);
    LogDecision(state, platform, decision);
    StopRun(state, platform, decision, nullptr);
    return;
  }
  if (afresh) capture = StartAfresh(state, platform, *window.bound);
  const std::int64_t now = platform.clock.NowMs();
  GameRead read = ObserveRead(state.model, state.run.in_flight, now,
                              std::move(capture));  // no picture: none, read so
  read.seen.asked_to_keep = asked;
  RunProgress& progress = facts.progress;
  progress.doubtful_outlasted =
      read.seen.Doubtful() && run.doubtful_reads + 1 >= kDoubtfulReadLimit;
  progress.unclear_outlasted =
      read.seen.unknown > 0 && Outlasted(run.unclear_since_ms, now, kUnclearWaitLimitMs);
  progress.no_response_outlasted = now - run.last_progress_ms >= kNoResponseLimitMs;
  facts.read = read.seen;
  const Decision decision = Decide(facts);
  LogRead(state, platform, "again", read.placed_read.read.summary);
  LogDecision(state, platform, decision);
  ApplyRead(state, platform, facts, decision, read);
}

// One look at `capture` (a picture of the game, settled or not) against the
// model, and the run goes on as the decision says.
void LookAt(AssistantState& state, Platform& platform, Capture capture, bool settled,
            bool run_end) {
  // A capture that gave no picture (the window went, or shows nothing) is
  // held against the model as such: it matches only a model read from none,
  // and otherwise the read again says what became of the game.
  Facts facts;
  facts.progress = ProgressOf(state, platform, settled, run_end);
  const std::int64_t now = platform.clock.NowMs();
  if (ScaleChanged(state.model.stretch(), capture)) {
    facts.look.scale_changed = true;
  } else {
    const LiveComparison seen =
        CompareWithModel(state.model.board(), state.model.blank(), state.model.known(),
                         *ReaderFor(capture.pixels, capture.stretch));
    LogLook(state, platform, seen);
    facts.look = CountLook(state.model.board(), seen, !capture.empty(),
                           RemovalsBeingDrawn(state.model, state.run.in_flight, now));
    facts.progress.drawing_outlasted =
        facts.look.drawn > 0 && Outlasted(state.run.drawing_since_ms, now, kDrawWaitLimitMs);
    facts.progress.covering_outlasted =
        facts.look.covered > 0 && Outlasted(state.run.covering_since_ms, now, kDrawWaitLimitMs);
    facts.progress.covering_read = state.run.covering_read;
  }
  const Decision decision = Decide(facts);
  LogDecision(state, platform, decision);
  if (decision.selection) state.model.AdoptSelection(decision.selection->cell);
  StartClocks(state.run, facts, now);
  switch (decision.step) {
    case Step::kPlayOn:
      PlayOn(state, platform, run_end);
      return;
    case Step::kWait:
      KeepLooking(state, platform);
      return;
    case Step::kSettle:
      StartSettling(state, platform, run_end);
      return;
    case Step::kReadAgain:
      if (run_end) state.kept.AskForNextRead();
      ReadThenDecide(state, platform, facts, std::move(capture), false);
      return;
    case Step::kReadAfresh: {
      // No cell compares with the model, and the way of capture is chosen
      // again: the read decides as on a settled picture that changed whole.
      Facts afresh;
      afresh.look.changed = kCellCount;
      afresh.progress.settled = true;
      afresh.progress.run_end = run_end;
      ReadThenDecide(state, platform, afresh, std::move(capture), true);
      return;
    }
    default:
      EndRun(state, platform);  // never: a look alone decides none of the others
      return;
  }
}

}  // namespace

void LookThenAct(AssistantState& state, Platform& platform) {
  Run& run = state.run;
  Facts glance;
  glance.progress = ProgressOf(state, platform, false, false);
  if (glance.progress.in_flight && !glance.progress.burst_wait_over &&
      !glance.progress.full_look_due) {
    glance.glance = GlanceAtLastPair(state, platform);
    const Decision decision = Decide(glance);
    LogDecision(state, platform, decision);
    if (decision.step == Step::kWait) return;
  }
  run.full_look_ms = platform.clock.NowMs();
  LookAt(state, platform, CaptureBoardArea(platform, run.window), false, false);
}

void OnSettleStep(AssistantState& state, Platform& platform) {
  Run& run = state.run;
  Capture capture = CaptureBoardArea(platform, run.window);
  const bool settled = capture == run.last_capture;
  run.last_capture = std::move(capture);
  if (!settled && platform.clock.NowMs() - run.settle_started_ms < kSettleLimitMs) return;
  LogSettled(state, platform, settled);
  Capture picture = std::move(run.last_capture);
  run.last_capture = Capture{};
  switch (run.settle_for) {
    case SettleFor::kReadAgain:
      LookAt(state, platform, std::move(picture), true, false);
      return;
    case SettleFor::kRunEnd:
      LookAt(state, platform, std::move(picture), true, true);
      return;
    case SettleFor::kHome:
      ReadHome(state, platform);
      return;
  }
}

}  // namespace marlovex
