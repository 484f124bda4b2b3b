// The run's one decision, as a table: what the look (and a read) saw, the
// progress of the run's clicks and the time waited, against the rule that
// decides and what it does.
#include "assistant/decide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marlovex {
namespace {

struct Case {
  std::string name;
  LookSeen look;
  RunProgress progress;
  std::optional<ReadSeen> read;
  Step step;
  std::string_view rule;
  StopReason why = StopReason::kNone;
};

Facts FactsOf(const Case& c) {
  Facts facts;
  facts.look = c.look;
  facts.progress = c.progress;
  if (c.read) {
    facts.window = WindowFact::kBound;
    facts.read = c.read;
  }
  return facts;
}

void ExpectDecides(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Decision decision = Decide(FactsOf(c));
    EXPECT_EQ(decision.rule, c.rule);
    EXPECT_EQ(StepCode(decision.step), StepCode(c.step));
    EXPECT_EQ(decision.why, c.why);
  }
}

RunProgress Ticking() { return {}; }
RunProgress InFlight() {
  RunProgress p;
  p.in_flight = true;
  return p;
}
RunProgress InFlightOver() {
  RunProgress p = InFlight();
  p.burst_wait_over = true;
  return p;
}
RunProgress RunEnd(bool in_flight = false) {
  RunProgress p;
  p.run_end = true;
  p.settled = true;
  p.in_flight = in_flight;
  return p;
}
RunProgress Settled() {
  RunProgress p;
  p.settled = true;
  return p;
}
RunProgress DrawingOver(bool settled) {
  RunProgress p;
  p.drawing_outlasted = true;
  p.settled = settled;
  return p;
}

// A look that saw `cells` of one category, and nothing else.
LookSeen Seen(int LookSeen::*category, int cells) {
  LookSeen look;
  look.*category = cells;
  return look;
}
LookSeen Both(int LookSeen::*a, int a_cells, int LookSeen::*b, int b_cells) {
  LookSeen look = Seen(a, a_cells);
  look.*b = b_cells;
  return look;
}
LookSeen NoPicture() {
  LookSeen look;
  look.picture = false;
  return look;
}
LookSeen Changed(int cells) { return Seen(&LookSeen::changed, cells); }
LookSeen Marked(int cells) { return Seen(&LookSeen::marked, cells); }
LookSeen Drawn(int cells) { return Seen(&LookSeen::drawn, cells); }
LookSeen Pending(int cells) { return Seen(&LookSeen::pending, cells); }
// Every tile of the model marked: no face shows.
LookSeen NoFace(int tiles) {
  LookSeen look = Marked(tiles);
  look.no_face = true;
  return look;
}
RunProgress NoFaceOver() {
  RunProgress p;
  p.no_face_outlasted = true;
  return p;
}

ReadSeen Known(bool plausible) {
  ReadSeen r;
  r.placed_plausible = plausible;
  return r;
}
// A read with `unknown` cells of pictures the round has not shown.
ReadSeen Unseen(int unknown, bool fresh_plausible, bool same_layout) {
  ReadSeen r;
  r.unknown = unknown;
  r.fresh_plausible = fresh_plausible;
  r.same_layout = same_layout;
  return r;
}

