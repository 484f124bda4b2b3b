#include "assistant/commands.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "assistant/capture_choice.h"
#include "assistant/clicks.h"
#include "assistant/decide.h"
#include "assistant/hint.h"
#include "assistant/live_board.h"
#include "assistant/log_events.h"
#include "assistant/observe.h"
#include "assistant/placement.h"
#include "assistant/text.h"
#include "board/geometry.h"
#include "board/placed_read.h"
#include "board/recognition.h"
#include "gamewin/window_scale.h"
#include "solver/planned_step.h"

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

void EndRun(AssistantState& state, Platform& platform) {
  LogRunEnd(state, platform);
  platform.timer.Stop();
  state.run = Run{};
}

// Waits in `next`, the timer firing every `period_ms`. A timer that cannot
// be started ends the run and says so, rather than leave it waiting for a
// firing that never comes.
bool WaitIn(AssistantState& state, Platform& platform, RunState next, std::int32_t period_ms) {
  if (!platform.timer.Start(period_ms)) {
    EndRun(state, platform);
    state.status = {StatusKind::kTimerFailed};
    return false;
  }
  state.run.state = next;
  LogWait(state, platform, next, period_ms);
  return true;
}

void StartSettling(AssistantState& state, Platform& platform, SettleFor why) {
  state.run.settle_for = why;
  state.run.settle_started_ms = platform.clock.NowMs();
  state.run.last_capture = CaptureBoardArea(platform, state.run.window);
  WaitIn(state, platform, RunState::kSettling, kSettleStepMs);
}

// The game refused a click: it runs with higher rights than the assistant,
// and will refuse every other. The run ends and says how to fix it.
void StopRefused(AssistantState& state, Platform& platform) {
  EndRun(state, platform);
  state.status = {StatusKind::kGameElevated};
}

// Takes the next pair off the model and clicks it. While the game holds a
// tile selected, the pair's presses are ordered so as never to pair with it
// by chance; the pair's clicks leave the game with no selection.
std::optional<RemovedPair> ClickNextPair(AssistantState& state, Platform& platform, bool& refused) {
  std::optional<RemovedPair> pair;
  PostResult posted = PostResult::kPosted;
  if (state.game_selection) {
    const std::optional<RemovedPair> next = NextPair(state.board, state.plan);
    if (!next) return std::nullopt;
    const std::vector<CellPos> presses = PressesForPair(state.board, state.game_selection, *next);
    pair = EliminatePlannedPair(state.board, state.plan);
    posted = ClickCells(platform.poster, state.run.window, presses);
    state.game_selection.reset();
  } else {
    pair = EliminatePlannedPair(state.board, state.plan);
    if (pair) posted = ClickPair(platform.poster, state.run.window, *pair);
  }
  refused = posted == PostResult::kRefused;
  return pair;
}

// Up to `most` pairs clicked from the model, with no picture taken between
// them: the burst in flight. False when the game refused them.
bool ClickPairs(AssistantState& state, Platform& platform, int most) {
  Run& run = state.run;
  run.in_flight.clear();
  for (int pass = 0; pass < most; ++pass) {
    bool refused = false;
    const std::optional<RemovedPair> pair = ClickNextPair(state, platform, refused);
    if (refused) {
      StopRefused(state, platform);
      return false;
    }
    if (!pair) break;
    run.in_flight.push_back(*pair);
  }
  if (!run.in_flight.empty()) {
    run.burst_posted_ms = platform.clock.NowMs();
    run.full_look_ms = run.burst_posted_ms;
    LogBurst(state, platform);
  }
  return true;
}

// The model has no pair left: the slider's pause, then the game's settled
// picture decides whether the run is over.
void PauseForNoPair(AssistantState& state, Platform& platform) {
  WaitIn(state, platform, RunState::kPausing, state.speed);
}

// F2's step: up to kPassesPerTick pairs; the game's answer is looked at on
// the next firings.
void ClickBurst(AssistantState& state, Platform& platform) {
  const int most = state.run.probing ? 1 : kPassesPerTick;
  if (!ClickPairs(state, platform, most)) return;
  const bool exhausted =
      static_cast<int>(state.run.in_flight.size()) < most && !NextPair(state.board, state.plan);
  if (exhausted) {
    PauseForNoPair(state, platform);
    return;
  }
  if (state.run.state != RunState::kTicking) {
    WaitIn(state, platform, RunState::kTicking, kTickPeriodMs);
  }
}

