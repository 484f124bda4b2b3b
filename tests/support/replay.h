// Playing a list of pairs on a board, as the game would: each pair must be
// two tiles of one type, the earlier cell first, that link at the moment it
// is played. For the tests, the benchmarks and the offline surveys, which
// check plans and recorded clears alike.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "board/board.h"
#include "solver/eliminate.h"
#include "solver/link.h"

namespace marlovex::testing {

struct Replayed {
  Board left;              // the board after the pairs played
  std::size_t played = 0;  // how many were played before the first bad one
  bool valid = true;       // every pair was played
};

inline Replayed Replay(Board board, const std::vector<RemovedPair>& pairs) {
  Replayed out;
  for (const RemovedPair& pair : pairs) {
    const bool playable = IndexOf(pair.first) < IndexOf(pair.second) &&
                          !board.IsBlank(pair.first) &&
                          board.type(pair.first) == board.type(pair.second) &&
                          CanLink(board, pair.first, pair.second);
    if (!playable) {
      out.valid = false;
      break;
    }
    RemovePair(board, pair);
    ++out.played;
  }
  out.left = std::move(board);
  return out;
}

// Whether the pairs play validly and leave no tile.
inline bool ReplayClears(const Board& board, const std::vector<RemovedPair>& pairs) {
  const Replayed replayed = Replay(board, pairs);
  return replayed.valid && replayed.left.TileCount() == 0;
}

}  // namespace marlovex::testing