TEST(DecideTest, LooksAloneDecideAsTheEvidenceRanks) {
  const std::vector<Case> cases = {
      {"the model's board", {}, Ticking(), {}, Step::kPlayOn, "model-board"},
      {"the model's board at the run's end", {}, RunEnd(), {}, Step::kPlayOn, "model-board"},
      {"no picture at all", NoPicture(), Ticking(), {}, Step::kReadAgain, "no-picture"},
      // Faces drawn otherwise on the model's layout: a selection lightened,
      // a hint ring, card backs. The clicks land on the model's tiles.
      {"faces marked", Marked(2), Ticking(), {}, Step::kPlayOn, "model-board"},
      {"every face hidden", Marked(208), InFlight(), {}, Step::kPlayOn, "model-board"},
      // No face shows and no burst of the run's vouches for the model: the
      // tiles may have moved under the backs. Waited for, then played blind.
      {"every face hidden, the burst in flight",
       NoFace(208),
       InFlight(),
       {},
       Step::kPlayOn,
       "model-board"},
      {"no face shown", NoFace(44), Ticking(), {}, Step::kWait, "no-face-shown"},
      {"no face shown at the run's end", NoFace(44), RunEnd(), {}, Step::kSettle, "no-face-shown"},
      {"no face shown for long", NoFace(44), NoFaceOver(), {}, Step::kPlayOn, "model-board"},
      {"no face shown, tiles changed",
       Both(&LookSeen::marked, 40, &LookSeen::changed, 4),
       Settled(),
       {},
       Step::kReadAgain,
       "tiles-changed"},
      {"faces marked at the run's end", Marked(2), RunEnd(), {}, Step::kPlayOn, "model-board"},
      // Drawing over empty cells ends; what outlasts it is read, settled.
      {"drawing", Drawn(5), InFlight(), {}, Step::kWait, "drawing"},
      {"drawing at the run's end", Drawn(5), RunEnd(true), {}, Step::kSettle, "drawing"},
      {"drawing outlasted", Drawn(5), DrawingOver(false), {}, Step::kSettle, "drawing-outlasted"},
      {"drawing outlasted, settled",
       Drawn(5),
       DrawingOver(true),
       {},
       Step::kReadAgain,
       "drawing-outlasted"},
      {"drawing and marks",
       Both(&LookSeen::marked, 3, &LookSeen::drawn, 5),
       InFlight(),
       {},
       Step::kWait,
       "drawing"},
      // Removals not shown yet.
      {"the burst not shown yet", Pending(4), InFlight(), {}, Step::kWait, "burst-not-shown-yet"},
      {"the burst not shown in time",
       Pending(4),
       InFlightOver(),
       {},
       Step::kReadAgain,
       "removal-not-shown"},
      {"an earlier key's removal",
       Pending(2),
       Ticking(),
       {},
       Step::kPlayOn,
       "earlier-removal-pending"},
      {"an earlier removal at the run's end",
       Pending(2),
       RunEnd(),
       {},
       Step::kReadAgain,
       "removal-not-shown"},
      {"the burst at the run's end",
       Pending(2),
       RunEnd(true),
       {},
       Step::kSettle,
       "burst-not-shown-yet"},
      // Tiles out of place: read once settled.
      {"changed mid-burst", Changed(30), InFlight(), {}, Step::kSettle, "tiles-changed"},
      {"changed, settled", Changed(30), Settled(), {}, Step::kReadAgain, "tiles-changed"},
      {"changed beats drawing",
       Both(&LookSeen::changed, 1, &LookSeen::drawn, 9),
       Settled(),
       {},
       Step::kReadAgain,
       "tiles-changed"},
  };
  ExpectDecides(cases);
}

