// The pairs the game was seen to remove, for a while after. Some games draw
// a removal on after its cells first show empty: a flash shows the tile and
// the empty cell in turn. While that lasts, a removed tile shown again in
// its own cell is the game's drawing, never a tile to click again. After
// it, what a cell shows is the game's board again (a tile put back, a new
// round dealt there), so the record is kept for a bounded time only.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/eliminate.h"

namespace marlovex {

// As long as a game may go on drawing a removal it has shown empty: the
// longest the run waits for drawing to end.
inline constexpr std::int64_t kRemovalDrawnForMs = 2000;

class RemovalsSeen {
 public:
  // `pair` was seen gone at `now_ms`; pairs seen longer ago than
  // kRemovalDrawnForMs are dropped.
  void Note(const RemovedPair& pair, std::int64_t now_ms);
  void Note(const std::vector<RemovedPair>& pairs, std::int64_t now_ms);

  // The pairs seen gone within kRemovalDrawnForMs of `now_ms`.
  std::vector<RemovedPair> Lately(std::int64_t now_ms) const;

  void Clear() { seen_.clear(); }

 private:
  struct Seen {
    RemovedPair pair;
    std::int64_t at_ms = 0;
  };
  static bool Recent(const Seen& seen, std::int64_t now_ms) {
    return now_ms - seen.at_ms < kRemovalDrawnForMs;
  }

  std::vector<Seen> seen_;
};

}  // namespace marlovex
