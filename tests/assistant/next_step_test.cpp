// The run's one decision, as a table: what the look (and a read) saw, the
// progress of the run's clicks and the time waited, against what it does.
#include "assistant/next_step.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace marlovex {
namespace {

struct Case {
  std::string name;
  LookSeen look;
  RunProgress progress;
  std::optional<ReadSeen> read;
  Decision expected;
};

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

LookSeen Changed(int cells) { return {true, cells, 0, 0, 0}; }
LookSeen Marked(int cells) { return {true, 0, cells, 0, 0}; }
LookSeen Drawn(int cells) { return {true, 0, 0, cells, 0}; }
LookSeen Pending(int cells) { return {true, 0, 0, 0, cells}; }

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

TEST(NextStepTest, LooksAloneDecideAsTheEvidenceRanks) {
  const std::vector<Case> cases = {
      {"the model's board", {}, Ticking(), {}, {Step::kPlayOn}},
      {"the model's board at the run's end", {}, RunEnd(), {}, {Step::kPlayOn}},
      {"no picture at all", {false, 0, 0, 0, 0}, Ticking(), {}, {Step::kReadAgain}},
      // Faces drawn otherwise on the model's layout: a selection lightened,
      // a hint ring, card backs. The clicks land on the model's tiles.
      {"faces marked", Marked(2), Ticking(), {}, {Step::kPlayOn}},
      {"every face hidden", Marked(208), InFlight(), {}, {Step::kPlayOn}},
      {"faces marked at the run's end", Marked(2), RunEnd(), {}, {Step::kPlayOn}},
      // Drawing over empty cells ends; what outlasts it is read, settled.
      {"drawing", Drawn(5), InFlight(), {}, {Step::kWait}},
      {"drawing at the run's end", Drawn(5), RunEnd(true), {}, {Step::kSettle}},
      {"drawing outlasted", Drawn(5), DrawingOver(false), {}, {Step::kSettle}},
      {"drawing outlasted, settled", Drawn(5), DrawingOver(true), {}, {Step::kReadAgain}},
      {"drawing and marks", {true, 0, 3, 5, 0}, InFlight(), {}, {Step::kWait}},
      // Removals not shown yet.
      {"the burst not shown yet", Pending(4), InFlight(), {}, {Step::kWait}},
      {"the burst not shown in time", Pending(4), InFlightOver(), {}, {Step::kReadAgain}},
      {"an earlier key's removal", Pending(2), Ticking(), {}, {Step::kPlayOn}},
      {"an earlier removal at the run's end", Pending(2), RunEnd(), {}, {Step::kReadAgain}},
      {"the burst at the run's end", Pending(2), RunEnd(true), {}, {Step::kSettle}},
      // Tiles out of place: read once settled.
      {"changed mid-burst", Changed(30), InFlight(), {}, {Step::kSettle}},
      {"changed, settled", Changed(30), Settled(), {}, {Step::kReadAgain}},
      {"changed beats drawing", {true, 1, 0, 9, 0}, Settled(), {}, {Step::kReadAgain}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NextStep(c.look, c.progress, c.read), c.expected);
  }
}

TEST(NextStepTest, ReadsNeverStopAPlayableRound) {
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
  RunProgress in_flight_settled = InFlight();
  in_flight_settled.settled = true;
  RunProgress in_flight_over = InFlightOver();
  in_flight_over.settled = true;

  const std::vector<Case> cases = {
      {"a cleared game", Changed(2), Settled(), cleared, {Step::kTakeRead}},
      {"a reshuffle of known pictures", Changed(100), Settled(), Known(true), {Step::kTakeRead}},
      {"a doubtful read", Changed(100), Settled(), Known(false), {Step::kSettle}},
      {"a doubtful read that stays",
       Changed(100),
       doubtful_long,
       Known(false),
       {Step::kStop, StopReason::kDoubtful}},
      {"clicks untaken", Pending(4), Settled(), unanswered, {Step::kRetryClicks}},
      // A pair of the burst still shown whole (not taken yet, or flashing)
      // is never read as a tile to click again before the game's time is up.
      {"a pair of the burst still shown",
       Changed(1),
       in_flight_settled,
       burst_shown,
       {Step::kWait}},
      {"... at the run's end", Changed(1), RunEnd(true), burst_shown, {Step::kSettle}},
      {"... once the game has had its time",
       Changed(1),
       in_flight_over,
       burst_shown,
       {Step::kTakeRead}},
      {"... or with tiles moved: a new board",
       Changed(30),
       in_flight_settled,
       moved,
       {Step::kTakeRead}},
      {"clicks untaken for long, faces unplaced",
       Pending(4),
       no_response,
       failed_same,
       {Step::kStop, StopReason::kNoResponse}},
      {"clicks untaken for long",
       Pending(4),
       no_response,
       unanswered,
       {Step::kStop, StopReason::kNoResponse}},
      // Rounds dealt from a larger set: new pictures never veto a plausible board.
      {"a new round of new pictures",
       Changed(150),
       Settled(),
       Unseen(64, true, false),
       {Step::kTakeNewBoard}},
      {"a new round on the same layout",
       Changed(150),
       Settled(),
       Unseen(64, true, true),
       {Step::kTakeNewBoard}},
      // Faces marked on the model's layout: its kinds stand, whatever the
      // picture reads as.
      {"card backs read as one kind",
       Marked(208),
       Settled(),
       Unseen(208, true, true),
       {Step::kKeepModel}},
      {"a hint ring", Marked(2), Settled(), Unseen(2, false, true), {Step::kKeepModel}},
      {"a hint ring long after",
       Marked(2),
       unclear_long,
       Unseen(2, false, true),
       {Step::kKeepModel}},
      // ... until the run's clicks stop taking effect: then the picture decides.
      {"same layout, clicks without effect",
       Marked(208),
       Settled(),
       failed_same,
       {Step::kTakeNewBoard}},
      {"a reshuffle with a tile drawn selected",
       Changed(90),
       Settled(),
       one_face_after_reshuffle,
       {Step::kTakeRead}},
      {"a face off the model's tiles may be drawing",
       Changed(90),
       Settled(),
       one_face_off_the_model,
       {Step::kSettle}},
      {"... and once drawing has had its time it is a tile",
       Changed(90),
       unclear_long,
       one_face_off_the_model,
       {Step::kTakeRead}},
      {"unclear cells off the layout",
       Changed(3),
       Settled(),
       ghost_off_the_layout,
       {Step::kSettle}},
      {"unclear cells off the layout for long",
       Changed(3),
       unclear_long,
       ghost_off_the_layout,
       {Step::kStop, StopReason::kUnclear}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NextStep(c.look, c.progress, c.read), c.expected);
  }
}

}  // namespace
}  // namespace marlovex