TEST(DecideTest, ReadsNeverStopAPlayableRound) {
  RunProgress no_response = Settled();
  no_response.no_response_outlasted = true;
  RunProgress doubtful_long = Settled();
  doubtful_long.doubtful_outlasted = true;
  RunProgress unclear_long = Settled();
  unclear_long.unclear_outlasted = true;
  ReadSeen cleared;
  cleared.cleared = true;
  ReadSeen unanswered = Known(true);
  unanswered.unanswered = true;
  ReadSeen failed_same = Unseen(208, true, true);
  failed_same.burst_failed = true;
  ReadSeen one_face_after_reshuffle = Unseen(1, false, true);
  one_face_after_reshuffle.placed_playable = true;
  one_face_after_reshuffle.unknown_on_tiles_only = true;
  ReadSeen one_face_off_the_model = Unseen(1, false, false);
  one_face_off_the_model.placed_playable = true;
  ReadSeen ghost_off_the_layout = Unseen(3, false, false);
  ReadSeen burst_shown = Known(true);
  burst_shown.same_layout = true;
  burst_shown.burst_shown = true;
  ReadSeen moved = burst_shown;
  moved.tiles_moved = true;
  ReadSeen amiss = Known(false);
  amiss.one_tile_amiss = true;
  ReadSeen odd_as_dealt = Known(false);
  odd_as_dealt.odd_as_dealt = true;
  ReadSeen odd_unanswered = odd_as_dealt;
  odd_unanswered.unanswered = true;
  RunProgress in_flight_settled = InFlight();
  in_flight_settled.settled = true;
  RunProgress in_flight_over = InFlightOver();
  in_flight_over.settled = true;

  const std::vector<Case> cases = {
      {"a cleared game", Changed(2), Settled(), cleared, Step::kTakeRead, "cleared"},
      {"a reshuffle of known pictures", Changed(100), Settled(), Known(true), Step::kTakeRead,
       "read-plausible"},
      {"a doubtful read", Changed(100), Settled(), Known(false), Step::kSettle, "read-doubtful"},
      {"a doubtful read that stays", Changed(100), doubtful_long, Known(false), Step::kStop,
       "doubtful-outlasted", StopReason::kDoubtful},
      {"clicks untaken", Pending(4), Settled(), unanswered, Step::kRetryClicks, "clicks-untaken"},
      // A board but for a fault the game's own way explains.
      {"one tile drawn unlike its partners", Changed(1), Settled(), amiss, Step::kTakeRead,
       "one-tile-amiss"},
      {"the one kind odd since Home", Changed(40), Settled(), odd_as_dealt, Step::kTakeRead,
       "odd-as-dealt"},
      {"... its clicks untaken", Pending(4), Settled(), odd_unanswered, Step::kRetryClicks,
       "clicks-untaken"},
      // A pair of the burst still shown whole (not taken yet, or flashing)
      // is never read as a tile to click again before the game's time is up.
      {"a pair of the burst still shown", Changed(1), in_flight_settled, burst_shown, Step::kWait,
       "burst-pair-shown-whole"},
      {"... at the run's end", Changed(1), RunEnd(true), burst_shown, Step::kSettle,
       "burst-pair-shown-whole"},
      {"... once the game has had its time", Changed(1), in_flight_over, burst_shown,
       Step::kTakeRead, "read-plausible"},
      {"... or with tiles moved: a new board", Changed(30), in_flight_settled, moved,
       Step::kTakeRead, "read-plausible"},
      {"clicks untaken for long, faces unplaced", Pending(4), no_response, failed_same, Step::kStop,
       "no-response", StopReason::kNoResponse},
      {"clicks untaken for long", Pending(4), no_response, unanswered, Step::kStop, "no-response",
       StopReason::kNoResponse},
      // Rounds dealt from a larger set: new pictures never veto a plausible board.
      {"a new round of new pictures", Changed(150), Settled(), Unseen(64, true, false),
       Step::kTakeNewBoard, "new-board"},
      {"a new round on the same layout", Changed(150), Settled(), Unseen(64, true, true),
       Step::kTakeNewBoard, "new-board"},
      // Faces marked on the model's layout: its kinds stand, whatever the
      // picture reads as.
      {"card backs read as one kind", Marked(208), Settled(), Unseen(208, true, true),
       Step::kKeepModel, "faces-drawn-otherwise"},
      {"a hint ring", Marked(2), Settled(), Unseen(2, false, true), Step::kKeepModel,
       "faces-drawn-otherwise"},
      {"a hint ring long after", Marked(2), unclear_long, Unseen(2, false, true), Step::kKeepModel,
       "faces-drawn-otherwise"},
      // ... until the run's clicks stop taking effect: then the picture decides.
      {"same layout, clicks without effect", Marked(208), Settled(), failed_same,
       Step::kTakeNewBoard, "new-board"},
      {"a reshuffle with a tile drawn selected", Changed(90), Settled(), one_face_after_reshuffle,
       Step::kTakeRead, "faces-unplaced-on-tiles"},
      {"a face off the model's tiles may be drawing", Changed(90), Settled(),
       one_face_off_the_model, Step::kSettle, "unclear"},
      {"... and once drawing has had its time it is a tile", Changed(90), unclear_long,
       one_face_off_the_model, Step::kTakeRead, "faces-unplaced-on-tiles"},
      {"unclear cells off the layout", Changed(3), Settled(), ghost_off_the_layout, Step::kSettle,
       "unclear"},
      {"unclear cells off the layout for long", Changed(3), unclear_long, ghost_off_the_layout,
       Step::kStop, "unclear-outlasted", StopReason::kUnclear},
  };
  ExpectDecides(cases);
}

// The moments before and around the look: the glance at the burst's last
// pair, a change of scale, and the window a read asks after, which stops
// the run whatever the look saw.
TEST(DecideTest, GlancesScaleAndWindowDecideBeforeAnyCell) {
  Facts shown;
  shown.glance = GlanceSeen{true};
  EXPECT_EQ(Decide(shown).rule, "last-pair-still-shown");
  EXPECT_EQ(Decide(shown).step, Step::kWait);
  Facts gone;
  gone.glance = GlanceSeen{false};
  EXPECT_EQ(Decide(gone).step, Step::kLook);

  Facts rescaled;
  rescaled.look.scale_changed = true;
  rescaled.look.changed = 30;  // whatever else the look saw
  EXPECT_EQ(Decide(rescaled).rule, "scale-changed");
  EXPECT_EQ(Decide(rescaled).step, Step::kReadAfresh);
  rescaled.look.picture = false;
  EXPECT_EQ(Decide(rescaled).rule, "no-picture") << "no picture has no scale";

  const struct {
    WindowFact window;
    std::string_view rule;
    StopReason why;
  } windows[] = {
      {WindowFact::kNoGame, "no-game", StopReason::kNoGame},
      {WindowFact::kWindowChanged, "window-changed", StopReason::kWindowChanged},
      {WindowFact::kMinimised, "window-minimised", StopReason::kMinimised},
      {WindowFact::kTooSmall, "window-too-small", StopReason::kTooSmall},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.rule);
    Facts facts;
    facts.look = Changed(30);
    facts.window = w.window;
    const Decision decision = Decide(facts);
    EXPECT_EQ(decision.rule, w.rule);
    EXPECT_EQ(decision.step, Step::kStop);
    EXPECT_EQ(decision.why, w.why);
    EXPECT_FALSE(decision.keep) << "no read, nothing to keep";
  }
}

