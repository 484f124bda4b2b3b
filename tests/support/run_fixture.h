// The assistant against a live fake game, for the tests of the run: the
// game played to its last click, the clicks it got judged, and boards
// changed under it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "support/assistant_fixture.h"

namespace marlovex::testing {

class RunFixture : public AssistantTest {
 protected:
  FakeGame& Game() { return *snapshots.live; }

  // Lets the game play every click posted so far.
  void Flush() {
    Game().presses_per_picture = static_cast<std::size_t>(-1);
    Game().Picture(poster.messages);
  }

  // The presses the game received since `from`: pairs, each on two tiles of
  // one kind.
  void ExpectCleanClicks(std::size_t from = 0) {
    Flush();
    const auto& presses = Game().presses;
    ASSERT_EQ((presses.size() - from) % 2, 0u);
    for (std::size_t i = from; i < presses.size(); i += 2) {
      SCOPED_TRACE(::testing::Message() << "click pair " << (i - from) / 2);
      EXPECT_NE(presses[i].type, kBlank);
      EXPECT_EQ(presses[i + 1].type, presses[i].type);
    }
  }

  // The tiles of `board` permuted among the cells that hold one.
  static Board Reshuffled(const Board& board, unsigned seed) {
    std::vector<TileType> tiles;
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      if (board.at(k).type != kBlank) tiles.push_back(board.at(k).type);
    }
    std::mt19937 random(seed);
    std::shuffle(tiles.begin(), tiles.end(), random);
    Board out;
    std::size_t next = 0;
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      if (board.at(k).type != kBlank) out.at(k).type = tiles[next++];
    }
    return out;
  }
};

}  // namespace marlovex::testing
