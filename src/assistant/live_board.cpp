#include "assistant/live_board.h"

#include <algorithm>
#include <map>
#include <utility>

#include "assistant/blocks.h"
#include "assistant/observe.h"
#include "board/geometry.h"
#include "board/recognition.h"
#include "solver/link.h"
#include "solver/planner.h"

namespace marlovex {
namespace {

// How the run's count of pairs changes with `read`: the pairs the game
// removed while the burst was in flight, each pair of the burst it shows
// gone or, when a click paired with a selection the run could not see, the
// pairs its tiles went by; never more than the burst's. A board with more
// tiles than the model had before the burst is a new round: its pairs are
// counted from its start, and the burst's clicks were not its pairs.
int PairsGone(const Run& run, const Board& model, const Board& read, const BoardSummary& summary) {
  const int in_flight = static_cast<int>(run.in_flight.size());
  const int before_burst = model.TileCount() + 2 * in_flight;
  if (summary.tiles > before_burst) return -run.pairs_seen;
  const int by_tiles = (before_burst - summary.tiles) / 2;
  return std::min(in_flight, std::max(PairsGoneIn(run.in_flight, read), by_tiles));
}

// The pairs of the burst the game refused: each shown whole on the board
// it now shows, and linking on the game's board as it stood when the pair
// was pressed (the burst replayed in order, the pairs the game took going
// at their turns). A pair that did not link then (its path crossed a tile
// the model had wrongly taken off) is no refusal of its kind. A refusal is
// evidenced when the game took the pairs pressed just before and just
// after it (those that linked then): a game that stops answering for a
// while (a freeze, a pause) leaves every pair of that while whole, a run of
// them at the burst's start, its end or between, never one alone between
// pairs it took. A kind so refused explains its other pairs of the burst
// left whole, whatever their paths.
void NoteRefusals(AssistantState& state, const Board& shown, std::int64_t now_ms) {
  const std::vector<RemovedPair>& burst = state.run.in_flight;
  const bool answered = PairsGoneIn(burst, shown) > 0;
  enum class Fate { kTaken, kRefused, kUnlinked, kOther };
  std::vector<Fate> fate(burst.size(), Fate::kOther);
  Board then = shown;
  for (const RemovedPair& pair : burst) {
    if (!PairGone(shown, pair)) continue;
    for (const CellPos c : {pair.first, pair.second})
      then.SetType(c, state.model.board().type(c) + 1);
  }
  for (std::size_t at = 0; at < burst.size(); ++at) {
    const RemovedPair& pair = burst[at];
    if (PairGone(shown, pair)) {
      fate[at] = Fate::kTaken;
      then.SetType(pair.first, kBlank);
      then.SetType(pair.second, kBlank);
    } else if (ShownWhole(state.model.board(), shown, pair)) {
      const bool in_order = IndexOf(pair.first) < IndexOf(pair.second);
      fate[at] =
          CanLink(then, in_order ? pair.first : pair.second, in_order ? pair.second : pair.first)
              ? Fate::kRefused
              : Fate::kUnlinked;
    }
  }
  // Whether the nearest pair that linked, from `at` in `step`'s direction,
  // was taken.
  const auto taken_beside = [&](std::size_t at, int step) {
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(at) + step;
         i >= 0 && i < static_cast<std::ptrdiff_t>(burst.size()); i += step) {
      const Fate f = fate[static_cast<std::size_t>(i)];
      if (f == Fate::kTaken) return true;
      if (f == Fate::kRefused) return false;
    }
    return false;
  };
  const auto picture_of = [&](std::size_t at) -> const CellImage& {
    return state.model.board().at(burst[at].first).image;
  };
  std::vector<CellImage> refused_alone;
  for (std::size_t at = 0; at < burst.size(); ++at) {
    if (fate[at] == Fate::kRefused && taken_beside(at, -1) && taken_beside(at, 1)) {
      refused_alone.push_back(picture_of(at));
    }
  }
  const auto alone = [&](const CellImage& picture) {
    return std::find(refused_alone.begin(), refused_alone.end(), picture) != refused_alone.end();
  };
  // Where each kind noted refused was last refused in the burst.
  std::map<CellImage, std::size_t> last_refused;
  for (std::size_t at = 0; at < burst.size(); ++at) {
    if (fate[at] == Fate::kTaken || fate[at] == Fate::kOther) continue;
    const CellImage& picture = picture_of(at);
    if (!answered) {
      // Nothing of the burst taken: a pause or a refusal. Another kind goes
      // first (BurstAllowance), but for F1's pair for a while; a refusal
      // once the game has answered since is one while it answers.
      if (state.run.untaken_since_ms == 0) state.run.untaken_since_ms = now_ms;
      state.blocks.NoteRefused(picture, false);
      continue;
    }
    if (fate[at] == Fate::kUnlinked && !alone(picture)) continue;
    state.blocks.NoteRefused(picture, alone(picture));
    last_refused[picture] = at;
  }
  // A kind whose last refusal came before a pair the game took has seen
  // the game answer since, as it does once a pause is over: its next
  // refusal is one while the game answers. Its refusals in this burst are
  // no evidence for one another, however many.
  std::size_t last_taken = 0;
  for (std::size_t at = 0; at < burst.size(); ++at) {
    if (fate[at] == Fate::kTaken) last_taken = at;
  }
  for (const auto& [picture, at] : last_refused) {
    if (at < last_taken) state.blocks.NoteAnswered(picture);
  }
}

}  // namespace

