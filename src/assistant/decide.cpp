#include "assistant/decide.h"

#include <array>

namespace marlovex {
namespace {

Decision To(Step step) {
  Decision decision;
  decision.step = step;
  return decision;
}
Decision Stop(StopReason why) {
  Decision decision;
  decision.step = Step::kStop;
  decision.why = why;
  return decision;
}

// Waiting on the game: a firing of the timer looks again, while the end of
// the run looks at a settled picture, as it is about to say what is left.
Decision Hold(const Facts& f) { return To(f.progress.run_end ? Step::kSettle : Step::kWait); }

// What outlasts its wait is read, from a settled picture.
Decision ReadSettled(const Facts& f) {
  return To(f.progress.settled ? Step::kReadAgain : Step::kSettle);
}

bool Glancing(const Facts& f) { return f.glance.has_value(); }
bool Looking(const Facts& f) { return !f.glance && !f.window; }
bool Reading(const Facts& f) { return f.read.has_value(); }
const ReadSeen& Read(const Facts& f) { return *f.read; }

// A read of every face placed, and a board: as it reads, or but for a
// fault the game's own way explains (one_tile_amiss, odd_as_dealt).
bool PlacedBoard(const Facts& f) {
  return Reading(f) && Read(f).unknown == 0 &&
         (Read(f).placed_plausible || Read(f).one_tile_amiss || Read(f).odd_as_dealt);
}
bool Answered(const Facts& f) { return PlacedBoard(f) && !Read(f).unanswered; }
bool Unplaced(const Facts& f) { return Reading(f) && Read(f).unknown > 0; }

// The rows, tried in order; the first that holds decides. Names are the
// log's words, never to change once a log has said them.
constexpr std::array kRules = {
    // A glance at the burst's last pair, while the game works through it:
    // two cells are far cheaper to copy off the screen than the board, and
    // the copy competes with the game for the display meanwhile. The game
    // handles clicks in the order they came, so until that pair has gone
    // the burst has not been handled whole.
    Rule{"last-pair-still-shown",
         [](const Facts& f) { return Glancing(f) && f.glance->last_pair_shown; },
         [](const Facts&) { return To(Step::kWait); }},
    Rule{"last-pair-gone", Glancing, [](const Facts&) { return To(Step::kLook); }},

    // The look.
    Rule{"no-picture", [](const Facts& f) { return Looking(f) && !f.look.picture; },
         [](const Facts&) { return To(Step::kReadAgain); }},
    // Shown at another scale, no cell compares with the model: read afresh.
    Rule{"scale-changed", [](const Facts& f) { return Looking(f) && f.look.scale_changed; },
         [](const Facts&) { return To(Step::kReadAfresh); }},
    // Tiles out of place: mid-burst the game may still be working through
    // the clicks, so its board is read once it has settled.
    Rule{"tiles-changed", [](const Facts& f) { return Looking(f) && f.look.changed > 0; },
         ReadSettled},
    // Drawing over empty cells: a link's path, tiles fading out, or tiles of
    // a new round. Drawing ends; what outlasts it is read.
    Rule{"drawing",
         [](const Facts& f) {
           return Looking(f) && f.look.drawn > 0 && !f.progress.drawing_outlasted;
         },
         Hold},
    Rule{"drawing-outlasted", [](const Facts& f) { return Looking(f) && f.look.drawn > 0; },
         ReadSettled},
    // Drawing over cells the run saw empty: a link's path, or something
    // over the board (a panel, text, a shine, another program's window).
    // It is waited for as drawing is; what outlasts it is read once, and
    // once a read found it no board the cells stay empty, however long it
    // stays: never pressed, never counted as tiles, never a reason to stop.
    Rule{"covering",
         [](const Facts& f) {
           return Looking(f) && f.look.covered > 0 && !f.progress.covering_outlasted;
         },
         Hold},
    Rule{"covering-outlasted",
         [](const Facts& f) {
           return Looking(f) && f.look.covered > 0 && !f.progress.covering_read;
         },
         ReadSettled},
    // Removals the game has yet to show. The run's own burst must show whole
    // before the next goes, so that a change the game makes meanwhile is
    // seen before another click; an earlier key's are the model's board
    // already, except at the run's end, which says what is left only from
    // what shows.
    Rule{"burst-not-shown-yet",
         [](const Facts& f) {
           return Looking(f) && f.look.pending > 0 && f.progress.in_flight &&
                  !f.progress.burst_wait_over;
         },
         Hold},
    Rule{"earlier-removal-pending",
         [](const Facts& f) {
           return Looking(f) && f.look.pending > 0 && !f.progress.in_flight && !f.progress.run_end;
         },
         [](const Facts&) { return To(Step::kPlayOn); }},
    Rule{"removal-not-shown", [](const Facts& f) { return Looking(f) && f.look.pending > 0; },
         [](const Facts&) { return To(Step::kReadAgain); }},
    // No face of the model shows, and no burst of the run's is going to
    // vouch for it: the game may have moved its tiles meanwhile (a
    // reshuffle under card backs). Faces come back; a board that stays
    // hidden is played as the model has it, as clicking blind would.
    Rule{"no-face-shown",
         [](const Facts& f) {
           return Looking(f) && f.look.no_face && !f.progress.in_flight &&
                  !f.progress.no_face_outlasted;
         },
         Hold},
    // The model's layout, faces marked or not: the clicks land on its tiles.
    Rule{"model-board", Looking, [](const Facts&) { return To(Step::kPlayOn); }},

    // The window a read asked after: never a read of a window Home did not
    // bind, nor of one that shows no board.
    Rule{"no-game", [](const Facts& f) { return f.window && *f.window == WindowFact::kNoGame; },
         [](const Facts&) { return Stop(StopReason::kNoGame); }},
    Rule{"window-changed",
         [](const Facts& f) { return f.window && *f.window == WindowFact::kWindowChanged; },
         [](const Facts&) { return Stop(StopReason::kWindowChanged); }},
    Rule{"window-minimised",
         [](const Facts& f) { return f.window && *f.window == WindowFact::kMinimised; },
         [](const Facts&) { return Stop(StopReason::kMinimised); }},
    Rule{"window-too-small",
         [](const Facts& f) { return f.window && *f.window == WindowFact::kTooSmall; },
         [](const Facts&) { return Stop(StopReason::kTooSmall); }},

    // The read.
    // A picture with no tile left, every cell the empty cell's picture, is a
    // cleared game, not a doubtful one: the game removed the last pairs.
    Rule{"cleared", [](const Facts& f) { return Reading(f) && Read(f).cleared; },
         [](const Facts&) { return To(Step::kTakeRead); }},
    // However the picture reads, a game that has taken no pair for this
    // long is given up on.
    Rule{"no-response",
         [](const Facts& f) {
           return Reading(f) && f.progress.no_response_outlasted &&
                  (Read(f).unanswered || Read(f).burst_failed);
         },
         [](const Facts&) { return Stop(StopReason::kNoResponse); }},
    // A pair of the burst still shows its two tiles on the model's layout,
    // no tile moved: the game has yet to take the pair, or flashes it as it
    // goes. Taken now, the read would have it clicked again; the game is
    // given its time first. Tiles moved are a new board, read at once.
    Rule{"burst-pair-shown-whole",
         [](const Facts& f) {
           return Reading(f) && Read(f).same_layout && Read(f).burst_shown &&
                  !Read(f).tiles_moved && f.progress.in_flight && !f.progress.burst_wait_over;
         },
         Hold},
    Rule{"read-plausible", [](const Facts& f) { return Answered(f) && Read(f).placed_plausible; },
         [](const Facts&) { return To(Step::kTakeRead); }},
    // A game that marks its selected tile on the tile's own pixels shows it
    // as a kind of one and leaves its kind one short: the rest is played,
    // and the next click moves the selection away.
    Rule{"one-tile-amiss", [](const Facts& f) { return Answered(f) && Read(f).one_tile_amiss; },
         [](const Facts&) { return To(Step::kTakeRead); }},
    // The read's one odd picture is the model's: a kind dealt odd, stones
    // perhaps, is a board's as it was at Home.
    Rule{"odd-as-dealt", [](const Facts& f) { return Answered(f) && Read(f).odd_as_dealt; },
         [](const Facts&) { return To(Step::kTakeRead); }},
    // The game shows what it showed before the clicks: they were not taken
    // (a pause of the game's own). The read is the board; click again.
    Rule{"clicks-untaken", PlacedBoard, [](const Facts&) { return To(Step::kRetryClicks); }},
    Rule{"read-doubtful",
         [](const Facts& f) {
           return Reading(f) && Read(f).unknown == 0 && !f.progress.doubtful_outlasted;
         },
         [](const Facts&) { return To(Step::kSettle); }},
    Rule{"doubtful-outlasted", [](const Facts& f) { return Reading(f) && Read(f).unknown == 0; },
         [](const Facts&) { return Stop(StopReason::kDoubtful); }},
    // Pictures the round has not shown. On the model's layout, with no tile
    // of the round out of place, they are faces drawn otherwise, unless the
    // run's clicks stopped taking effect, when the picture decides.
    Rule{"faces-drawn-otherwise",
         [](const Facts& f) {
           return Unplaced(f) && Read(f).same_layout && f.look.changed == 0 &&
                  !(Read(f).burst_failed && Read(f).fresh_plausible);
         },
         [](const Facts&) { return To(Step::kKeepModel); }},
    Rule{"new-board", [](const Facts& f) { return Unplaced(f) && Read(f).fresh_plausible; },
         [](const Facts&) { return To(Step::kTakeNewBoard); }},
    // Tiles of the round rearranged, a face or so drawn otherwise: the read
    // with this round's pictures placed is the board, the faces it cannot
    // place tiles of their own, never paired by chance. Where the faces lie
    // off the model's tiles they may be drawing still, so it is taken once
    // the drawing has had its time.
    Rule{"faces-unplaced-on-tiles",
         [](const Facts& f) {
           return Unplaced(f) && Read(f).placed_playable &&
                  (Read(f).unknown_on_tiles_only || f.progress.unclear_outlasted);
         },
         [](const Facts&) { return To(Step::kTakeRead); }},
    Rule{"unclear", [](const Facts& f) { return Unplaced(f) && !f.progress.unclear_outlasted; },
         [](const Facts&) { return To(Step::kSettle); }},
    Rule{"unclear-outlasted", Unplaced, [](const Facts&) { return Stop(StopReason::kUnclear); }},
};

// Which picture the decision keeps for the report: a doubtful read, the
// one the run's end asked for when it differs from the model, and the one
// a run gave up on.
std::optional<KeepReason> KeepFor(const Facts& f, const Decision& d) {
  if (!f.read) return std::nullopt;
  if (d.step == Step::kStop && d.why == StopReason::kNoResponse) return KeepReason::kNoResponse;
  if (d.step == Step::kStop && d.why == StopReason::kUnclear) return KeepReason::kDoubtfulRead;
  if (f.read->Doubtful()) return KeepReason::kDoubtfulRead;
  const bool taken = d.adopt.has_value() && d.step != Step::kStop;
  if (taken && f.read->asked_to_keep) return KeepReason::kUnlikeModel;
  return std::nullopt;
}

// What a step and a stop do beyond the step itself: the read they take,
// the clicks they press again, what the status line says.
void AddEffects(Decision& d) {
  switch (d.step) {
    case Step::kTakeRead:
      d.adopt = ReadTaken::kPlaced;
      d.status = StatusKind::kBoardChanged;
      break;
    case Step::kTakeNewBoard:
      d.adopt = ReadTaken::kFresh;
      d.status = StatusKind::kBoardChanged;
      break;
    case Step::kRetryClicks:
      d.adopt = ReadTaken::kPlaced;
      d.press_again = true;
      d.status = StatusKind::kAwaitingGame;
      break;
    case Step::kStop:
      switch (d.why) {
        case StopReason::kDoubtful:
          d.status = StatusKind::kRereadDoubtful;
          break;
        case StopReason::kUnclear:
          d.status = StatusKind::kRereadUnclear;
          break;
        case StopReason::kNoResponse:
          // The game's board is what it shows: the clicks did nothing.
          d.adopt = ReadTaken::kPlaced;
          d.status = StatusKind::kNoResponse;
          break;
        case StopReason::kNoGame:
          d.status = StatusKind::kNoGame;
          break;
        case StopReason::kWindowChanged:
          d.status = StatusKind::kWindowChanged;
          break;
        case StopReason::kMinimised:
          d.status = StatusKind::kMinimised;
          break;
        case StopReason::kTooSmall:
          d.status = StatusKind::kTooSmall;
          break;
        case StopReason::kNone:
          break;
      }
      break;
    case Step::kPlayOn:
    case Step::kWait:
    case Step::kLook:
    case Step::kSettle:
    case Step::kReadAgain:
    case Step::kReadAfresh:
    case Step::kKeepModel:
      break;
  }
}

}  // namespace

std::span<const Rule> Rules() { return kRules; }

Decision Decide(const Facts& facts) {
  for (const Rule& rule : kRules) {
    if (!rule.when(facts)) continue;
    Decision decision = rule.then(facts);
    decision.rule = rule.name;
    AddEffects(decision);
    decision.keep = KeepFor(facts, decision);
    if (Looking(facts)) decision.selection = facts.look.selection;
    decision.covering_explained =
        facts.read && facts.read->covered > 0 &&
        ((decision.adopt && decision.step != Step::kStop) || decision.step == Step::kKeepModel);
    return decision;
  }
  // Every moment ends in a rule that always holds; facts of none (a window
  // bound but nothing read) stop the run rather than act on nothing.
  Decision none = Stop(StopReason::kNone);
  none.rule = "no-rule";
  return none;
}

std::string_view StepCode(Step step) {
  switch (step) {
    case Step::kPlayOn:
      return "play-on";
    case Step::kWait:
      return "wait";
    case Step::kLook:
      return "look";
    case Step::kSettle:
      return "settle";
    case Step::kReadAgain:
      return "read-again";
    case Step::kReadAfresh:
      return "read-afresh";
    case Step::kTakeRead:
      return "take-read";
    case Step::kTakeNewBoard:
      return "take-new-board";
    case Step::kKeepModel:
      return "keep-model";
    case Step::kRetryClicks:
      return "retry-clicks";
    case Step::kStop:
      return "stop";
  }
  return "stop";
}

}  // namespace marlovex
