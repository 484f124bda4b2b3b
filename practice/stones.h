// Stones: tiles some games scatter on the board that never go. A round with
// stones is dealt as its layout would be, then the stones put on cells drawn
// for the round's seed; tiles of a kind left with an odd count lose one, so
// every other tile still has a partner. Like the layouts, it promises a board
// the assistant clears around them: draws are tried until the reading-order
// clearing of greedy_clear.h leaves what the layout promises, and nothing
// but the stones besides. On a full or sparse board whose tiles so many
// stones wall in that random kinds seldom clear, the kinds are given again
// in the order the clearing takes them, and tiles walled in for good are
// left out. A stuck or tricky board keeps its block and decoys, so with
// many stones it may come out as the last draw tried, not as promised.
#pragma once

#include <cstdint>

#include "game_board.h"
#include "layout.h"
#include "tile_art.h"

namespace marlovex::practice {

// More stones than this leave too few tiles to be a round at all.
inline constexpr int kMaxStones = 100;

// The layout's board with `count` stones (0 … kMaxStones): the same board as
// MakeLayout with none.
Kinds MakeLayoutWithStones(std::uint64_t seed, LayoutKind kind, int count);

// Grey, rough, with a dark rim and no bar code: nothing like any kind's
// picture, and the same on every stone.
const TilePicture& StonePicture();

}  // namespace marlovex::practice
