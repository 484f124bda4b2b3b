/*
 * Checks when two tiles may be joined and how presses turn that into selections and removals. The
 * joining rule, at most three straight pieces through blank cells, is tested on small drawn boards
 * and then against a brute-force search on random ones, where each path found is also walked piece
 * by piece. StraightAndClear serves both the search and the walk and asks the board for nothing
 * but IsBlank, so the comparison does not lean on FindLink. The later tests drive Press and Deal
 * on one board, each step starting from what the last one left.
 */
#include "game_board.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "seeded_rng.h"
#include "text_board.h"

namespace marlovex::practice {
namespace {

using testing::BoardFromText;

// The origin is the board cell of the drawing's top left character, while a and b are board cells,
// not offsets in the drawing. With {".A", ".#", ".A"} at 18,9 the A's stand at 19,9 and 19,11, and
// the path goes left to column 18, down two rows and right again.
TEST(PracticeLinkTest, KnownBoards) {
  struct Case {
    const char* what;
    std::initializer_list<std::string_view> rows;
    Cell origin;
    Cell a;
    Cell b;
    bool links;
  };
  const Case cases[] = {
      {"side by side in a row", {"AA"}, {5, 5}, {5, 5}, {6, 5}, true},
      {"side by side in a column", {"A", "A"}, {5, 5}, {5, 5}, {5, 6}, true},
      {"a row of blanks between", {"A....A"}, {3, 4}, {3, 4}, {8, 4}, true},
      {"one turn through the upper corner", {"A.", "#A"}, {1, 1}, {1, 1}, {2, 2}, true},
      {"one turn through the lower corner", {"A#", ".A"}, {1, 1}, {1, 1}, {2, 2}, true},
      {"diagonal neighbours with both corners taken",
       {"...", ".A#", ".#A"},
       {1, 1},
       {2, 2},
       {3, 3},
       false},
      {"Z shape: two turns through the middle row",
       {"A##", "...", "##A"},
       {1, 1},
       {1, 1},
       {3, 3},
       true},
      {"U shape under a wall on the top row", {"A#A", "..."}, {1, 1}, {1, 1}, {3, 1}, true},
      {"the top row may not be left upwards", {"A#A", "###"}, {1, 1}, {1, 1}, {3, 1}, false},
      {"a staircase needs three turns", {"A.#", "#..", "##A"}, {1, 1}, {1, 1}, {3, 3}, false},
      {"detour down the column beside the right edge",
       {".A", ".#", ".A"},
       {18, 9},
       {19, 9},
       {19, 11},
       true},
      {"the right edge may not be passed on the outside",
       {"#A", "##", "#A"},
       {18, 9},
       {19, 9},
       {19, 11},
       false},
      {"a wall of tiles of another kind blocks",
       {"A#", "##", "..", "A."},
       {1, 1},
       {1, 1},
       {1, 4},
       false},
      {"long U along the bottom row",
       {"A#################A", "..................."},
       {1, 10},
       {1, 10},
       {19, 10},
       true},
      {"sealed in: every neighbour a tile",
       {".#.", "#A#", ".#.", "..A"},
       {4, 4},
       {5, 5},
       {6, 7},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameBoard board = BoardFromText(c.rows, c.origin);
    EXPECT_EQ(board.CanLink(c.a, c.b), c.links);
    EXPECT_EQ(board.CanLink(c.b, c.a), c.links) << "the rule is symmetric";
  }
}

// An independent reading of the rule: a path p -> c1 -> c2 -> q of three
// straight pieces (any of them may be empty), every cell on it blank except
// p and q themselves.
bool StraightAndClear(const GameBoard& board, Cell from, Cell to) {
  // Without this exit, a step along both axes could run past the target and never meet it.
  if (from.col != to.col && from.row != to.row) return false;
  // A sign from two comparisons: from column 7 to column 3 gives 0 - 1 = -1, and equal columns
  // give 0.
  const int dcol = (to.col > from.col) - (to.col < from.col);
  const int drow = (to.row > from.row) - (to.row < from.row);
  // Starts one past the first cell and stops before the last, so neither end is tested; callers
  // must check an end that has to be blank. Neighbours, and a cell with itself, take no steps and
  // count as clear.
  for (Cell c{from.col + dcol, from.row + drow}; !(c == to); c = {c.col + dcol, c.row + drow}) {
    if (!board.IsBlank(c)) return false;
  }
  return true;
}

// Tries pairs of corners, c1 in line with p and c2 in line with q. Kinds are not compared, so the
// answer matches FindLink only for two different cells with equal tiles.
bool LinksByEnumeration(const GameBoard& board, Cell p, Cell q) {
  // p and q stand in as their own corners to cover empty pieces: c1 = p with c2 = q is a straight
  // link, and c1 = c2 is a single turn.
  std::vector<Cell> firsts{p};
  std::vector<Cell> seconds{q};
  for (int slot = 0; slot < kCellCount; ++slot) {
    const Cell c = CellOfSlot(slot);
    // StraightAndClear ignores the ends of a piece, so a corner on a tile would pass if it were
    // not dropped here.
    if (!board.IsBlank(c)) continue;
    if (c.col == p.col || c.row == p.row) firsts.push_back(c);
    if (c.col == q.col || c.row == q.row) seconds.push_back(c);
  }
  for (Cell c1 : firsts) {
    if (!StraightAndClear(board, p, c1) && !(c1 == p)) continue;
    for (Cell c2 : seconds) {
      if ((c2 == q || StraightAndClear(board, c2, q)) &&
          (c1 == c2 || StraightAndClear(board, c1, c2))) {
        return true;
      }
    }
  }
  return false;
}

// A drawn path: from p to q, one to three straight pieces that each go
// somewhere, through blank cells only, every corner a real turn.
void ExpectPathFollowsTheRule(const GameBoard& board, const LinkPath& path, Cell p, Cell q) {
  // Two to four points mean none to two turns. A failed ASSERT leaves this function before the
  // loop can index with a bad count, but the calling test goes on. A path with more turns than it
  // needs still passes if it has at most two.
  ASSERT_GE(path.count, 2);
  ASSERT_LE(path.count, 4);
  EXPECT_EQ(path.front(), p);
  EXPECT_EQ(path.back(), q);
  for (int i = 0; i + 1 < path.count; ++i) {
    const Cell from = path.points[static_cast<std::size_t>(i)];
    const Cell to = path.points[static_cast<std::size_t>(i + 1)];
    ASSERT_FALSE(from == to) << "piece " << i;
    ASSERT_TRUE(from.col == to.col || from.row == to.row) << from << " to " << to;
    if (i > 0) {
      ASSERT_TRUE(board.IsBlank(from)) << "corner " << from;
    }
    // With four points, pieces 0 and 1 end at a corner, while piece 2 ends at q, which is a tile.
    if (i + 2 < path.count) {
      ASSERT_TRUE(board.IsBlank(to)) << "corner " << to;
    }
    ASSERT_TRUE(StraightAndClear(board, from, to)) << from << " to " << to;
    // Across a real turn both coordinates change. 1,1 to 1,2 to 1,3 keeps its column and fails, as
    // does going out and back along one line.
    if (i > 0) {
      const Cell before = path.points[static_cast<std::size_t>(i - 1)];
      EXPECT_TRUE(before.col != to.col && before.row != to.row) << "no turn at " << from;
    }
  }
}

TEST(PracticeLinkTest, AgreesWithCornerEnumerationOnRandomBoards) {
  Rng rng(20240611);
  int links = 0;
  int checked = 0;
  for (int round = 0; round < 40; ++round) {
    GameBoard board;
    const int percent_full = 20 + rng.Below(60);
    std::vector<Cell> tiles;
    for (int slot = 0; slot < kCellCount; ++slot) {
      if (rng.Below(100) < percent_full) {
        // One kind throughout makes any two tiles a pair, so geometry alone decides, which is what
        // the enumeration tests.
        board.Set(CellOfSlot(slot), 1);
        tiles.push_back(CellOfSlot(slot));
      }
    }
    // With no tile there is nothing to index, and with a single one p and q would be equal at each
    // draw.
    if (tiles.size() < 2) continue;
    for (int i = 0; i < 250; ++i) {
      const Cell p = tiles[static_cast<std::size_t>(rng.Below(static_cast<int>(tiles.size())))];
      const Cell q = tiles[static_cast<std::size_t>(rng.Below(static_cast<int>(tiles.size())))];
      if (p == q) continue;
      const bool expected = LinksByEnumeration(board, p, q);
      const std::optional<LinkPath> path = board.FindLink(p, q);
      ASSERT_EQ(path.has_value(), expected) << "round " << round << " " << p << " to " << q;
      if (path) ExpectPathFollowsTheRule(board, *path, p, q);
      links += expected;
      ++checked;
    }
  }
  // Both answers must have been exercised plenty for the comparison to mean anything.
  EXPECT_GT(links, checked / 10);
  // With 9000 pairs checked, links must lie above 900 and below 8100. Checking no pair fails too,
  // since 0 is not greater than 0.
  EXPECT_LT(links, checked - checked / 10);
}

// Boards walled in so that one path alone has at most two turns: the
// removal draws exactly that one.
TEST(PracticeLinkTest, PathOnBoardsWithOnePath) {
  struct Case {
    const char* what;
    std::initializer_list<std::string_view> rows;
    Cell a;
    Cell b;
    // Both ends and the corners between, in order from a to b, so swapping a and b reverses the
    // list.
    std::vector<Cell> points;
  };
  const Case cases[] = {
      {"side by side", {"AA#", "###"}, {1, 1}, {2, 1}, {{1, 1}, {2, 1}}},
      {"a straight row of blanks", {"A...A#", "######"}, {1, 1}, {5, 1}, {{1, 1}, {5, 1}}},
      {"one turn", {"A.#", "#A#", "###"}, {1, 1}, {2, 2}, {{1, 1}, {2, 1}, {2, 2}}},
      {"one turn, b to a", {"A.#", "#A#", "###"}, {2, 2}, {1, 1}, {{2, 2}, {2, 1}, {1, 1}}},
      {"Z through the middle row",
       {"A##", "...", "##A"},
       {1, 1},
       {3, 3},
       {{1, 1}, {1, 2}, {3, 2}, {3, 3}}},
      {"U under a wall on the top row",
       {"A#A#", "...#", "####"},
       {1, 1},
       {3, 1},
       {{1, 1}, {1, 2}, {3, 2}, {3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameBoard board = BoardFromText(c.rows);
    const std::optional<LinkPath> path = board.FindLink(c.a, c.b);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(std::vector<Cell>(path->points.begin(), path->points.begin() + path->count),
              c.points);
  }
}

TEST(PracticePressTest, SelectReselectAndRemove) {
  // A . . B B A  with walls under the two A's and the B's: the A's can meet
  // only along row 1, so only after the B's are gone.
  GameBoard board = BoardFromText({"ABBA", "####"});
  struct Step {
    Cell press;
    PressOutcome outcome;
    std::optional<Cell> selection_after;
    int tiles_after;
  };
  // The order carries the test. Step 2 reselects because the B's stand between the A's; step 6
  // removes the B's, taking 8 tiles to 6, and step 8 can then join the same A's. '#' is an
  // ordinary tile: the last two steps pair 1,2 with 2,2.
  const Step steps[] = {
      {{1, 1}, PressOutcome::kSelected, Cell{1, 1}, 8},
      {{4, 1}, PressOutcome::kSelected, Cell{4, 1}, 8},  // same kind, no path: reselect
      {{2, 1}, PressOutcome::kSelected, Cell{2, 1}, 8},  // another kind
      {{2, 1}, PressOutcome::kSelected, Cell{2, 1}, 8},  // the selected tile again
      {{5, 1}, PressOutcome::kIgnored, Cell{2, 1}, 8},   // blank: selection kept
      {{3, 1}, PressOutcome::kRemoved, std::nullopt, 6},
      {{4, 1}, PressOutcome::kSelected, Cell{4, 1}, 6},
      {{1, 1}, PressOutcome::kRemoved, std::nullopt, 4},  // now joined straight along row 1
      {{1, 1}, PressOutcome::kIgnored, std::nullopt, 4},  // where a tile was
      {{1, 2}, PressOutcome::kSelected, Cell{1, 2}, 4},
      {{2, 2}, PressOutcome::kRemoved, std::nullopt, 2},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(::testing::Message() << "step " << i + 1 << ", press " << s.press);
    const PressResult result = board.Press(s.press);
    EXPECT_EQ(result.outcome, s.outcome);
    EXPECT_EQ(board.selection(), s.selection_after);
    EXPECT_EQ(board.TilesLeft(), s.tiles_after);
  }
}

// Presses the right tile before the left, so a result sorted by board position would fail. The
// path must run the same way, from 3,1 to 1,1.
TEST(PracticePressTest, RemovalNamesTheSelectedTileFirst) {
  GameBoard board = BoardFromText({"A.A"});
  board.Press({3, 1});
  const PressResult result = board.Press({1, 1});
  ASSERT_EQ(result.outcome, PressOutcome::kRemoved);
  EXPECT_EQ(result.first, (Cell{3, 1}));
  EXPECT_EQ(result.second, (Cell{1, 1}));
  EXPECT_EQ(result.path.count, 2);
  EXPECT_EQ(result.path.front(), (Cell{3, 1}));
  EXPECT_EQ(result.path.back(), (Cell{1, 1}));
  EXPECT_TRUE(board.IsBlank({1, 1}));
  EXPECT_TRUE(board.IsBlank({3, 1}));
}

// A selection kept across a deal would pair a tile of the old board with one
// of the new: here the first press on the new board would remove a pair.
TEST(PracticePressTest, DealReplacesTheTilesAndDropsTheSelection) {
  GameBoard board = BoardFromText({"AB"});
  board.Press({1, 1});
  // A copy, so it stays valid once the temporary board is gone.
  const Kinds next = BoardFromText({"CC", ".D", ".D"}).kinds();
  board.Deal(next);
  EXPECT_EQ(board.kinds(), next);
  EXPECT_EQ(board.selection(), std::nullopt);
  // 1,1 was selected on the old board and holds a C on the new one. Had the selection survived,
  // this press on the other C would give kRemoved and leave 2 tiles instead of 4.
  EXPECT_EQ(board.Press({2, 1}).outcome, PressOutcome::kSelected);
  EXPECT_EQ(board.TilesLeft(), 4);
}

}  // namespace
}  // namespace marlovex::practice
