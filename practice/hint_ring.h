// The hint some games give by themselves when the player has pressed
// nothing for a while: a ring round both tiles of a pair that links, drawn
// until the next press or a change of the whole board. It is a picture
// only; presses act as if it were not there.
#pragma once

#include <optional>

#include "game_board.h"
#include "tile_art.h"

namespace marlovex::practice {

struct HintPair {
  Cell first;  // earlier in reading order
  Cell second;

  friend bool operator==(const HintPair&, const HintPair&) = default;
};

// The pair rung: the last tile in reading order that links with an earlier
// tile of its kind, with the latest such tile. Taken from the end so that
// the ring is seldom round the pair an assistant clearing in reading order
// clicks next. None when no pair links.
std::optional<HintPair> PairToHint(const GameBoard& board);

// Magenta, touching the tile on every side, two pixels wide: in the gaps
// like the frame outside, but nearer the tile and of a colour no frame,
// edge, tile face or line has.
inline constexpr Rgb kHintRingColour{0xFF, 0x00, 0xFF};
inline constexpr int kHintRingWidth = 2;

}  // namespace marlovex::practice
