#include "assistant/live_board.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "assistant/capture_choice.h"
#include "assistant/log_events.h"
#include "board/geometry.h"
#include "board/recognition.h"
#include "solver/planner.h"

namespace marlovex {
namespace {

// Whether every cell of `read` shows the picture it showed when `model` was
// read: the removals the model made since never happened.
bool SamePictures(const Board& read, const Board& model) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (read.at(k).image != model.at(k).image) return false;
  }
  return true;
}

bool InFlight(const Run& run, CellPos p) {
  return std::any_of(run.in_flight.begin(), run.in_flight.end(),
                     [&](const RemovedPair& pair) { return pair.first == p || pair.second == p; });
}

bool PairGone(const Board& read, const RemovedPair& pair) {
  return read.IsBlank(pair.first) && read.IsBlank(pair.second);
}

// A pair the model removed still shows both its tiles: the game has not
// taken it yet, or draws its removal by showing them.
bool ShownWhole(const Board& model, const Board& read, const RemovedPair& pair) {
  return read.at(pair.first).image == model.at(pair.first).image &&
         read.at(pair.second).image == model.at(pair.second).image;
}

// Whether `read`, its `unknown` faces aside, holds each kind of the round
// an even number of times but for at most one kind per unknown face: the
// faces it could not place are tiles of those kinds.
bool PlayableBut(const Board& read, const KnownPictures& known, int unknown) {
  std::array<int, kCellCount + 1> count{};
  int tiles = 0;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& cell = read.at(k);
    if (cell.type == kBlank || cell.type > kCellCount) continue;
    ++tiles;
    if (known.Contains(cell.image)) ++count[static_cast<std::size_t>(cell.type)];
  }
  const auto odd = std::count_if(count.begin(), count.end(), [](int n) { return n % 2 != 0; });
  return tiles >= 2 && odd <= unknown;
}

// Whether a tile of the model, of a kind it holds in pairs, shows another
// tile picture of the round: a reshuffle, a new board. A face of a kind the
// model holds an odd number of is not counted: it may be a tile the game
// shows selected in a way not told at the read, and shown plainly now.
bool TilesMoved(const AssistantState& state, const Board& read) {
  std::map<TileType, int> count;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (state.board.at(k).type != kBlank) ++count[state.board.at(k).type];
  }
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& held = state.board.at(k);
    const BoardCell& shown = read.at(k);
    if (held.type == kBlank || shown.type == kBlank || shown.image == held.image) continue;
    if (count[held.type] % 2 != 0) continue;
    if (state.known.Contains(held.image) && state.known.Contains(shown.image)) return true;
  }
  return false;
}

// Whether `p` is a cell of a pair of the burst whose other cell shows a
// tile of the round as it is: the game did not take that pair, so `p` holds
// a tile too, whatever it is drawn as (a tile selected by the burst's last
// press on a board moved under it).
bool PairKept(const AssistantState& state, const Board& read, CellPos p) {
  for (const RemovedPair& pair : state.run.in_flight) {
    if (pair.first != p && pair.second != p) continue;
    const BoardCell& other = read.at(pair.first == p ? pair.second : pair.first);
    return other.type != kBlank && state.known.Contains(other.image);
  }
  return false;
}

int PairsGoneIn(const Run& run, const Board& read) {
  return static_cast<int>(std::count_if(run.in_flight.begin(), run.in_flight.end(),
                                        [&](const RemovedPair& p) { return PairGone(read, p); }));
}

// Whether `read` holds tiles just where the model does: a cell the model
// emptied may still show its tile (a removal not yet drawn) or, while its
// pair is in flight, anything the game draws as it goes.
bool SameLayout(const Run& run, const Board& model, const Board& read) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& held = model.at(k);
    const bool shown = !read.IsBlank(PosOf(k));
    if (held.type != kBlank) {
      if (!shown) return false;
      continue;
    }
    if (!shown) continue;
    if (read.at(k).image == held.image || InFlight(run, PosOf(k))) continue;
    return false;
  }
  return true;
}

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
  return std::min(in_flight, std::max(PairsGoneIn(run, read), by_tiles));
}

