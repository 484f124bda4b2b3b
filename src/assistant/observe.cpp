#include "assistant/observe.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "assistant/game_binding.h"
#include "board/cell_reader.h"
#include "board/geometry.h"
#include "board/recognition.h"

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

bool InFlight(const std::vector<RemovedPair>& in_flight, CellPos p) {
  return std::any_of(in_flight.begin(), in_flight.end(),
                     [&](const RemovedPair& pair) { return pair.first == p || pair.second == p; });
}

// Whether `read`, its `unknown` faces aside, holds each kind of the round
// an even number of times but for at most one kind per unknown face: the
// faces it could not place are tiles of those kinds.
bool PlayableBut(const Board& read, const CellReader& reader, const KnownPictures& known,
                 int unknown) {
  std::array<int, kCellCount + 1> count{};
  int tiles = 0;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& cell = read.at(k);
    if (cell.type == kBlank || cell.type > kCellCount) continue;
    ++tiles;
    if (reader.Known(known, cell.image) != nullptr) ++count[static_cast<std::size_t>(cell.type)];
  }
  const auto odd = std::count_if(count.begin(), count.end(), [](int n) { return n % 2 != 0; });
  return tiles >= 2 && odd <= unknown;
}

// Whether `p` is a cell of a pair of the burst whose other cell shows a
// tile of the round as it is: the game did not take that pair, so `p` holds
// a tile too, whatever it is drawn as (a tile selected by the burst's last
// press on a board moved under it).
bool PairKept(const std::vector<RemovedPair>& in_flight, const CellReader& reader,
              const KnownPictures& known, const Board& read, CellPos p) {
  for (const RemovedPair& pair : in_flight) {
    if (pair.first != p && pair.second != p) continue;
    const BoardCell& other = read.at(pair.first == p ? pair.second : pair.first);
    return other.type != kBlank && reader.Known(known, other.image) != nullptr;
  }
  return false;
}

// Whether `read` holds tiles just where the model does: a cell the model
// emptied may still show its tile (a removal not yet drawn) or, while its
// pair is in flight, anything the game draws as it goes.
bool SameLayout(const std::vector<RemovedPair>& in_flight, const Board& model, const Board& read) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& held = model.at(k);
    const bool shown = !read.IsBlank(PosOf(k));
    if (held.type != kBlank) {
      if (!shown) return false;
      continue;
    }
    if (!shown) continue;
    if (read.at(k).image == held.image || InFlight(in_flight, PosOf(k))) continue;
    return false;
  }
  return true;
}

// The game drawing the run's own removals, on the model's layout, whatever
// else moved: the cells are empty, as the model has them, never tiles to
// click again.
//  - A pair of the burst in flight whose two cells both show a picture of
//    no tile of the round (both tiles fading), or one such and the other
//    empty. One cell so drawn beside its pair's tile is a tile the game
//    shows selected.
//  - A pair the game was seen to remove lately whose two cells show their
//    own tiles again, or such pictures: a flash, the tile and the empty cell
//    in turn.
// Returns how many cells were forgotten.
int ForgetRemovalsDrawn(const Model& model, const std::vector<RemovedPair>& in_flight,
                        const CellReader& reader, std::int64_t now_ms, Board& read,
                        std::optional<CellPos> framed) {
  const auto drawn = [&](CellPos p) {
    const BoardCell& cell = read.at(p);
    return cell.type != kBlank && reader.Known(model.known(), cell.image) == nullptr &&
           !(framed && *framed == p);
  };
  const auto shown_again = [&](CellPos p) {
    return model.EmptiedByRun(p) && (drawn(p) || read.at(p).image == model.board().at(p).image);
  };
  int forgot = 0;
  const auto forget = [&](const RemovedPair& pair) {
    for (const CellPos p : {pair.first, pair.second}) {
      BoardCell& cell = read.at(p);
      if (cell.type == kBlank) continue;
      cell.type = kBlank;
      cell.image = model.board().at(p).image;
      ++forgot;
    }
  };
  // A pair's tiles go together: one cell empty and the other drawn is the
  // pair gone, its other cell drawn over.
  const auto drawn_or_gone = [&](CellPos p) { return read.IsBlank(p) || drawn(p); };
  for (const RemovedPair& pair : in_flight) {
    if ((drawn(pair.first) || drawn(pair.second)) && drawn_or_gone(pair.first) &&
        drawn_or_gone(pair.second)) {
      forget(pair);
    }
  }
  for (const RemovedPair& pair : model.removals_seen().Lately(now_ms)) {
    if (shown_again(pair.first) && shown_again(pair.second)) forget(pair);
  }
  return forgot;
}

