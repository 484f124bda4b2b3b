// What the run does after looking at the game: one decision, from what the
// look (and, when it asked for one, a read) saw, the progress of the run's
// own clicks and the time already waited. The run carries it out; the log
// and the kept pictures observe it from outside.
//
// The look exists so that the assistant never clicks a stale board, and it
// must never leave the assistant worse off than clicking blind: a picture
// it cannot explain is a reason to wait or to look closer, for a bounded
// time, never a reason to give up on a round that can be played. The
// evidence, strongest first:
//   1. progress: the pairs the run clicked go from the screen; while they
//      do, the model is right, whatever else the game draws;
//   2. the layout: which cells hold a tile. A layout unchanged but for the
//      run's removals is the model's board, even when the faces look
//      different (a selection drawn another way, a hint, card backs, a
//      tint): the model's kinds stand;
//   3. tile pictures of the round in the wrong place: a reshuffle, or the
//      player's own moves, so the board is read again;
//   4. a changed layout that reads as a plausible board: a new round,
//      taken at once, new pictures or not.
// The pictures seen this round tell the game's drawing from a change; they
// never veto a plausible read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace marlovex {

enum class Step {
  kPlayOn,        // the model is the game's board: act on it
  kWait,          // look again at the next firing of the timer
  kSettle,        // take a settled picture, then decide on it
  kReadAgain,     // read the picture, then decide with the read
  kTakeRead,      // the read (this round's pictures placed) is the game's board
  kTakeNewBoard,  // the read as Home reads it, pictures unseen included, is the board
  kKeepModel,     // the read shows the model's layout: its kinds stand; play on
  kRetryClicks,   // the game took none of the clicks: take the read, click again
  kStop,          // give up and say why
};

enum class StopReason {
  kNone,
  kDoubtful,    // the reads stayed doubtful (a covered game)
  kUnclear,     // cells stayed unlike any tile, on a layout unlike the model's
  kNoResponse,  // the game took no click for longer than any pause of a game
};

struct Decision {
  Step step = Step::kPlayOn;
  StopReason why = StopReason::kNone;
  friend constexpr bool operator==(const Decision&, const Decision&) = default;
};

// What a look at the whole board saw, cell by cell, against the model.
struct LookSeen {
  bool picture = true;  // the game gave a picture at all
  int changed = 0;      // tiles of the round out of place, tiles gone, tiles come
  int marked = 0;       // model tiles showing a picture of no tile of the round
  int drawn = 0;        // empty cells showing a picture of no tile of the round
  int pending = 0;      // cells the model emptied still showing their tile
};

// The run's own clicks and the waits so far.
struct RunProgress {
  bool in_flight = false;          // a burst the game has not been seen to handle whole
  bool burst_wait_over = false;    // ... and it was clicked longer ago than a game takes
  bool settled = false;            // the picture is a settled one
  bool run_end = false;            // the model has no pair left: is the game done too?
  bool drawing_outlasted = false;  // drawing seen for longer than a removal is drawn
  bool unclear_outlasted = false;  // unexplained cells for longer than drawing lasts
  bool doubtful_outlasted =
      false;  // settled reads stayed doubtful as often as a redraw could explain
  bool no_response_outlasted = false;  // clicks untaken for longer than a game pauses
};

// What a read of the picture found, when the look asked for one.
struct ReadSeen {
  bool cleared = false;           // every cell the empty cell's picture: the game is done
  int unknown = 0;                // cells of pictures the round has not shown
  bool placed_plausible = false;  // the read with this round's pictures placed
  bool fresh_plausible = false;   // the same picture read as Home reads it
  bool same_layout = false;       // tiles where the model holds tiles, the run's removals aside
  bool unanswered = false;        // the game shows what it showed at the read before
  bool burst_failed = false;      // none of the burst's pairs went
  bool burst_shown = false;       // a pair of the burst shows both its tiles still
  bool tiles_moved = false;       // a tile of the model shows another tile of the round
  // Every unknown cell holds a tile: the model's, or one of a pair of the
  // burst the game did not take (its other cell shows its tile).
  bool unknown_on_tiles_only = false;
  // The placed read is a board but for its unknown faces: no more kinds of
  // the round left odd than there are faces it could not place.
  bool placed_playable = false;
};

Decision NextStep(const LookSeen& look, const RunProgress& progress,
                  const std::optional<ReadSeen>& read = std::nullopt);

// "play-on", "wait", ...: the log's words.
std::string_view StepCode(Step step);

}  // namespace marlovex