// What a decision carries out besides its step: the picture it keeps for
// the report, and the selection the look told.
TEST(DecideTest, TheDecisionCarriesThePictureToKeepAndTheSelection) {
  Facts doubtful;
  doubtful.look = Changed(100);
  doubtful.progress = Settled();
  doubtful.window = WindowFact::kBound;
  doubtful.read = Known(false);
  EXPECT_EQ(Decide(doubtful).keep, KeepReason::kDoubtfulRead);
  doubtful.progress.doubtful_outlasted = true;
  EXPECT_EQ(Decide(doubtful).keep, KeepReason::kDoubtfulRead) << "and when it stops the run";

  Facts asked = doubtful;
  asked.read = Known(true);
  EXPECT_FALSE(Decide(asked).keep) << "a plausible read is not kept unless asked for";
  asked.read->asked_to_keep = true;
  EXPECT_EQ(Decide(asked).keep, KeepReason::kUnlikeModel);

  Facts untaken = asked;
  untaken.read->unanswered = true;
  untaken.progress.no_response_outlasted = true;
  EXPECT_EQ(Decide(untaken).keep, KeepReason::kNoResponse);

  Facts unclear;
  unclear.look = Changed(3);
  unclear.progress.unclear_outlasted = true;
  unclear.window = WindowFact::kBound;
  unclear.read = Unseen(3, false, false);
  EXPECT_EQ(Decide(unclear).keep, KeepReason::kDoubtfulRead);

  Facts look;
  look.look.selection = SelectionSeen{CellPos{3, 4}};
  EXPECT_EQ(Decide(look).selection, (SelectionSeen{CellPos{3, 4}}));
  look.look.selection.reset();
  EXPECT_FALSE(Decide(look).selection) << "a look that could not tell leaves it as it was";
}

// What each decision does besides its step, as the run carries it out:
// the read it takes, whether the untaken clicks go again, what the status
// says. A decision that waits or looks takes nothing and says nothing.
TEST(DecideTest, TheDecisionCarriesTheReadToTakeTheClicksAgainAndTheStatus) {
  Facts plausible;
  plausible.look = Changed(100);
  plausible.progress = Settled();
  plausible.window = WindowFact::kBound;
  plausible.read = Known(true);
  Facts untaken = plausible;
  untaken.read->unanswered = true;
  Facts no_response = untaken;
  no_response.progress.no_response_outlasted = true;
  Facts fresh = plausible;
  fresh.read = Unseen(40, true, false);
  Facts doubtful = plausible;
  doubtful.read = Known(false);
  doubtful.progress.doubtful_outlasted = true;
  Facts unclear = plausible;
  unclear.read = Unseen(3, false, false);
  unclear.progress.unclear_outlasted = true;
  Facts gone;
  gone.window = WindowFact::kMinimised;
  Facts waiting;
  waiting.look = Drawn(2);
  const struct {
    const char* name;
    Facts facts;
    std::optional<ReadTaken> adopt;
    bool press_again;
    std::optional<StatusKind> status;
  } cases[] = {
      {"a plausible read", plausible, ReadTaken::kPlaced, false, StatusKind::kBoardChanged},
      {"a new board", fresh, ReadTaken::kFresh, false, StatusKind::kBoardChanged},
      {"clicks untaken", untaken, ReadTaken::kPlaced, true, StatusKind::kAwaitingGame},
      {"no response", no_response, ReadTaken::kPlaced, false, StatusKind::kNoResponse},
      {"doubtful to the end", doubtful, std::nullopt, false, StatusKind::kRereadDoubtful},
      {"unclear to the end", unclear, std::nullopt, false, StatusKind::kRereadUnclear},
      {"the window minimised", gone, std::nullopt, false, StatusKind::kMinimised},
      {"drawing waited for", waiting, std::nullopt, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Decision d = Decide(c.facts);
    EXPECT_EQ(d.adopt, c.adopt) << d.rule;
    EXPECT_EQ(d.press_again, c.press_again) << d.rule;
    EXPECT_EQ(d.status, c.status) << d.rule;
  }
}

// Every row is reached by some facts, and no two share a name: the log
// names the rule, so a row no facts reach, or a name said twice, would
// hide which rule decided.
TEST(DecideTest, EveryRuleHasItsOwnName) {
  std::vector<std::string_view> names;
  for (const Rule& rule : Rules()) {
    EXPECT_FALSE(rule.name.empty());
    EXPECT_EQ(std::count(names.begin(), names.end(), rule.name), 0) << rule.name;
    names.push_back(rule.name);
  }
  Facts bound_but_unread;
  bound_but_unread.window = WindowFact::kBound;
  EXPECT_EQ(Decide(bound_but_unread).step, Step::kStop) << "nothing read is nothing to act on";
}

}  // namespace
}  // namespace marlovex
