#include "assistant/live_board.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "assistant/game_binding.h"
#include "board/geometry.h"
#include "board/live_check.h"
#include "solver/planner.h"

namespace marlovex {
namespace {

// Captures `window` until two captures in a row are equal, for at most
// kSettleLimitMs with events flowing between them, and returns the last.
std::string SettledSnapshot(Platform& platform, WindowHandle window) {
  std::string last = platform.snapshots.WindowSnapshot(window);
  for (std::int32_t waited = 0; waited < kSettleLimitMs; waited += kSettleStepMs) {
    platform.events.PauseWithEvents(kSettleStepMs);
    std::string next = platform.snapshots.WindowSnapshot(window);
    const bool settled = next == last;
    last = std::move(next);
    if (settled) break;
  }
  return last;
}

// Whether every cell of `read` shows the picture it showed when `model` was
// read: the removals the model made since never happened.
bool SamePictures(const Board& read, const Board& model) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (read.at(k).image != model.at(k).image) return false;
  }
  return true;
}

// Reads the bound window again, as Home reads it, from `snapshot` (just
// taken of it): the same binding, plausibility and blank-template rules. A
// doubtful read is tried once more on the settled picture, since a game
// caught mid-redraw reads as nonsense; a board that stays doubtful is not
// taken and nothing is clicked. `pending` is how many cells the model
// cleared that the game still showed.
LookResult ReadAgain(AssistantState& state, Platform& platform, std::string snapshot,
                     std::size_t pending) {
  const std::uint32_t key_serial = state.key_serial;
  // Never a read of a window Home did not bind: the bound window, with no
  // other window carrying the title come above it since.
  const std::vector<WindowEntry> candidates =
      platform.locator.FindWindowsByFilters(kGameTitleFragment);
  const WindowHandle window = PlayableWindow(state.binding, candidates);
  const auto bound = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const WindowEntry& w) { return w.handle == window; });
  if (bound == candidates.end()) {
    state.status = {candidates.empty() ? StatusKind::kNoGame : StatusKind::kWindowChanged};
    return LookResult::kStop;
  }
  if (!CanHoldBoard(*bound)) {
    state.status = {bound->minimised ? StatusKind::kMinimised : StatusKind::kTooSmall};
    return LookResult::kStop;
  }

  Board board;
  RecognitionState recognition = state.recognition;
  BoardSummary summary = ReadBoard(board, recognition, std::move(snapshot));
  if (!summary.Plausible()) {
    std::string settled = SettledSnapshot(platform, window);
    if (state.key_serial != key_serial) return LookResult::kInterrupted;
    recognition = state.recognition;
    summary = ReadBoard(board, recognition, std::move(settled));
    if (!summary.Plausible()) {
      state.status = {StatusKind::kRereadDoubtful, summary};
      return LookResult::kStop;
    }
  }

  const bool unanswered = SamePictures(board, state.board);
  state.unanswered_reads = unanswered ? state.unanswered_reads + 1 : 0;
  // The pairs the model took off that the game never removed are not the
  // run's.
  state.run_pairs = std::max(0, state.run_pairs - static_cast<int>(pending / 2));
  std::vector<RemovedPair> plan = PlanFor(state.planning, board);
  state.board = std::move(board);
  state.recognition = std::move(recognition);
  state.plan.Reset(std::move(plan));
  if (state.unanswered_reads >= kUnansweredReadLimit) {
    state.status = {StatusKind::kNoResponse, summary, 0, summary.tiles};
    return LookResult::kStop;
  }
  state.status = {StatusKind::kBoardChanged, summary, 0, summary.tiles};
  return LookResult::kReread;
}

}  // namespace

std::vector<RemovedPair> PlanFor(bool planning, const Board& board) {
  if (!planning) return {};
  return PlanFullClear(board).pairs;
}

LookResult LookBeforeActing(AssistantState& state, Platform& platform) {
  // Only the board is looked at, so only the board is copied off the screen:
  // the copy is what a look costs. A board that changed is read from a
  // picture of the whole window, as Home reads it.
  Image picture;
  picture.Load(platform.snapshots.AreaSnapshot(state.game_window, kBoardArea));
  const LiveComparison seen =
      CompareWithModel(state.board, state.recognition.blank_in_read, picture);
  if (seen.verdict != LiveVerdict::kChanged) return LookResult::kAsModel;
  return ReadAgain(state, platform, platform.snapshots.WindowSnapshot(state.game_window),
                   seen.pending.size());
}

LookResult CheckRunEnd(AssistantState& state, Platform& platform, std::uint32_t key_serial) {
  if (state.key_serial != key_serial) return LookResult::kInterrupted;
  Image picture;
  picture.Load(SettledSnapshot(platform, state.game_window));
  if (state.key_serial != key_serial) return LookResult::kInterrupted;
  const LiveComparison seen =
      CompareWithModel(state.board, state.recognition.blank_in_read, picture);
  if (seen.verdict == LiveVerdict::kSame) return LookResult::kAsModel;
  return ReadAgain(state, platform, std::move(picture).Serialize(), seen.pending.size());
}

}  // namespace marlovex
