// The back of a card, drawn on every tile while the faces are hidden, as
// games hide their tiles for a while (an opponent's item in a versus game, a
// round that starts face down). One picture for every tile and every seed,
// so a board shown face down tells no kind from another; it has a border,
// a lattice and fine grain, so it is never taken for a blank cell.
#pragma once

#include "tile_art.h"

namespace marlovex::practice {

const TilePicture& CardBack();

}  // namespace marlovex::practice