// The cells the run saw empty (empty in the model, not a cell of the burst
// in flight) that `read` shows drawn over: a picture of no tile of
// the round. None when a tile of the round shows on such a cell: the
// round's tiles moved, and what the others show is for the read to say.
std::vector<CellPos> CoveringCells(const Model& model, const std::vector<RemovedPair>& in_flight,
                                   const CellReader& reader, const Board& read,
                                   std::optional<CellPos> framed) {
  // A pair seen gone lately drawn over is covered too: its flash shows its
  // own tiles, which the model keeps in its cells.
  std::vector<CellPos> removing;
  for (const RemovedPair& pair : in_flight)
    removing.insert(removing.end(), {pair.first, pair.second});
  std::vector<CellPos> covered;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const CellPos p = PosOf(k);
    const BoardCell& cell = read.at(k);
    if (model.board().at(k).type != kBlank || cell.type == kBlank) continue;
    if (std::find(removing.begin(), removing.end(), p) != removing.end()) continue;
    if (cell.image == model.board().at(k).image)
      continue;  // its own removed tile, as the model keeps it
    if (reader.Known(model.known(), cell.image) != nullptr || (framed && *framed == p)) return {};
    covered.push_back(p);
  }
  return covered;
}

// Whether `fresh`, a plausible read, is a board dealt anew rather than the
// model's tiles with something drawn in the gaps: no game deals tiles into
// the empty cells of a round in play, so a new board shows some tile of the
// model otherwise, or comes once the model holds none.
bool DealsAnew(const Board& model, const Board& fresh) {
  bool model_tiles = false;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (model.at(k).type == kBlank) continue;
    model_tiles = true;
    if (fresh.at(k).type == kBlank || fresh.at(k).image != model.at(k).image) return true;
  }
  return !model_tiles;
}

// The pictures `board`'s tiles show an odd number of times.
std::set<CellImage> OddPictures(const Board& board) {
  std::set<CellImage> odd;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& cell = board.at(k);
    if (cell.type == kBlank) continue;
    if (!odd.insert(cell.image).second) odd.erase(cell.image);
  }
  return odd;
}

// Whether the read's only fault is the model's own: one picture shown an
// odd number of times, the one the model holds an odd number of times too
// (a kind dealt odd, as stones may be, read so since Home). A covered game
// leaves every kind with a tile under the cover odd, and stays in doubt.
bool FaultsAsModel(const Board& read, const BoardSummary& summary, const Board& model) {
  if (summary.doubts != static_cast<std::uint8_t>(Doubt::kOddKindCount)) return false;
  const std::set<CellImage> shown = OddPictures(read);
  return shown.size() == 1 && OddPictures(model) == shown;
}

}  // namespace

WindowSeen ObserveWindow(const GameBinding& binding, const std::vector<WindowEntry>& candidates) {
  const std::optional<WindowEntry> bound = PlayableWindow(binding, candidates);
  if (!bound) return {candidates.empty() ? WindowFact::kNoGame : WindowFact::kWindowChanged, {}};
  if (!CanHoldBoard(*bound)) {
    return {bound->minimised ? WindowFact::kMinimised : WindowFact::kTooSmall, {}};
  }
  return {WindowFact::kBound, bound};
}

std::vector<CellPos> RemovalsBeingDrawn(const Model& model,
                                        const std::vector<RemovedPair>& in_flight,
                                        std::int64_t now_ms) {
  std::vector<CellPos> cells;
  for (const RemovedPair& pair : in_flight) cells.insert(cells.end(), {pair.first, pair.second});
  for (const RemovedPair& pair : model.removals_seen().Lately(now_ms)) {
    cells.insert(cells.end(), {pair.first, pair.second});
  }
  return cells;
}