// F1's step. Its pair is in flight like a burst's: the status names a pair
// only once a look has seen the game take it. Each F1 pressed while the
// run waited asks for one more.
void ClickOnePair(AssistantState& state, Platform& platform) {
  Run& run = state.run;
  if (run.pairs_seen >= run.pairs_wanted) {
    state.status = {
        StatusKind::kPairRemoved, {}, run.pairs_seen, state.board.TileCount(), run.reread};
    EndRun(state, platform);
    return;
  }
  if (!ClickPairs(state, platform, run.pairs_wanted - run.pairs_seen)) return;
  if (run.in_flight.empty()) {
    if (run.pairs_seen > 0) {
      state.status = {
          StatusKind::kPairRemoved, {}, run.pairs_seen, state.board.TileCount(), run.reread};
      EndRun(state, platform);
      return;
    }
    PauseForNoPair(state, platform);
    return;
  }
  if (run.state != RunState::kTicking) WaitIn(state, platform, RunState::kTicking, kTickPeriodMs);
}

// F3's step: the pair F1 would remove next, only looked at, so F1 after it
// removes exactly this pair.
void ShowHint(AssistantState& state, Platform& platform) {
  const std::optional<RemovedPair> next = NextPair(state.board, state.plan);
  const int tiles = state.board.TileCount();
  if (!next) {
    state.status = {StatusKind::kNoHint, {}, 0, tiles, state.run.reread};
  } else {
    if (platform.hint != nullptr) {
      platform.hint->Show(state.run.window, MakeHint(state.board, *next));
    }
    state.status = {StatusKind::kHintShown, {}, 0, tiles, state.run.reread};
  }
  EndRun(state, platform);
}

void ReadHome(AssistantState& state, Platform& platform,
              const std::vector<WindowEntry>* located = nullptr);

