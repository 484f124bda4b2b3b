// What the run does after each look at the game: one ordered table of named
// rules, each a condition on the facts the look (and, when it asked for
// one, a read) gathered, the window's state and the progress of the run's
// own clicks, and the step it leads to. The first rule whose condition holds
// decides. Gathering the facts changes nothing (live_board.h); carrying the
// decision out is the run's alone (commands.cpp); the log and the kept
// pictures observe both afterwards, the rule by its name.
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
//
// A new way of the game is a new row of the table, never a rule in the
// gathering or the acting.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "assistant/kept_pictures.h"
#include "assistant/status.h"
#include "board/geometry.h"

namespace marlovex {

enum class Step {
  kPlayOn,        // the model is the game's board: act on it
  kWait,          // look again at the next firing of the timer
  kLook,          // the glance explained nothing: look at the whole board
  kSettle,        // take a settled picture, then decide on it
  kReadAgain,     // read the picture, then decide with the read
  kReadAfresh,    // the game is shown at another scale: choose the capture again, read
  kTakeRead,      // the read (this round's pictures placed) is the game's board
  kTakeNewBoard,  // the read as Home reads it, pictures unseen included, is the board
  kKeepModel,     // the read shows the model's layout: its kinds stand; play on
  kRetryClicks,   // the game took none of the clicks: take the read, click again
  kStop,          // give up and say why
};

enum class StopReason {
  kNone,
  kDoubtful,       // the reads stayed doubtful (a covered game)
  kUnclear,        // cells stayed unlike any tile, on a layout unlike the model's
  kNoResponse,     // the game took no click for longer than any pause of a game
  kNoGame,         // no window carries the game's title any more
  kWindowChanged,  // the bound window is gone, or another carrying the title is above it
  kMinimised,      // the bound window is minimised
  kTooSmall,       // the bound window is too small to hold the board
};

// What the bound window is, when a read asked after it.
enum class WindowFact {
  kBound,          // there, shown and large enough: it is read
  kNoGame,         // no window carries the title
  kWindowChanged,  // the bound one is gone, or another is above it
  kMinimised,
  kTooSmall,
};

// A glance at the cells of the burst's last pair, taken while the burst is
// in flight and the whole board was looked at lately.
struct GlanceSeen {
  bool last_pair_shown = false;  // a cell of it still shows its tile, or drawing
};

// The tile the game holds selected, as a look tells it: none is an answer
// too (the game holds nothing selected).
struct SelectionSeen {
  std::optional<CellPos> cell;
  friend constexpr bool operator==(const SelectionSeen&, const SelectionSeen&) = default;
};

// What a look at the whole board saw, cell by cell, against the model.
struct LookSeen {
  bool picture = true;  // the game gave a picture at all
  int changed = 0;      // tiles of the round out of place, tiles gone, tiles come
  int marked = 0;       // model tiles showing a picture of no tile of the round
  int drawn = 0;        // cells of the run's removals showing a picture of no tile of the round
  int covered = 0;      // cells the run saw empty showing such a picture: drawn over
  int pending = 0;      // cells the model emptied still showing their tile
  // Every tile of the model shows a picture of no tile of the round (faces
  // hidden, a veil over the board): the look can tell nothing of where the
  // round's tiles are now.
  bool no_face = false;
  // The picture shows the game at another scale than the model was read at:
  // no cell compares with the model.
  bool scale_changed = false;
  // The selection, where the look could tell it: once the game's answer to
  // the presses shows, the one tile it frames.
  std::optional<SelectionSeen> selection;
};

// The run's own clicks and the waits so far.
struct RunProgress {
  bool in_flight = false;          // a burst the game has not been seen to handle whole
  bool burst_wait_over = false;    // ... and it was clicked longer ago than a game takes
  bool full_look_due = false;      // ... and the whole board was not looked at lately
  bool settled = false;            // the picture is a settled one
  bool run_end = false;            // the model has no pair left: is the game done too?
  bool drawing_outlasted = false;  // drawing seen for longer than a removal is drawn
  // Cells the run saw empty drawn over for as long, and a read since found
  // the drawing no board: they stay empty.
  bool covering_outlasted = false;
  bool covering_read = false;
  bool unclear_outlasted = false;  // unexplained cells for longer than drawing lasts
  bool no_face_outlasted = false;  // no face shown for longer than drawing lasts
  // Settled reads stayed doubtful as often as a redraw could explain.
  bool doubtful_outlasted = false;
  bool no_response_outlasted = false;  // clicks untaken for longer than a game pauses
};

// What a read of the picture found, when the look asked for one.
struct ReadSeen {
  bool cleared = false;           // every cell the empty cell's picture: the game is done
  int unknown = 0;                // cells of pictures the round has not shown
  bool placed_plausible = false;  // the read with this round's pictures placed
  // ... a board but for one tile drawn unlike its partners: a game that
  // marks its selected tile on the tile's own pixels
  bool one_tile_amiss = false;
  // ... a board but for the one picture shown an odd number of times that
  // the model holds an odd number of times too: a kind dealt odd, as stones
  // may be, read so since Home (a covered game leaves many kinds odd)
  bool odd_as_dealt = false;
  bool fresh_plausible = false;  // the same picture read as Home reads it
  bool same_layout = false;      // tiles where the model holds tiles, the run's removals aside
  bool unanswered = false;       // the game shows what it showed at the read before
  bool burst_failed = false;     // none of the burst's pairs went
  bool burst_shown = false;      // a pair of the burst shows both its tiles still
  bool tiles_moved = false;      // a tile of the model shows another tile of the round
  // Every unknown cell holds a tile: the model's, or one of a pair of the
  // burst the game did not take (its other cell shows its tile).
  bool unknown_on_tiles_only = false;
  // The placed read is a board but for its unknown faces: no more kinds of
  // the round left odd than there are faces it could not place.
  bool placed_playable = false;
  // The run's end asked for this read's picture, should it differ from the model.
  bool asked_to_keep = false;
  // Cells the run saw empty, drawn over by something of no tile of the
  // round, read empty: no plausible new board showed there.
  int covered = 0;

