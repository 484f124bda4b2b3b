// A proof that some tile never goes, whatever order the pairs are played
// in, cheap enough to try on every board before any search.
//
// It grows the set of tiles that might ever go, from none, to a fixed
// point: a tile joins when it links to a partner of its type on the board
// from which every tile already in the set has gone. A partner already in
// the set is put back for the test, since it must still stand when the
// tile goes; and then the board is the one from which only the tiles that
// might go while that partner stands have gone. Without that refinement a
// tile whose one way out runs through a path that only its partner's own
// removal opens would join, and most dead boards would look open.
//
// Every tile removed in any order is in the set, by induction over the
// order: when it goes, each tile gone before it went while its partner
// stood. A tile left out therefore never goes, and the board is dead.
#pragma once

#include <cstdint>

#include "board/board.h"

namespace marlovex {

struct NeverGoResult {
  bool proved = false;     // some tile never goes; false proves nothing
  std::int64_t steps = 0;  // link tests spent
};

// The planner's bound. The proof settles most dead boards in a few
// thousand link tests and the rest it settles within two hundred thousand;
// this only stops it on boards made to be hard.
inline constexpr std::int64_t kNeverGoStepLimit = 500'000;

// Gives up, unproved, once `step_limit` link tests are spent.
NeverGoResult ProveSomeTileNeverGoes(const Board& board, std::int64_t step_limit);

}  // namespace marlovex
