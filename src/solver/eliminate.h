// One elimination step: find the first pair of equal tiles that link, in a
// fixed order, click both in the game window and clear them from the model.
// The order is part of the behaviour: the pair whose earlier cell has the
// lowest index among cells with a linkable partner, and of that cell's
// linkable partners the one with the lowest index.
#pragma once

#include <optional>
#include <vector>

#include "board/board.h"
#include "gamewin/message_poster.h"
#include "solver/run_control.h"

namespace marlovex {

struct RemovedPair {
  CellPos first;  // the earlier cell, clicked first
  CellPos second;

  friend bool operator==(const RemovedPair&, const RemovedPair&) = default;
};

// Where a step sends its effects.
struct StepTargets {
  MessagePoster& poster;
  AutoTimer& timer;
  EventPump& events;
};

// Every cell after k whose type is t, in ascending index order.
std::vector<CellPos> CollectPartners(const Board& board, CellIndex k, TileType t);

// The pair the step removes next on this board, in the fixed order above, or
// nothing when no two equal tiles link.
std::optional<RemovedPair> FindFirstPair(const Board& board);

// Left clicks at the click points of p, then q.
void ClickPair(MessagePoster& poster, WindowHandle game_window, CellPos p, CellPos q);

// Clicks both cells of `pair`, earlier first, and clears them from the
// model; their pictures stay until the next capture.
void RemovePair(Board& board, MessagePoster& poster, WindowHandle game_window, RemovedPair pair);

// Removes the first linkable pair and returns it. With none left, stops the
// auto-run timer, pauses for `speed` ms with events flowing, and returns
// nothing; handlers run during that pause may have rewritten the board.
std::optional<RemovedPair> EliminateOnePair(Board& board, WindowHandle game_window,
                                            SpeedSetting speed, StepTargets targets);

}  // namespace marlovex
