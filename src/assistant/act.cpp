// Acting on the model, once a look has found it the game's board: the
// pairs clicked (a burst for F2, the pairs asked for by F1), the hint shown
// for F3, Home's read once the game has redrawn.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "assistant/blocks.h"
#include "assistant/clicks.h"
#include "assistant/hint.h"
#include "assistant/log_events.h"
#include "assistant/run_steps.h"
#include "board/geometry.h"
#include "solver/eliminate.h"
#include "solver/link.h"
#include "solver/planned_step.h"

namespace marlovex {
namespace {

// The game refused a click: it runs with higher rights than the assistant,
// and will refuse every other. The run ends and says how to fix it.
void StopRefused(AssistantState& state, Platform& platform) {
  EndRun(state, platform);
  state.status = {StatusKind::kGameElevated};
}

// Whether a later pair of the plan would be taken off the model as it
// stands now: two tiles of one kind that link, the earlier first.
bool Playable(const Board& board, const RemovedPair& pair) {
  const TileType type = board.type(pair.first);
  return type != kBlank && board.type(pair.second) == type &&
         IndexOf(pair.first) < IndexOf(pair.second) && CanLink(board, pair.first, pair.second);
}

// The pair to press next, within what the burst may press of each kind
// before the game answers: the plan's next pair; else, its kind having had
// its pairs, the plan's first later pair of a kind that may still be
// pressed, then the fixed order's among those kinds, so that another
// kind's going answers for it. A burst that has pressed nothing and finds
// no such pair presses the plan's next as it was: only it can show the
// game answering again, as a pause ends.
std::optional<RemovedPair> ChoosePair(const AssistantState& state, const BurstAllowance& allowance,
                                      bool first_of_burst) {
  const Board& board = state.model.board();
  const PlanCursor& plan = state.model.plan();
  const std::optional<RemovedPair> next = NextPair(board, plan);
  if (!next) return std::nullopt;
  if (allowance.Allows(board.at(next->first))) return next;
  for (std::size_t at = plan.next + 1; at < plan.pairs.size(); ++at) {
    const RemovedPair& pair = plan.pairs[at];
    if (Playable(board, pair) && allowance.Allows(board.at(pair.first))) {
      return pair;
    }
  }
  Board others = board;
  SetApart(others, [&](const BoardCell& cell) { return !allowance.Allows(cell); });
  if (const std::optional<RemovedPair> pair = FindFirstPair(others)) return pair;
  if (first_of_burst) return next;
  return std::nullopt;
}

// Takes the next pair off the model and clicks it. While the game holds a
// tile selected, the pair's presses are ordered so as never to pair with
// it by chance; the pair's clicks leave the game with no selection. A burst
// that limits no kind takes the plan's next pair as it finds it.
std::optional<RemovedPair> ClickNextPair(AssistantState& state, Platform& platform,
                                         BurstAllowance& allowance, bool& refused) {
  const Board& board = state.model.board();
  const std::optional<CellPos> selection = state.model.selection();
  // F1's pair left untaken is pressed again as it was for a while: the
  // player was shown it (F3), and a game's pause ends.
  const bool as_it_was = state.run.goal == RunGoal::kOnePair && state.run.untaken_since_ms != 0 &&
                         platform.clock.NowMs() - state.run.untaken_since_ms < kSamePairRetryMs;
  std::optional<RemovedPair> pair;
  if ((selection || allowance.Limits()) && !as_it_was) {
    pair = ChoosePair(state, allowance, state.run.in_flight.empty());
  } else {
    pair = NextPair(board, state.model.plan());
  }
  if (!pair) return std::nullopt;
  const std::vector<CellPos> presses =
      selection ? PressesForPair(board, selection, *pair) : std::vector<CellPos>{};
  // Noted before the model drops the pair, while its cell still shows the kind.
  allowance.Note(board.at(pair->first));
  state.model.Remove(*pair);
  const PostResult posted = selection ? ClickCells(platform.poster, state.run.window, presses)
                                      : ClickPair(platform.poster, state.run.window, *pair);
  refused = posted == PostResult::kRefused;
  return pair;
}

// Up to `most` pairs clicked from the model, with no picture taken between
// them: the burst in flight. False when the game refused them.
bool ClickPairs(AssistantState& state, Platform& platform, int most) {
  Run& run = state.run;
  run.in_flight.clear();
  BurstAllowance allowance(state.model.board(), state.blocks);
  for (int pass = 0; pass < most; ++pass) {
    bool refused = false;
    const std::optional<RemovedPair> pair = ClickNextPair(state, platform, allowance, refused);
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
  const bool exhausted = static_cast<int>(state.run.in_flight.size()) < most &&
                         !NextPair(state.model.board(), state.model.plan());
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
        StatusKind::kPairRemoved, {}, run.pairs_seen, state.model.board().TileCount(), run.reread};
    EndRun(state, platform);
    return;
  }
  if (!ClickPairs(state, platform, run.pairs_wanted - run.pairs_seen)) return;
  if (run.in_flight.empty()) {
    if (run.pairs_seen > 0) {
      state.status = {StatusKind::kPairRemoved,
                      {},
                      run.pairs_seen,
                      state.model.board().TileCount(),
                      run.reread};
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
  const std::optional<RemovedPair> next = NextPair(state.model.board(), state.model.plan());
  const int tiles = state.model.board().TileCount();
  if (!next) {
    state.status = {StatusKind::kNoHint, {}, 0, tiles, state.run.reread};
  } else {
    if (platform.hint != nullptr) {
      platform.hint->Show(state.run.window, MakeHint(state.model.board(), *next));
    }
    state.status = {StatusKind::kHintShown, {}, 0, tiles, state.run.reread};
  }
  EndRun(state, platform);
}

}  // namespace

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

}  // namespace marlovex