// The model shows the game: what the key wants done.
void Act(AssistantState& state, Platform& platform) {
  switch (state.run.goal) {
    case RunGoal::kClearAll:
      ClickBurst(state, platform);
      return;
    case RunGoal::kOnePair:
      ClickOnePair(state, platform);
      return;
    case RunGoal::kHint:
      ShowHint(state, platform);
      return;
    case RunGoal::kHome:
      ReadHome(state, platform);
      return;
  }
}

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
    Image picture;
    if (picture.Load(platform.snapshots.AreaSnapshot(state.run.window, CaptureRect(cell))) !=
        BmpError::kNone) {
      return {};  // no picture: the full look says what became of the game
    }
    const LiveCell seen = CompareCell(state.board, state.model_blank, state.known, picture, cell);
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
  const int tiles = state.board.TileCount();
  if (run.goal == RunGoal::kClearAll) {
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
  state.removals_seen.Note(run.in_flight, platform.clock.NowMs());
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

// What the status says of a run that stops, and what it takes of the read.
void StopRun(AssistantState& state, Platform& platform, const Decision& decision, GameRead* read) {
  switch (decision.why) {
    case StopReason::kNoGame:
      state.status = {StatusKind::kNoGame};
      break;
    case StopReason::kWindowChanged:
      state.status = {StatusKind::kWindowChanged};
      break;
    case StopReason::kMinimised:
      state.status = {StatusKind::kMinimised};
      break;
    case StopReason::kTooSmall:
      state.status = {StatusKind::kTooSmall};
      break;
    case StopReason::kDoubtful: {
      const BoardSummary& placed = read->placed_read.read.summary;
      state.status = {StatusKind::kRereadDoubtful, placed, 0, placed.tiles};
      break;
    }
    case StopReason::kUnclear: {
      const BoardSummary& placed = read->placed_read.read.summary;
      state.status = {StatusKind::kRereadUnclear, placed, read->seen.unknown,
                      read->placed_read.known};
      break;
    }
    case StopReason::kNoResponse:
    case StopReason::kNone:
      // The game's board is what it shows: the clicks did nothing.
      if (read != nullptr) {
        TakeGameRead(state, platform, *read, false);
        const BoardSummary& placed = read->placed_read.read.summary;
        state.status = {StatusKind::kNoResponse, placed, 0, placed.tiles};
      }
      break;
  }
  EndRun(state, platform);
}

// The read decided on, carried out.
void ApplyRead(AssistantState& state, Platform& platform, const Facts& facts,
               const Decision& decision, GameRead& read) {
  Run& run = state.run;
  const BoardSummary& placed = read.placed_read.read.summary;
  KeepPicture(state, platform, facts, decision, read.capture, placed);
  StartClocks(run, facts, platform.clock.NowMs());
  switch (decision.step) {
    case Step::kTakeRead:
    case Step::kTakeNewBoard:
    case Step::kRetryClicks: {
      const bool fresh = decision.step == Step::kTakeNewBoard;
      // Clicks untaken leave the board as it was: no change to tell of.
      const bool reread = run.reread;
      TakeGameRead(state, platform, read, fresh);
      const ReadResult& taken = fresh ? read.fresh_read : read.placed_read.read;
      state.status = {StatusKind::kBoardChanged, taken.summary, 0, taken.summary.tiles};
      if (decision.step == Step::kRetryClicks) run.reread = reread;
      run.doubtful_reads = 0;
      run.unclear_since_ms = 0;
      run.drawing_since_ms = 0;
      if (fresh) run.last_progress_ms = platform.clock.NowMs();
      // Untaken clicks are tried again one pair at a time, so that a game
      // pausing for a while is not sent burst after burst meanwhile.
      run.probing = decision.step == Step::kRetryClicks;
      if (run.probing) state.status = {StatusKind::kAwaitingGame};
      Act(state, platform);
      return;
    }
    case Step::kKeepModel:
      if (KeepModel(state, platform, read, facts.progress.burst_wait_over)) {
        KeepLooking(state, platform);
        return;
      }
      run.unclear_since_ms = 0;
      run.drawing_since_ms = 0;
      PlayOn(state, platform, facts.progress.run_end && !NextPair(state.board, state.plan));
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
    case Step::kPlayOn:
    case Step::kLook:
    case Step::kReadAgain:
    case Step::kReadAfresh:
      // Not decisions on a read; never given for one.
      EndRun(state, platform);
      return;
  }
}

// The game's board read again (afresh: at a new scale, the way of capture
// chosen again), and the run goes on as the decision says.
void ReadThenDecide(AssistantState& state, Platform& platform, Facts facts, std::string capture,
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
  Image picture;
  static_cast<void>(picture.Load(std::move(capture)));  // not a picture: none, read so
  const std::int64_t now = platform.clock.NowMs();
  GameRead read = ObserveRead(state, now, std::move(picture));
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
void LookAt(AssistantState& state, Platform& platform, std::string capture, bool settled,
            bool run_end) {
  // A capture that gave no picture (the window went, or shows nothing) is
  // held against the model as such: it matches only a model read from none,
  // and otherwise the read again says what became of the game.
  Image picture;
  const bool loaded = picture.Load(capture) == BmpError::kNone;
  if (!loaded) picture = Image{};
  Facts facts;
  facts.progress = ProgressOf(state, platform, settled, run_end);
  const std::int64_t now = platform.clock.NowMs();
  if (ScaleChanged(state.model_stretch, picture)) {
    facts.look.scale_changed = true;
  } else {
    const LiveComparison seen =
        CompareWithModel(state.board, state.model_blank, state.known, picture);
    LogLook(state, platform, seen);
    facts.look = CountLook(state.board, seen, loaded);
    facts.progress.drawing_outlasted =
        facts.look.drawn > 0 && Outlasted(state.run.drawing_since_ms, now, kDrawWaitLimitMs);
  }
  const Decision decision = Decide(facts);
  LogDecision(state, platform, decision);
  if (decision.selection) state.game_selection = decision.selection->cell;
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

// One look at the game from the run's timer, then act, wait or read again.
// While the burst is in flight and the whole board was looked at lately, a
// glance at the burst's last pair comes first.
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
  std::string capture = CaptureBoardArea(platform, run.window);
  const bool settled = capture == run.last_capture;
  run.last_capture = std::move(capture);
  if (!settled && platform.clock.NowMs() - run.settle_started_ms < kSettleLimitMs) return;
  LogSettled(state, platform, settled);
  std::string picture = std::move(run.last_capture);
  run.last_capture.clear();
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

// Reads the game as Home does, from the windows `located` by the key, or
// located afresh once a wait is over.
void ReadHome(AssistantState& state, Platform& platform, const std::vector<WindowEntry>* located) {
  EndRun(state, platform);
  const std::vector<WindowEntry> candidates =
      located != nullptr ? *located : platform.locator.FindWindowsByFilters(kGameTitleFragment);
  // Read and plan into objects of their own and take them only once both
  // are done: running out of memory halfway leaves the model, the blank
  // template included, as it was.
  Board board;
  RecognitionState recognition = state.recognition;
  GameBinding binding;
  HomeRead home =
      ReadGame(board, recognition, platform.snapshots, candidates, binding, state.model_stretch);
  // A tile the player holds selected is read as a kind of its own; put in
  // its kind, it leaves the plan the true board.
  const std::optional<CellPos> selected = PlaceFramedTile(board);
  if (selected) {
    home.read.summary = Summarise(board);
    // The read is plausible now: the picture it took for an empty cell is
    // the template, as for any plausible read.
    if (home.read.summary.Plausible() && recognition.blank_template.empty()) {
      recognition.blank_template = home.read.blank;
    }
  }
  std::vector<RemovedPair> plan = PlanFor(state.planning, board);
  KnownPictures known = KnownPictures::FromBoard(board, home.read.blank);
  state.board = std::move(board);
  state.recognition = std::move(recognition);
  state.model_blank = std::move(home.read.blank);
  state.model_stretch = home.stretch;
  state.known = std::move(known);
  state.removals_seen.Clear();
  state.game_selection = selected;
  state.plan.Reset(std::move(plan));
  state.binding = std::move(binding);
  LogHome(state, platform, candidates, home.outcome, home.read.summary, state.binding);
  if (home.outcome == HomeOutcome::kRead) {
    LogCapture(state, platform, "home", home.way, home.tried, home.stretch);
    LogRead(state, platform, "home", home.read.summary);
  }
  switch (home.outcome) {
    case HomeOutcome::kRead:
      state.status = {StatusKind::kBoardRead, home.read.summary};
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

// Home: when the assistant's own window covers the board of the game Home
// is about to read, it moves off first and the board is read once the game
// has redrawn what it uncovered.
void OnHome(AssistantState& state, Platform& platform, const std::vector<WindowEntry>& candidates) {
  const auto readable = std::find_if(candidates.begin(), candidates.end(), CanHoldBoard);
  if (platform.own_window != nullptr && readable != candidates.end()) {
    const std::optional<PixelRect> own = platform.own_window->Bounds();
    // Where the game and its board lie among the assistant's windows, which
    // differs from the game's own terms when the system scales it.
    const PixelRect own_terms{readable->left, readable->top, readable->width, readable->height};
    const PixelRect game = readable->on_screen.IsEmpty() ? own_terms : readable->on_screen;
    const PixelRect board = ToScreen(kBoardArea, own_terms, game);
    if (own) {
      const std::optional<PixelPoint> clear =
          PlaceClearOfBoard(*own, game, board, platform.own_window->WorkAreaNear(*own));
      if (clear) {
        platform.own_window->MoveTo(*clear);
        state.run.goal = RunGoal::kHome;
        state.run.window = readable->handle;
        StartSettling(state, platform, SettleFor::kHome);
        return;
      }
    }
  }
  ReadHome(state, platform, &candidates);
}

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

std::u16string OnSpeedChanged(AssistantState& state, SpeedSetting position) {
  state.speed = position;
  return DecimalText(position) + u" Ms";
}

void OnPlanningToggled(AssistantState& state, bool on) {
  std::vector<RemovedPair> plan = PlanFor(on, state.board);
  state.planning = on;
  state.plan.Reset(std::move(plan));
}

void ApplySettings(AssistantState& state, const SettingsRead& read) {
  state.speed = read.settings.speed;
  state.planning = read.settings.planning;
  state.keys = read.settings.keys;
  state.key_mode = read.settings.key_mode;
  state.log.SetEnabled(read.settings.log);
  state.kept.SetEnabled(read.settings.log);
  if (!read.note.empty()) state.status = {StatusKind::kNote, {}, 0, 0, false, read.note};
}

Settings CurrentSettings(const AssistantState& state) {
  Settings settings;
  settings.speed = state.speed;
  settings.planning = state.planning;
  settings.keys = state.keys;
  settings.key_mode = state.key_mode;
  settings.log = state.log.Enabled();
  return settings;
}

void ShutDown(AssistantState& state) {
  state.board.Reset();
  state.plan.Clear();
  state.recognition = RecognitionState{};
  state.model_blank.clear();
  state.known.Clear();
  state.game_selection.reset();
  state.binding = GameBinding{};
  state.run = Run{};
}

}  // namespace marlovex
