// The game's reshuffle: the tiles left go back on the cells they occupy in
// another order, blank cells stay blank. Like the starting layouts, it
// promises a board the assistant clears: permutations are drawn for the
// seed until the reading-order clearing of greedy_clear.h empties one.
#pragma once

#include <cstdint>

#include "game_board.h"

namespace marlovex::practice {

// Permutations tried before giving up; a board none of them clears keeps
// the last one drawn.
inline constexpr int kMaxReshuffleTries = 1000;

struct Reshuffled {
  Kinds kinds;
  bool clears = false;  // the reading-order clearing empties kinds
};

Reshuffled Reshuffle(const Kinds& kinds, std::uint64_t seed);

}  // namespace marlovex::practice
