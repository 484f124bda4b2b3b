// The route a link takes, for showing it: the same rule as CanLink (at most
// two turns, through blank cells, inside the 19 x 11 grid), answered with the
// corners of one such route instead of yes or no.
#pragma once

#include <vector>

#include "board/board.h"

namespace marlovex {

// The points where a route from a to b starts, turns and ends: a, then 0, 1
// or 2 turn cells, then b. Of the routes CanLink(board, a, b) accepts, one
// with the fewest turns and, among those, the fewest cells crossed. Empty
// when CanLink says no. a and b are tiles.
std::vector<CellPos> LinkPath(const Board& board, CellPos a, CellPos b);

}  // namespace marlovex