// The tile a removal took off cell `p`, put back: its kind is that of a
// tile still held with the same picture, or a kind of its own.
void PutBack(Board& board, CellPos p, TileType own_kind) {
  BoardCell& cell = board.at(p);
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& other = board.at(k);
    if (other.type != kBlank && other.image == cell.image) {
      cell.type = other.type;
      return;
    }
  }
  cell.type = own_kind;
}

TileType LastKind(const Board& board) {
  TileType last = kBlank;
  for (CellIndex k = 1; k <= kCellCount; ++k) last = std::max(last, board.at(k).type);
  return last;
}

// Whether the model's cell `p` is one its removals emptied: it keeps the
// picture of the tile it took off.
bool Emptied(const AssistantState& state, CellPos p) {
  const BoardCell& held = state.board.at(p);
  return held.type == kBlank && !held.image.empty() && held.image != state.model_blank;
}

// The game drawing the run's own removals, on the model's layout, whatever
// else moved: the cells are empty, as the model has them, never tiles to
// click again.
//  - A pair of the burst in flight whose two cells both show a picture of
//    no tile of the round: both tiles fading. One cell alone so drawn is a
//    tile the game shows selected.
//  - A pair the game was seen to remove lately whose two cells show their
//    own tiles again, or such pictures: a flash, the tile and the empty cell
//    in turn.
// Returns how many cells were forgotten.
int ForgetRemovalsDrawn(const AssistantState& state, std::int64_t now_ms, Board& read,
                        std::optional<CellPos> framed) {
  const auto drawn = [&](CellPos p) {
    const BoardCell& cell = read.at(p);
    return cell.type != kBlank && state.known.Resembling(cell.image) == nullptr &&
           !(framed && *framed == p);
  };
  const auto shown_again = [&](CellPos p) {
    return Emptied(state, p) && (drawn(p) || read.at(p).image == state.board.at(p).image);
  };
  int forgot = 0;
  const auto forget = [&](const RemovedPair& pair) {
    for (const CellPos p : {pair.first, pair.second}) {
      BoardCell& cell = read.at(p);
      cell.type = kBlank;
      cell.image = state.board.at(p).image;
      ++forgot;
    }
  };
  for (const RemovedPair& pair : state.run.in_flight) {
    if (drawn(pair.first) && drawn(pair.second)) forget(pair);
  }
  for (const RemovedPair& pair : state.removals_seen.Lately(now_ms)) {
    if (shown_again(pair.first) && shown_again(pair.second)) forget(pair);
  }
  return forgot;
}

// The pictures of the tiles removed lately, kept in the cells of `board`
// that show them gone, as the model keeps those of its own removals: a look
// then tells their flash from tiles come back.
void KeepRemovedPictures(const AssistantState& state, std::int64_t now_ms, Board& board) {
  for (const RemovedPair& pair : state.removals_seen.Lately(now_ms)) {
    for (const CellPos p : {pair.first, pair.second}) {
      BoardCell& cell = board.at(p);
      if (cell.type == kBlank && Emptied(state, p)) cell.image = state.board.at(p).image;
    }
  }
}

}  // namespace

std::vector<RemovedPair> PlanFor(bool planning, const Board& board) {
  if (!planning) return {};
  return PlanFullClear(board).pairs;
}

std::string CaptureBoardArea(Platform& platform, WindowHandle window) {
  return platform.snapshots.AreaSnapshot(window, kBoardArea);
}

