// The run: whatever a key started that takes more than one event to finish.
// F2's auto-run clears the board burst by burst; F1 and F3 may have to wait
// for the game's picture to settle before they act; Home waits for the game
// to redraw after the assistant's window moved off its board. Each event (a
// key, a firing of the run timer) moves the run on and returns: a wait is
// the timer and a state, never a loop inside a handler.
//
//   idle ──F2──▶ ticking ──no pair left──▶ pausing ──slider's pause──▶ settling
//                  ▲  │                                                  │
//                  │  └─look changed mid-burst, or read doubtful──────▶ │
//                  └──────────────── board read again ◀─────────────────┘
//   settling ──the game shows the model's board, nothing left──▶ idle (report)
//   settling ──a doubtful read that stays, game gone, no response──▶ idle (why)
//   any state ──a key──▶ idle, then the key's own run
//
// Ticking: each firing looks at the game. While the last burst is in flight
// the game must first show every removal of it (a bounded wait), and while
// it is still drawing removals (a link's path, tiles fading out) the run
// waits for the drawing to end (bounded too); then up to kPassesPerTick
// pairs are clicked from the model, with no picture taken between them, and
// they are the burst in flight. F1 and F3 tick the same way when the game
// is still drawing as they are pressed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gamewin/capture.h"
#include "gamewin/window_handle.h"
#include "solver/eliminate.h"

namespace marlovex {

// Passes of the elimination step per tick of the auto-run.
inline constexpr int kPassesPerTick = 88;
inline constexpr std::int32_t kTickPeriodMs = 1;

// A game that handles a burst of posted clicks shows the removals within a
// few frames; one that has shown none of them this long after the burst is
// read again (a game that ignores clicks is found so).
inline constexpr std::int64_t kBurstWaitLimitMs = 2000;

// A picture has settled when two captures this far apart are equal. Half a
// second covers a redraw of the whole board with room to spare, and is short
// enough that waiting for it is not felt.
inline constexpr std::int32_t kSettleStepMs = 25;
inline constexpr std::int64_t kSettleLimitMs = 500;

// A game draws a removal for a while before the cells are blank: the link's
// path, the tiles fading or flashing. A look that finds only such drawing
// waits for it to end, this long at most from the first look that saw it;
// drawing that outlasts it is no removal's, and the game is read again.
inline constexpr std::int64_t kDrawWaitLimitMs = 2000;

// While the last pair of a burst is still shown, the run looks at its two
// cells alone (cheap), and at the whole board this often, so that a new
// round dealt mid-burst is seen at once even when one of those cells
// happens to show the picture the model expects there.
inline constexpr std::int64_t kFullLookPeriodMs = 100;

// A read again that finds pictures this round has never shown (the game
// still drawing, or something over it) is tried again on settled pictures
// for this long before the run gives up and says so.
inline constexpr std::int64_t kUnclearWaitLimitMs = 2000;

// Settled reads that stay doubtful (a covered game) before a run gives up.
inline constexpr int kDoubtfulReadLimit = 3;

// A game may take no click for a while (a pause of its own, an animation
// between rounds): the run clicks again each time it finds the clicks
// untaken, and gives up only when no pair has gone for this long.
inline constexpr std::int64_t kNoResponseLimitMs = 10000;

// F1's pair is the one F3 showed: a game pausing for a few seconds (an
// animation, a freeze of its own) leaves it untaken, and it is pressed
// again as it was for this long before another kind goes first. A pause
// ends; a refusal does not.
inline constexpr std::int64_t kSamePairRetryMs = 4000;

enum class RunState {
  kIdle,      // nothing to do until a key
  kTicking,   // the auto-run: look, wait for the burst in flight, click the next
  kPausing,   // the model has no pair left: the slider's pause
  kSettling,  // capturing until two pictures in a row are equal
};

// What the key that started the run wants done.
enum class RunGoal {
  kClearAll,  // F2
  kOnePair,   // F1
  kHint,      // F3
  kHome,      // Home, once the game has redrawn
};

// What a settled picture is for.
enum class SettleFor {
  kReadAgain,  // the board is read again from it
  kRunEnd,     // the model has no pair: is the game's board the model's?
  kHome,       // Home reads the game
};

struct Run {
  RunState state = RunState::kIdle;
  RunGoal goal = RunGoal::kClearAll;
  // The window the run looks at and clicks: the bound game (for Home, the
  // game it is about to read).
  WindowHandle window{};
  SettleFor settle_for = SettleFor::kReadAgain;
  // The pairs of the last burst that no look has yet seen go, and when it
  // was clicked.
  std::vector<RemovedPair> in_flight;
  std::int64_t burst_posted_ms = 0;
  // Settling: when it began, and the capture before the next.
  std::int64_t settle_started_ms = 0;
  Capture last_capture;
  int doubtful_reads = 0;
  // When a look first found the game drawing, and when one first found
  // pictures a read could not place; 0 while not waiting on either.
  std::int64_t drawing_since_ms = 0;
  std::int64_t unclear_since_ms = 0;
  // When a look first found cells the run saw empty drawn over, and whether
  // a read since found the drawing no board; reset by a look that finds
  // none.
  std::int64_t covering_since_ms = 0;
  bool covering_read = false;
  // When the whole board was last looked at while a burst is in flight.
  std::int64_t full_look_ms = 0;
  // F1: the pairs asked for by presses that came while this run waited for
  // the game to finish drawing; each is clicked once the wait is over.
  int pairs_wanted = 1;
  // Pairs of this run the game was seen to remove: counted from the looks,
  // never from the clicks posted; a new round counts from its start.
  int pairs_seen = 0;
  // When the run began, or the game was last seen to take a pair of it.
  std::int64_t last_progress_ms = 0;
  // The game took none of the last clicks: one pair at a time is clicked,
  // until the game is seen to take one.
  bool probing = false;
  // When the game was first seen leaving a burst wholly untaken, since it
  // last took a pair; 0 while it answers.
  std::int64_t untaken_since_ms = 0;
  // The game's board was read again since the key: its status says so.
  bool reread = false;
};

}  // namespace marlovex