  // Every face placed, and still no board: a covered game, or one caught
  // mid-redraw.
  bool Doubtful() const {
    return unknown == 0 && !placed_plausible && !one_tile_amiss && !odd_as_dealt && !cleared;
  }
};

// Everything one decision is taken on. A glance, a look and a read are the
// three moments of a tick, each deciding whether the next is needed.
struct Facts {
  std::optional<GlanceSeen> glance;  // a glance only: no look yet
  LookSeen look;
  RunProgress progress;
  // When a read was asked for: the window first, then (when it is bound)
  // what the read found.
  std::optional<WindowFact> window;
  std::optional<ReadSeen> read;
};

// Which of a read's two boards the run takes as the game's.
enum class ReadTaken {
  kPlaced,  // this round's pictures placed
  kFresh,   // read as Home reads a new board
};

// A decision and everything it does, as data: the run carries it out
// (apply.cpp) without deciding anything again.
struct Decision {
  std::string_view rule;  // the rule that decided, by its name in the table
  Step step = Step::kPlayOn;
  StopReason why = StopReason::kNone;
  // The read taken as the game's board, when the decision takes one.
  std::optional<ReadTaken> adopt;
  // The pairs the game left untaken are pressed again, one pair at a time
  // until it takes one, so that a game pausing for a while is not sent
  // burst after burst meanwhile.
  bool press_again = false;
  // What the status line is to say, when the decision says anything; the
  // counts in it are the read's.
  std::optional<StatusKind> status;
  // The picture read is kept, and why.
  std::optional<KeepReason> keep;
  // The selection the game holds now, when the look told it.
  std::optional<SelectionSeen> selection;
  // The read found the cells drawn over the model's empty ones no board:
  // while the drawing stays, they are empty.
  bool covering_explained = false;
  friend constexpr bool operator==(const Decision&, const Decision&) = default;
};

// One row of the table.
struct Rule {
  std::string_view name;
  bool (*when)(const Facts&);
  Decision (*then)(const Facts&);
};

// The rows, in the order they are tried.
std::span<const Rule> Rules();

Decision Decide(const Facts& facts);

// "play-on", "wait", ...: the log's words.
std::string_view StepCode(Step step);

}  // namespace marlovex
