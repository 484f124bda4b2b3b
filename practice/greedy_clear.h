// Clears a board the way the assistant does: again and again, take the first
// tile in reading order that links with a later tile of its kind, remove it
// with the earliest such tile, until no tile has a linkable partner. Layouts
// use it to promise a board the assistant clears (or, on purpose, cannot).
#pragma once

#include <optional>
#include <vector>

#include "game_board.h"

namespace marlovex::practice {

struct RemovedPair {
  Cell first;  // earlier in reading order
  Cell second;

  friend bool operator==(const RemovedPair&, const RemovedPair&) = default;
};

// Removes the pairs from board and returns them in removal order; `never`,
// when given, is a pair the clearing passes over.
std::vector<RemovedPair> ClearInReadingOrder(GameBoard& board,
                                             std::optional<RemovedPair> never = std::nullopt);

}  // namespace marlovex::practice
