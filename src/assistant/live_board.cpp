#include "assistant/live_board.h"

#include <algorithm>
#include <utility>

#include "assistant/capture_choice.h"
#include "assistant/log_events.h"
#include "board/geometry.h"
#include "board/placed_read.h"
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

// How the run's count of pairs changes with `read`: the burst's pairs that
// it shows gone. A board with more tiles than the model had before the
// burst is a new round: its pairs are counted from its start, and the
// burst's clicks were not its pairs.
int PairsGone(const Run& run, const Board& model, const Board& read, const BoardSummary& summary) {
  const int before_burst = model.TileCount() + 2 * static_cast<int>(run.in_flight.size());
  if (summary.tiles > before_burst) return -run.pairs_seen;
  const auto gone =
      std::count_if(run.in_flight.begin(), run.in_flight.end(), [&](const RemovedPair& pair) {
        return read.IsBlank(pair.first) && read.IsBlank(pair.second);
      });
  return static_cast<int>(gone);
}

// Whether a read shows a round dealt from pictures this round never showed:
// hardly a tile of it known. Passing drawing covers a few cells; a new tile
// set covers the board.
bool IsNewTileSet(const PlacedRead& placed) {
  return placed.unknown > 0 && placed.unknown >= 3 * placed.known;
}

}  // namespace

std::vector<RemovedPair> PlanFor(bool planning, const Board& board) {
  if (!planning) return {};
  return PlanFullClear(board).pairs;
}

std::string CaptureBoardArea(Platform& platform, WindowHandle window) {
  return platform.snapshots.AreaSnapshot(window, kBoardArea);
}

ReadAgainResult ReadAgain(AssistantState& state, Platform& platform, std::string snapshot) {
  // The run's end check asked for this read's picture.
  const bool asked = state.kept.TakeAsk();
  // Never a read of a window Home did not bind.
  const std::vector<WindowEntry> candidates =
      platform.locator.FindWindowsByFilters(kGameTitleFragment);
  const std::optional<WindowEntry> bound = PlayableWindow(state.binding, candidates);
  if (!bound) {
    state.status = {candidates.empty() ? StatusKind::kNoGame : StatusKind::kWindowChanged};
    return {};
  }
  if (!CanHoldBoard(*bound)) {
    state.status = {bound->minimised ? StatusKind::kMinimised : StatusKind::kTooSmall};
    return {};
  }

  // Read into objects of their own, taken only once the read is judged, so
  // a doubtful read (or running out of memory) leaves the model as it was.
  Board board;
  RecognitionState recognition = state.recognition;
  // The picture takes the snapshot's buffer, and gives it back to be kept.
  Image picture;
  static_cast<void>(picture.Load(std::move(snapshot)));  // not a picture: none, read so
  // Shown at another scale than the model was read at: read afresh, as Home
  // reads, the way of capture chosen again.
  if (ScaleChanged(state.model_stretch, picture)) {
    static_cast<void>(picture.Load(StartAfresh(state, platform, *bound)));
    recognition = state.recognition;
  }
  const PictureStretch stretch = StretchOf(picture);
  PlacedRead placed = ReadPlaced(board, recognition, state.known, picture);
  ReadResult& read = placed.read;
  LogRead(state, platform, "again", read.summary);
  const bool new_pictures = IsNewTileSet(placed);
  if (placed.unknown > 0 && !new_pictures) {
    return {ReadAgainOutcome::kUnclear, read.summary, placed.known, placed.unknown,
            std::move(picture).Serialize()};
  }
  // A new tile set: a tile the game holds selected reads as a kind of one,
  // as at Home, and is put in its kind as Home puts it.
  if (new_pictures && (placed.framed = PlaceFramedTile(board))) {
    read.summary = Summarise(board);
    if (read.summary.Plausible() && recognition.blank_template.empty()) {
      recognition.blank_template = read.blank;
    }
  }
  // A picture with no tile left, every cell the empty cell's picture, is a
  // cleared game, not a doubtful one: the game removed the last pairs.
  const bool cleared = read.summary.tiles == 0 && !read.blank.empty() && picture.width() > 0;
  if (!read.summary.Plausible() && !OnlyOneTileAmiss(board) && !cleared) {
    KeepPicture(state, platform, KeepReason::kDoubtfulRead, std::move(picture).Serialize(),
                read.summary);
    return {ReadAgainOutcome::kDoubtful, read.summary, placed.known, placed.unknown, {}};
  }

  const bool unanswered = SamePictures(board, state.board);
  if (asked || (unanswered && state.unanswered_reads + 1 >= kUnansweredReadLimit)) {
    KeepPicture(state, platform, asked ? KeepReason::kUnlikeModel : KeepReason::kNoResponse,
                std::move(picture).Serialize(), read.summary);
  }
  std::vector<RemovedPair> plan = PlanFor(state.planning, board);
  state.run.pairs_seen += PairsGone(state.run, state.board, board, read.summary);
  state.run.in_flight.clear();
  state.run.reread = true;
  state.unanswered_reads = unanswered ? state.unanswered_reads + 1 : 0;
  state.board = std::move(board);
  state.recognition = std::move(recognition);
  state.model_blank = std::move(read.blank);
  state.model_stretch = stretch;
  state.plan.Reset(std::move(plan));
  if (new_pictures) state.known.Clear();
  state.known.AddBoard(state.board, state.model_blank);
  state.game_selection = placed.framed;
  if (state.unanswered_reads >= kUnansweredReadLimit) {
    state.status = {StatusKind::kNoResponse, read.summary, 0, read.summary.tiles};
    return {ReadAgainOutcome::kStop, read.summary, placed.known, placed.unknown, {}};
  }
  state.status = {StatusKind::kBoardChanged, read.summary, 0, read.summary.tiles};
  return {ReadAgainOutcome::kTaken, read.summary, placed.known, placed.unknown, {}};
}

}  // namespace marlovex
