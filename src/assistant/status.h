// The status line: one short sentence saying what the last key or auto-run
// did, shown under the slider and as the notification icon's tooltip. The
// text is decided here from the last event; the window only shows it.
#pragma once

#include <string>
#include <utility>

#include "assistant/key_binding.h"
#include "board/plausibility.h"

namespace marlovex {

enum class StatusKind {
  kIdle,            // no key pressed yet
  kNoGame,          // no window carries the game's title
  kMinimised,       // Home: the game is minimised, no board read
  kTooSmall,        // Home: the game is too small to hold its board, none read
  kBoardRead,       // Home read a board (read: what it found)
  kPressHome,       // F1/F2 before any board was read
  kWindowChanged,   // F1/F2: the window that carries the title is not the one read
  kAutoRunStarted,  // F2 started the auto-run
  kPairRemoved,     // F1 removed pairs (pairs, 1 when 0; tiles_left)
  kNoPair,          // F1 found no pair (tiles_left)
  kAutoRunStopped,  // the auto-run found no more pairs (pairs, tiles_left)
  kOnlyBlocksLeft,  // ... and every tile left is one the game refuses to remove
  kBoardChanged,    // the game no longer showed the model's board: read again (read)
  kRereadDoubtful,  // ... and the board read again is doubtful: nothing clicked (read)
  kRereadUnclear,   // ... and some cells stayed unlike any tile of the round (pairs: those
                    // cells, tiles_left: the tiles placed)
  kNoResponse,      // the game showed the same board after the run's clicks (tiles_left)
  kAwaitingGame,    // the game took none of the run's last clicks: waiting, then again
  kGameElevated,    // the game refused the clicks: it runs as administrator and we do not
  kHintShown,       // F3 drew the next pair over the game
  kNoHint,          // F3 found no pair to show
  kTimerFailed,     // F2: the run's timer could not be started
  kNote,            // a sentence of its own (text): keys taken, a settings file amiss
};

struct StatusEvent {
  StatusEvent(StatusKind event_kind = StatusKind::kIdle, BoardSummary board_read = {},
              int pairs_removed = 0, int tiles = 0, bool read_again = false,
              std::u16string sentence = {})
      : kind(event_kind),
        read(board_read),
        pairs(pairs_removed),
        tiles_left(tiles),
        reread(read_again),
        text(std::move(sentence)) {}

  StatusKind kind = StatusKind::kIdle;
  BoardSummary read;
  int pairs = 0;
  int tiles_left = 0;
  // F1, F3: the game had changed and its board was read again first.
  bool reread = false;
  std::u16string text;  // kNote's sentence

  friend bool operator==(const StatusEvent&, const StatusEvent&) = default;
};

// The sentence for `event`, naming the keys the player chose.
std::u16string StatusText(const StatusEvent& event, const KeyBindings& keys = {});

// The instructions the main window shows, with the keys the player chose.
std::u16string InstructionsText(const KeyBindings& keys);

}  // namespace marlovex