LookSeen CountLook(const Board& model, const LiveComparison& seen, bool picture) {
  LookSeen look;
  // No picture again, of a game whose board was read from none (it showed
  // nothing at Home): the model's board, as a blind run would take it.
  bool model_from_none = true;
  for (CellIndex k = 1; k <= kCellCount && model_from_none; ++k) {
    model_from_none = model.at(k).image.empty();
  }
  look.picture = picture || model_from_none;
  look.changed = static_cast<int>(seen.changed.size());
  look.pending = static_cast<int>(seen.pending.size());
  for (const CellPos p : seen.drawn) {
    if (model.at(p).type != kBlank) {
      ++look.marked;
    } else {
      ++look.drawn;
    }
  }
  return look;
}

std::optional<GameRead> ReadGameAgain(AssistantState& state, Platform& platform,
                                      std::string snapshot) {
  // Never a read of a window Home did not bind.
  const std::vector<WindowEntry> candidates =
      platform.locator.FindWindowsByFilters(kGameTitleFragment);
  const std::optional<WindowEntry> bound = PlayableWindow(state.binding, candidates);
  if (!bound) {
    state.status = {candidates.empty() ? StatusKind::kNoGame : StatusKind::kWindowChanged};
    return std::nullopt;
  }
  if (!CanHoldBoard(*bound)) {
    state.status = {bound->minimised ? StatusKind::kMinimised : StatusKind::kTooSmall};
    return std::nullopt;
  }

  // Read into objects of their own, taken only once the run has decided, so
  // a read not taken (or running out of memory) leaves the model as it was.
  std::optional<GameRead> result(std::in_place);
  GameRead& read = *result;
  Image picture;
  static_cast<void>(picture.Load(std::move(snapshot)));  // not a picture: none, read so
  // Shown at another scale than the model was read at: read afresh, as Home
  // reads, the way of capture chosen again.
  if (ScaleChanged(state.model_stretch, picture)) {
    static_cast<void>(picture.Load(StartAfresh(state, platform, *bound)));
  }
  read.stretch = StretchOf(picture);
  read.placed_recognition = state.recognition;
  read.placed_read = ReadPlaced(read.placed, read.placed_recognition, state.known, picture);
  // On the model's layout, what the burst's pairs show is their removal
  // being drawn; on another, a new board may have dealt tiles there.
  const bool model_layout = SameLayout(state.run, state.board, read.placed);
  const std::int64_t now = platform.clock.NowMs();
  if (const int forgot = model_layout
                             ? ForgetRemovalsDrawn(state, now, read.placed, read.placed_read.framed)
                             : 0) {
    read.placed_read.unknown = std::max(0, read.placed_read.unknown - forgot);
    read.placed_read.read.summary = Summarise(read.placed);
  }
  const PlacedRead& placed = read.placed_read;
  LogRead(state, platform, "again", placed.read.summary);

  ReadSeen& seen = read.seen;
  seen.unknown = placed.unknown;
  seen.placed_plausible = placed.read.summary.Plausible() || OnlyOneTileAmiss(read.placed);
  // A picture with no tile left, every cell the empty cell's picture, is a
  // cleared game, not a doubtful one: the game removed the last pairs.
  seen.cleared =
      placed.read.summary.tiles == 0 && !placed.read.blank.empty() && picture.width() > 0;
  // Forgetting empties only cells the model has empty: the layout stands.
  seen.same_layout = model_layout;
  seen.unanswered = SamePictures(read.placed, state.board);
  seen.burst_failed = !state.run.in_flight.empty() && PairsGoneIn(state.run, read.placed) == 0;
  seen.burst_shown = std::any_of(
      state.run.in_flight.begin(), state.run.in_flight.end(),
      [&](const RemovedPair& pair) { return ShownWhole(state.board, read.placed, pair); });
  seen.tiles_moved = TilesMoved(state, read.placed);
  seen.unknown_on_tiles_only = true;
  if (placed.unknown > 0) {
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      const BoardCell& cell = read.placed.at(k);
      if (cell.type == kBlank || state.known.Contains(cell.image)) continue;
      if (placed.framed && *placed.framed == PosOf(k)) continue;
      if (state.board.at(k).type == kBlank && !PairKept(state, read.placed, PosOf(k))) {
        seen.unknown_on_tiles_only = false;
      }
    }
    // The same picture as Home reads one, for a round of pictures unseen.
    read.fresh_recognition = state.recognition;
    read.fresh_read = ReadBoard(read.fresh, read.fresh_recognition, picture);
    if (model_layout && ForgetRemovalsDrawn(state, now, read.fresh, std::nullopt) > 0) {
      read.fresh_read.summary = Summarise(read.fresh);
    }
    if ((read.fresh_framed = PlaceFramedTile(read.fresh))) {
      read.fresh_read.summary = Summarise(read.fresh);
      if (read.fresh_read.summary.Plausible() && read.fresh_recognition.blank_template.empty()) {
        read.fresh_recognition.blank_template = read.fresh_read.blank;
      }
    }
    seen.fresh_plausible = read.fresh_read.summary.Plausible();
    seen.placed_playable = PlayableBut(read.placed, state.known, placed.unknown);
  }
  read.capture = std::move(picture).Serialize();
  return result;
}

