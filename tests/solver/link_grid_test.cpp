#include "solver/link_grid.h"

#include <gtest/gtest.h>

#include <random>

#include "solver/link.h"
#include "support/seeded_board.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

// Every pair of tiles on boards from nearly empty to full, and the same
// board again after tiles are taken away one by one.
TEST(LinkGridTest, AnswersAsCanLinkForEveryPairOfTiles) {
  std::mt19937 rng(4242);
  for (int density = 5; density <= 100; density += 5) {
    SCOPED_TRACE(::testing::Message() << density << "% tiles");
    Board board = testing::ScatteredBoard(rng, density);
    LinkGrid grid(board);
    for (int removal = 0; removal < 3; ++removal) {
      for (CellIndex a = 1; a <= kCellCount; ++a) {
        if (board.at(a).type == kBlank) continue;
        for (CellIndex b = a + 1; b <= kCellCount; ++b) {
          if (board.at(b).type == kBlank) continue;
          ASSERT_EQ(grid.Links(PosOf(a), PosOf(b)), CanLink(board, PosOf(a), PosOf(b)))
              << "cells " << a << " and " << b;
        }
      }
      for (int i = 0; i < 20; ++i) {
        const CellIndex k = static_cast<CellIndex>(rng() % kCellCount) + 1;
        board.at(k).type = kBlank;
        grid.SetBlank(PosOf(k), true);
      }
    }
  }
}

TEST(LinkGridTest, KnownCases) {
  const Board board = testing::BoardFromText({"A#A..", "....#", "B#..B", "#####", "C#", "#C"});
  const struct {
    CellPos p;
    CellPos q;
    bool links;
  } cases[] = {
      {{1, 1}, {3, 1}, true},   // down, under the wall along row 2, up
      {{1, 3}, {5, 3}, false},  // row 3 walled, row 2 closed at (5,2), row 4 walls
      {{1, 5}, {2, 6}, false},  // each corner the other's wall, in the grid's corner
  };
  const LinkGrid grid(board);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p.col << "," << c.p.row);
    EXPECT_EQ(grid.Links(c.p, c.q), c.links);
    EXPECT_EQ(CanLink(board, c.p, c.q), c.links);
  }
}

}  // namespace
}  // namespace marlovex
