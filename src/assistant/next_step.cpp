#include "assistant/next_step.h"

namespace marlovex {
namespace {

// Waiting on the game: a firing of the timer looks again, while the end of
// the run looks at a settled picture, as it is about to say what is left.
Decision Hold(const RunProgress& progress) {
  return {progress.run_end ? Step::kSettle : Step::kWait};
}

// The picture alone: what the look saw.
Decision FromLook(const LookSeen& look, const RunProgress& progress) {
  if (!look.picture) return {Step::kReadAgain};
  // Tiles out of place: mid-burst the game may still be working through
  // the clicks, so its board is read once it has settled.
  if (look.changed > 0) return {progress.settled ? Step::kReadAgain : Step::kSettle};
  // Drawing over empty cells: a link's path, tiles fading out, or tiles of a
  // new round. Drawing ends; what outlasts it is read.
  if (look.drawn > 0) {
    if (!progress.drawing_outlasted) return Hold(progress);
    return {progress.settled ? Step::kReadAgain : Step::kSettle};
  }
  // Removals the game has yet to show. The run's own burst must show whole
  // before the next goes, so that a change the game makes meanwhile is seen
  // before another click; an earlier key's are the model's board already,
  // except at the run's end, which says what is left only from what shows.
  if (look.pending > 0) {
    if (progress.in_flight && !progress.burst_wait_over) return Hold(progress);
    if (!progress.in_flight && !progress.run_end) return {Step::kPlayOn};
    return {Step::kReadAgain};
  }
  // The model's layout, faces marked or not: the clicks land on its tiles.
  return {Step::kPlayOn};
}

// A settled read of the picture, when the look could not explain it.
Decision FromRead(const LookSeen& look, const RunProgress& progress, const ReadSeen& read) {
  if (read.cleared) return {Step::kTakeRead};
  // However the picture reads, a game that has taken no pair for this long
  // is given up on.
  if (progress.no_response_outlasted && (read.unanswered || read.burst_failed)) {
    return {Step::kStop, StopReason::kNoResponse};
  }
  // A pair of the burst still shows its two tiles on the model's layout,
  // no tile moved: the game has yet to take the pair, or flashes it as it
  // goes. Taken now, the read would have it clicked again; the game is
  // given its time first. Tiles moved are a new board, read at once.
  if (read.same_layout && read.burst_shown && !read.tiles_moved && progress.in_flight &&
      !progress.burst_wait_over) {
    return Hold(progress);
  }
  if (read.unknown == 0) {
    if (read.placed_plausible) {
      if (!read.unanswered) return {Step::kTakeRead};
      return progress.no_response_outlasted ? Decision{Step::kStop, StopReason::kNoResponse}
                                            : Decision{Step::kRetryClicks};
    }
    if (!progress.doubtful_outlasted) return {Step::kSettle};
    return {Step::kStop, StopReason::kDoubtful};
  }
  // Pictures the round has not shown. On the model's layout, with no tile of
  // the round out of place, they are faces drawn otherwise, unless the
  // run's clicks stopped taking effect, when the picture decides.
  const bool progress_failed = read.burst_failed && read.fresh_plausible;
  if (read.same_layout && look.changed == 0 && !progress_failed) return {Step::kKeepModel};
  if (read.fresh_plausible) return {Step::kTakeNewBoard};
  // Tiles of the round rearranged, a face or so drawn otherwise: the read
  // with this round's pictures placed is the board, the faces it cannot
  // place tiles of their own, never paired by chance. Where the faces lie
  // off the model's tiles they may be drawing still, so it is taken once
  // the drawing has had its time.
  if (read.placed_playable && (read.unknown_on_tiles_only || progress.unclear_outlasted)) {
    return {Step::kTakeRead};
  }
  if (!progress.unclear_outlasted) return {Step::kSettle};
  return {Step::kStop, StopReason::kUnclear};
}

}  // namespace

Decision NextStep(const LookSeen& look, const RunProgress& progress,
                  const std::optional<ReadSeen>& read) {
  return read ? FromRead(look, progress, *read) : FromLook(look, progress);
}

std::string_view StepCode(Step step) {
  switch (step) {
    case Step::kPlayOn:
      return "play-on";
    case Step::kWait:
      return "wait";
    case Step::kSettle:
      return "settle";
    case Step::kReadAgain:
      return "read-again";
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