LookSeen CountLook(const Board& model, const LiveComparison& seen, bool picture,
                   const std::vector<CellPos>& removing) {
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
    } else if (std::find(removing.begin(), removing.end(), p) != removing.end()) {
      ++look.drawn;
    } else {
      ++look.covered;
    }
  }
  look.no_face = look.marked > 0 && look.marked == model.TileCount();
  // The game's selection shows once its answer to the presses shows.
  if (look.changed == 0 && seen.framed_count <= 1) look.selection = SelectionSeen{seen.framed};
  return look;
}

GameRead ObserveRead(const Model& model, const std::vector<RemovedPair>& in_flight,
                     std::int64_t now_ms, Capture capture) {
  const RecognitionState& recognition = model.recognition();
  const KnownPictures& known = model.known();
  GameRead read;
  read.stretch = capture.stretch;
  // Every question of which tile of the round a cell shows is the reader's:
  // byte for byte where the cells read as the game drew them, by resemblance
  // where the system smoothed what it stretched.
  std::unique_ptr<const CellReader> reader = ReaderFor(capture.pixels, capture.stretch);
  read.placed_recognition = recognition;
  read.placed_read = ReadPlaced(read.placed, read.placed_recognition, known, *reader);
  // The same picture as Home reads one, for a round of pictures unseen;
  // read once, when some cell shows one.
  bool fresh_read = false;
  const auto read_fresh = [&](bool model_layout) {
    if (fresh_read) return;
    fresh_read = true;
    read.fresh_recognition = recognition;
    read.fresh_read = ReadBoard(read.fresh, read.fresh_recognition, *reader);
    if (model_layout &&
        ForgetRemovalsDrawn(model, in_flight, *reader, now_ms, read.fresh, std::nullopt) > 0) {
      read.fresh_read.summary = Summarise(read.fresh);
    }
    if ((read.fresh_framed = PlaceFramedTile(read.fresh))) {
      read.fresh_read.summary = Summarise(read.fresh);
      if (read.fresh_read.summary.Plausible() && read.fresh_recognition.blank_template.empty()) {
        read.fresh_recognition.blank_template = read.fresh_read.blank;
      }
    }
  };
  // Cells the run saw empty stay empty until a plausible new board or the
  // round's tiles moved there say otherwise: what is drawn over them is
  // not a tile.
  // The layout is judged as shown, the drawing included: a board whose
  // empty cells are drawn over is not known to be the model's, and the
  // faces it cannot place there are never taken for the model's tiles.
  // On the model's layout, what the burst's pairs show is their removal
  // being drawn; on another, a new board may have dealt tiles there.
  const bool model_layout = SameLayout(in_flight, model.board(), read.placed);
  std::vector<CellPos> covering =
      CoveringCells(model, in_flight, *reader, read.placed, read.placed_read.framed);
  Board uncovered = read.placed;
  for (const CellPos p : covering) {
    BoardCell& cell = uncovered.at(p);
    cell.type = kBlank;
    cell.image = model.board().at(p).image;
  }
  // The model's layout but for the cells drawn over: what the burst's pairs
  // show there is their removal being drawn.
  const bool layout_uncovered =
      model_layout || (!covering.empty() && SameLayout(in_flight, model.board(), uncovered));
  if (!covering.empty()) {
    read_fresh(layout_uncovered);
    if (read.fresh_read.summary.Plausible() && DealsAnew(model.board(), read.fresh)) {
      covering.clear();
    } else {
      read.placed = std::move(uncovered);
      read.placed_read.unknown -= static_cast<int>(covering.size());
    }
  }
  // On the model's layout, drawn over or not, the burst's pairs and the
  // pairs seen gone lately are drawn as removals.
  const bool removals_layout = model_layout || (!covering.empty() && layout_uncovered);
  const int forgot = removals_layout ? ForgetRemovalsDrawn(model, in_flight, *reader, now_ms,
                                                           read.placed, read.placed_read.framed)
                                     : 0;
  if (forgot > 0 || !covering.empty()) {
    read.placed_read.unknown = std::max(0, read.placed_read.unknown - forgot);
    read.placed_read.read.summary = Summarise(read.placed);
  }
  const PlacedRead& placed = read.placed_read;

  ReadSeen& seen = read.seen;
  seen.covered = static_cast<int>(covering.size());
  seen.unknown = placed.unknown;
  seen.placed_plausible = placed.read.summary.Plausible();
  seen.one_tile_amiss = !seen.placed_plausible && OnlyOneTileAmiss(read.placed);
  seen.odd_as_dealt =
      !seen.placed_plausible && FaultsAsModel(read.placed, placed.read.summary, model.board());
  // A picture with no tile left, every cell the empty cell's picture or
  // drawn over, is a cleared game: the game removed the last pairs.
  seen.cleared =
      placed.read.summary.tiles == 0 && !placed.read.blank.empty() && capture.pixels.width() > 0;
  // Forgetting empties only cells the model has empty: the layout stands.
  seen.same_layout = model_layout;
  seen.unanswered = SamePictures(read.placed, model.board());
  seen.burst_failed = !in_flight.empty() && PairsGoneIn(in_flight, read.placed) == 0;
  seen.burst_shown = std::any_of(in_flight.begin(), in_flight.end(), [&](const RemovedPair& pair) {
    return ShownWhole(model.board(), read.placed, pair);
  });
  seen.tiles_moved = !MovedTiles(model, *reader, read.placed).empty();
  seen.unknown_on_tiles_only = true;
  if (placed.unknown > 0) {
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      const BoardCell& cell = read.placed.at(k);
      if (cell.type == kBlank || reader->Known(known, cell.image) != nullptr) continue;
      if (placed.framed && *placed.framed == PosOf(k)) continue;
      if (model.board().at(k).type == kBlank &&
          !PairKept(in_flight, *reader, known, read.placed, PosOf(k))) {
        seen.unknown_on_tiles_only = false;
      }
    }
    read_fresh(removals_layout);
    seen.fresh_plausible = read.fresh_read.summary.Plausible();
    seen.placed_playable = PlayableBut(read.placed, *reader, known, placed.unknown);
  }
  for (const RemovedPair& pair : in_flight) {
    const auto no_tile = [&](CellPos p) {
      const BoardCell& cell = read.placed.at(p);
      return cell.type == kBlank || reader->Known(known, cell.image) == nullptr;
    };
    if (no_tile(pair.first) && no_tile(pair.second)) read.showing_no_tile.push_back(pair);
  }
  reader.reset();  // it reads the capture's pixels, kept now
  read.capture = std::move(capture);
  return read;
}

