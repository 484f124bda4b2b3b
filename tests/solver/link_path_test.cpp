#include "solver/link_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "solver/link.h"
#include "support/seeded_board.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

// Why `path` is not a route the game would take from a to b, or empty when
// it is one: inside the grid, ends on a and b, straight pieces between
// corners that really turn, blank cells between and at the corners.
std::string RouteFault(const Board& board, CellPos a, CellPos b, const std::vector<CellPos>& path) {
  if (path.size() < 2 || path.size() > 4) return "wrong number of points";
  if (path.front() != a || path.back() != b) return "does not run from a to b";
  for (const CellPos p : path) {
    if (!IsValid(p)) return "leaves the grid";
  }
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const CellPos from = path[i];
    const CellPos to = path[i + 1];
    if (from == to || (from.row != to.row && from.col != to.col)) return "a piece is not straight";
    const int dcol = (to.col > from.col) - (to.col < from.col);
    const int drow = (to.row > from.row) - (to.row < from.row);
    for (CellPos c{from.col + dcol, from.row + drow}; c != to; c.col += dcol, c.row += drow) {
      if (!board.IsBlank(c)) return "runs through a tile";
    }
    if (i > 0) {
      const CellPos before = path[i - 1];
      const bool turns = (before.row == from.row) != (from.row == to.row);
      if (!turns) return "a corner does not turn";
      if (!board.IsBlank(from)) return "turns on a tile";
    }
  }
  return {};
}

// Seeded boards from nearly empty to full: for every pair of tiles a route
// exists exactly when CanLink says so, is a route the game accepts, and
// takes no more turns than the rule CanLink found first needs.
TEST(LinkPathTest, FollowsCanLinkOnRandomBoards) {
  std::mt19937 rng(20261213);
  for (int density = 10; density <= 100; density += 15) {
    SCOPED_TRACE(::testing::Message() << density << "% tiles");
    const Board board = testing::ScatteredBoard(rng, density);
    for (CellIndex i = 1; i <= kCellCount; ++i) {
      if (board.at(i).type == kBlank) continue;
      for (CellIndex j = 1; j <= kCellCount; ++j) {
        if (j == i || board.at(j).type == kBlank) continue;
        const CellPos a = PosOf(i);
        const CellPos b = PosOf(j);
        const std::vector<CellPos> path = LinkPath(board, a, b);
        // CanLink and its rules take the earlier cell first.
        const CellPos p = i < j ? a : b;
        const CellPos q = i < j ? b : a;
        ASSERT_EQ(!path.empty(), CanLink(board, p, q)) << "cells " << i << " and " << j;
        if (path.empty()) continue;
        ASSERT_EQ(RouteFault(board, a, b, path), "") << "cells " << i << " and " << j;
        if (LinkStraight(board, p, q)) {
          ASSERT_EQ(path.size(), 2u) << "cells " << i << " and " << j;
        } else if (LinkOneTurn(board, p, q)) {
          ASSERT_EQ(path.size(), 3u) << "cells " << i << " and " << j;
        } else {
          ASSERT_EQ(path.size(), 4u) << "cells " << i << " and " << j;
        }
      }
    }
  }
}

TEST(LinkPathTest, KnownRoutes) {
  struct Case {
    const char* name;
    Board board;
    CellPos a;
    CellPos b;
    std::vector<CellPos> path;
  };
  const Case cases[] = {
      {"neighbours", BoardFromText({"AA"}), {1, 1}, {2, 1}, {{1, 1}, {2, 1}}},
      {"along a column", BoardFromText({"A", ".", "A"}), {1, 1}, {1, 3}, {{1, 1}, {1, 3}}},
      {"the other way round", BoardFromText({"A..A"}), {4, 1}, {1, 1}, {{4, 1}, {1, 1}}},
      {"one turn, the row corner first free",
       BoardFromText({"A...", "....", "...A"}),
       {1, 1},
       {4, 3},
       {{1, 1}, {4, 1}, {4, 3}}},
      {"one turn, the row corner taken",
       BoardFromText({"A..#", "....", "...A"}),
       {1, 1},
       {4, 3},
       {{1, 1}, {1, 3}, {4, 3}}},
      {"two turns over the wall, the shortest way",
       BoardFromText({"....", "A##A", "####"}),
       {1, 2},
       {4, 2},
       {{1, 2}, {1, 1}, {4, 1}, {4, 2}}},
      {"two turns along the bottom row of the grid",
       BoardFromText({"#########", "#A#####A#", "#.#####.#", "#.#####.#", "#.#####.#", "#.#####.#",
                      "#.#####.#", "#.#####.#", "#.#####.#", "#.#####.#", "#.......#"}),
       {2, 2},
       {8, 2},
       {{2, 2}, {2, 11}, {8, 11}, {8, 2}}},
      {"no route round the outside of the grid", BoardFromText({"A#A", "###"}), {1, 1}, {3, 1}, {}},
      {"three turns needed", BoardFromText({"A#.A", ".#.#", "...#", "####"}), {1, 1}, {4, 1}, {}},
      {"the same cell", BoardFromText({"A."}), {1, 1}, {1, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LinkPath(c.board, c.a, c.b), c.path);
  }
}

}  // namespace
}  // namespace marlovex