void TakeGameRead(AssistantState& state, Platform& platform, GameRead& read, bool fresh) {
  Board& board = fresh ? read.fresh : read.placed;
  ReadResult& result = fresh ? read.fresh_read : read.placed_read.read;
  std::vector<RemovedPair> plan = PlanFor(state.planning, board);
  const int gone = PairsGone(state.run, state.board, board, result.summary);
  const std::int64_t now = platform.clock.NowMs();
  if (gone > 0) {
    state.run.last_progress_ms = now;
    state.run.probing = false;
  }
  for (const RemovedPair& pair : state.run.in_flight) {
    if (PairGone(board, pair)) state.removals_seen.Note(pair, now);
  }
  if (read.stretch == state.model_stretch) KeepRemovedPictures(state, now, board);
  state.run.pairs_seen += gone;
  state.run.in_flight.clear();
  state.run.reread = true;
  state.board = std::move(board);
  state.recognition = std::move(fresh ? read.fresh_recognition : read.placed_recognition);
  state.model_blank = std::move(result.blank);
  state.model_stretch = read.stretch;
  state.plan.Reset(std::move(plan));
  // A new board starts the round's pictures afresh. A read within the round
  // placed only pictures the round has shown; the faces it could not place
  // are never learnt as tiles, or a mark drawn for good would become a kind.
  if (fresh) {
    state.known.Clear();
    state.known.AddBoard(state.board, state.model_blank);
  }
  state.game_selection = fresh ? read.fresh_framed : read.placed_read.framed;
  state.status = {StatusKind::kBoardChanged, result.summary, 0, result.summary.tiles};
}

bool KeepModel(AssistantState& state, const Platform& platform, const GameRead& read,
               bool burst_wait_over) {
  Run& run = state.run;
  // A pair still shows its own tiles: the game has not taken it yet, or (its
  // time up) never will.
  std::vector<RemovedPair> still_shown;
  for (const RemovedPair& pair : run.in_flight) {
    if (PairGone(read.placed, pair)) {
      ++run.pairs_seen;
      run.last_progress_ms = platform.clock.NowMs();
      state.removals_seen.Note(pair, run.last_progress_ms);
    } else if (ShownWhole(state.board, read.placed, pair)) {
      still_shown.push_back(pair);
    }
  }
  if (!still_shown.empty() && !burst_wait_over) {
    run.in_flight = std::move(still_shown);
    return true;
  }
  TileType own_kind = LastKind(state.board);
  for (const RemovedPair& pair : still_shown) {
    ++own_kind;
    PutBack(state.board, pair.first, own_kind);
    PutBack(state.board, pair.second, own_kind);
  }
  run.in_flight.clear();
  if (!still_shown.empty()) state.plan.Reset(PlanFor(state.planning, state.board));
  return false;
}

}  // namespace marlovex