void NoteTaken(AssistantState& state, const std::vector<RemovedPair>& taken) {
  if (taken.empty()) return;
  for (const RemovedPair& pair : taken)
    state.blocks.NoteTaken(state.model.board().at(pair.first).image);
  state.blocks.NoteAnswered();
  state.run.untaken_since_ms = 0;
}

Capture CaptureBoardArea(Platform& platform, WindowHandle window) {
  return platform.snapshots.AreaSnapshot(window, kBoardArea);
}

void TakeGameRead(AssistantState& state, Platform& platform, GameRead& read, bool fresh) {
  const Board& board = fresh ? read.fresh : read.placed;
  ReadResult& result = fresh ? read.fresh_read : read.placed_read.read;
  std::vector<RemovedPair> taken;
  for (const RemovedPair& pair : state.run.in_flight) {
    if (PairGone(board, pair)) taken.push_back(pair);
  }
  const std::int64_t now = platform.clock.NowMs();
  // A new board's kinds are new; within the round, the pairs the game took
  // answer for the refusals before this burst, and those it refused in it
  // count towards blocks.
  if (fresh) {
    state.blocks.Clear();
    state.run.untaken_since_ms = 0;
  } else {
    NoteTaken(state, taken);
    if (read.seen.same_layout && !read.seen.tiles_moved) NoteRefusals(state, board, now);
  }
  const int gone = PairsGone(state.run, state.model.board(), board, result.summary);
  if (gone > 0) {
    state.run.last_progress_ms = now;
    state.run.probing = false;
  }
  state.run.pairs_seen += gone;
  state.run.in_flight.clear();
  state.run.reread = true;
  state.model.SeenGone(taken, now);
  ModelRead adopted{fresh ? std::move(read.fresh) : std::move(read.placed),
                    std::move(fresh ? read.fresh_recognition : read.placed_recognition),
                    std::move(result.blank),
                    read.stretch,
                    fresh ? read.fresh_framed : read.placed_read.framed,
                    fresh};
  state.model.Adopt(std::move(adopted), state.blocks, state.planning, now);
}

bool KeepModel(AssistantState& state, const Platform& platform, const GameRead& read,
               bool burst_wait_over) {
  Run& run = state.run;
  // A pair still shows its own tiles: the game has not taken it yet, or (its
  // time up) never will.
  std::vector<RemovedPair> still_shown;
  std::vector<RemovedPair> taken;
  for (const RemovedPair& pair : run.in_flight) {
    if (read.ShowsNoTile(pair)) {
      ++run.pairs_seen;
      run.last_progress_ms = platform.clock.NowMs();
      taken.push_back(pair);
    } else if (ShownWhole(state.model.board(), read.placed, pair)) {
      still_shown.push_back(pair);
    }
  }
  NoteTaken(state, taken);
  if (!taken.empty()) state.model.SeenGone(taken, run.last_progress_ms);
  if (!still_shown.empty() && !burst_wait_over) {
    run.in_flight = std::move(still_shown);
    return true;
  }
  if (!still_shown.empty()) {
    run.in_flight = still_shown;
    NoteRefusals(state, read.placed, platform.clock.NowMs());
  }
  run.in_flight.clear();
  state.model.PutBack(still_shown, state.blocks, state.planning);
  return false;
}

}  // namespace marlovex
