// Whether a board read from a picture looks like a game in progress. Every
// pair the game deals is two equal tiles and it only ever removes pairs, so a
// real board at any moment holds each kind an even number of times, and
// with 209 cells at least one of them is empty. A page, a text or a scaled
// picture almost never gives that; a covered board or a selected tile (drawn
// unlike its partner) usually breaks it too.
#pragma once

#include <cstdint>
#include <string_view>

#include "board/board.h"

namespace marlovex {

// The ways a board can be doubtful, one bit each; a board may have several.
enum class Doubt : std::uint8_t {
  kFewTiles = 1 << 0,      // fewer than two tiles: nothing to play
  kOddKindCount = 1 << 1,  // some kind appears an odd number of times
  kNoBlank = 1 << 2,       // not one empty cell
  kAllDistinct = 1 << 3,   // two tiles or more, and no two alike
};

inline constexpr Doubt kAllDoubts[] = {Doubt::kFewTiles, Doubt::kOddKindCount, Doubt::kNoBlank,
                                       Doubt::kAllDistinct};

// What a read found: how many tiles and kinds, and what is doubtful.
struct BoardSummary {
  int tiles = 0;
  int kinds = 0;
  std::uint8_t doubts = 0;  // Doubt bits

  bool Has(Doubt d) const { return (doubts & static_cast<std::uint8_t>(d)) != 0; }
  // At least two tiles and every kind an even number of times (which leaves
  // at least one cell empty).
  bool Plausible() const { return doubts == 0; }

  friend bool operator==(const BoardSummary&, const BoardSummary&) = default;
};

BoardSummary Summarise(const Board& board);

// Whether the board's only fault is one tile drawn unlike its partners: a
// game that marks the selected tile on its own pixels shows it as a kind of
// one, and leaves its real kind one short. The rest of the board can be
// played; the next click moves the selection away and the tile reads as its
// kind again.
bool OnlyOneTileAmiss(const Board& board);

// A short English code for tools and logs: "odd-kind-count".
std::string_view DoubtCode(Doubt doubt);

}  // namespace marlovex