bool PairGone(const Board& read, const RemovedPair& pair) {
  return read.IsBlank(pair.first) && read.IsBlank(pair.second);
}

bool GameRead::ShowsNoTile(const RemovedPair& pair) const {
  return std::find(showing_no_tile.begin(), showing_no_tile.end(), pair) != showing_no_tile.end();
}

std::vector<CellPos> MovedTiles(const Model& model, const CellReader& reader, const Board& read) {
  std::map<TileType, int> count;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (model.board().at(k).type != kBlank) ++count[model.board().at(k).type];
  }
  const auto known = [&](const CellImage& picture) {
    return reader.Known(model.known(), picture) != nullptr;
  };
  std::vector<CellPos> moved;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& held = model.board().at(k);
    const BoardCell& shown = read.at(k);
    if (held.type == kBlank || shown.type == kBlank || shown.image == held.image) continue;
    if (count[held.type] % 2 != 0) continue;
    if (known(held.image) && known(shown.image) && !reader.Same(shown.image, held.image)) {
      moved.push_back(PosOf(k));
    }
  }
  return moved;
}

bool ShownWhole(const Board& model, const Board& read, const RemovedPair& pair) {
  return read.at(pair.first).image == model.at(pair.first).image &&
         read.at(pair.second).image == model.at(pair.second).image;
}

int PairsGoneIn(const std::vector<RemovedPair>& in_flight, const Board& read) {
  return static_cast<int>(std::count_if(in_flight.begin(), in_flight.end(),
                                        [&](const RemovedPair& p) { return PairGone(read, p); }));
}

}  // namespace marlovex
