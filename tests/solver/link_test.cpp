/*
 * Pins which pairs of cells may be joined through blank cells, and by how many turns. A table of
 * small boards drawn as text names the first rule that holds for a pair, and one loop runs the
 * separate rules and CanLink on each row. The tests after it cover what the table leaves out:
 * where the two-turn probe stops, pairs within one row or column, and that asking changes no cell.
 */
#include "solver/link.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

// Which rule of CanLink decides, checked in CanLink's own order.
enum class Rule { kStraight, kOneTurn, kTwoTurns, kNone };

struct LinkCase {
  const char* name;
  Board board;
  // Positions are {column, row} counted from 1, so {5, 1} on "A...A" is the fifth character of the
  // first string.
  CellPos p;
  // Not interchangeable with p: swapping the two swaps corners C1 and C2, and the two-turn probes
  // start from q.
  CellPos q;
  Rule first_rule_that_holds;
};

std::vector<LinkCase> LinkCases() {
  // A detour traced: on "A#A" over "..." with q at (3,1), the probe down reaches blank (3,2),
  // which p at (1,1) joins by turning at (1,2). In the kNone case from (2,2) to (4,4), corner
  // (2,4) is blank, but the tile at (2,3) cuts it off from p.
  return {
      {"neighbours in a row", BoardFromText({"AA"}), {1, 1}, {2, 1}, Rule::kStraight},
      {"neighbours in a column", BoardFromText({"A", "A"}), {1, 1}, {1, 2}, Rule::kStraight},
      {"types are not compared", BoardFromText({"AB"}), {1, 1}, {2, 1}, Rule::kStraight},
      {"row with blanks between", BoardFromText({"A...A"}), {1, 1}, {5, 1}, Rule::kStraight},
      {"column with blanks between",
       BoardFromText({"A", ".", ".", "A"}),
       {1, 1},
       {1, 4},
       Rule::kStraight},
      {"far corners of the grid, straight along row 11",
       BoardFromText({"", "", "", "", "", "", "", "", "", "", "A.................A"}),
       {1, 11},
       {19, 11},
       Rule::kStraight},
      {"one turn through C1 = (q.col, p.row)",
       BoardFromText({"....", ".A..", ".#..", "...A"}),
       {2, 2},
       {4, 4},
       Rule::kOneTurn},
      {"one turn through C2 = (p.col, q.row) when C1 is taken",
       BoardFromText({"....", ".A.#", "....", "...A"}),
       {2, 2},
       {4, 4},
       Rule::kOneTurn},
      {"one turn upwards: q left of and below p",
       BoardFromText({"....", "...A", "....", ".A.."}),
       {4, 2},
       {2, 4},
       Rule::kOneTurn},
      {"both corners taken",
       BoardFromText({"....", ".A.#", ".#..", "#.#A", "...#"}),
       {2, 2},
       {4, 4},
       Rule::kNone},
      {"row 1 blocked between: detour through row 2 below q",
       BoardFromText({"A#A", "..."}),
       {1, 1},
       {3, 1},
       Rule::kTwoTurns},
      {"row 1 blocked and row 2 taken: no path around the outside of the grid",
       BoardFromText({"A#A", "###"}),
       {1, 1},
       {3, 1},
       Rule::kNone},
      {"probe down from q stops at a tile; the blank beyond is never tried",
       BoardFromText({"A#A", "..#", "..."}),
       {1, 1},
       {3, 1},
       Rule::kNone},
      {"column blocked between: detour through the next column",
       BoardFromText({"A", "#", "A"}),
       {1, 1},
       {1, 3},
       Rule::kTwoTurns},
      {"bottom row blocked: detour through row 10 above q",
       BoardFromText({"", "", "", "", "", "", "", "", "", "...", "A#A"}),
       {1, 11},
       {3, 11},
       Rule::kTwoTurns},
      {"right edge column blocked: detour through column 18",
       BoardFromText({"..................A", "..................#", "..................A"}),
       {19, 1},
       {19, 3},
       Rule::kTwoTurns},
      {"p walled in", BoardFromText({"A#", "#.", "..A"}), {1, 1}, {3, 3}, Rule::kNone},
  };
}

TEST(LinkTest, RulesHoldInCanLinksOrder) {
  for (const LinkCase& c : LinkCases()) {
    SCOPED_TRACE(c.name);
    const Rule rule = c.first_rule_that_holds;
    EXPECT_EQ(LinkStraight(c.board, c.p, c.q), rule == Rule::kStraight);
    // A later rule is checked only once the earlier ones have failed, because it may hold as well:
    // the ends of "A...A" link straight, yet a detour through row 2 would join them too.
    if (rule != Rule::kStraight) {
      EXPECT_EQ(LinkOneTurn(c.board, c.p, c.q), rule == Rule::kOneTurn);
    }
    if (rule == Rule::kTwoTurns || rule == Rule::kNone) {
      EXPECT_EQ(LinkTwoTurns(c.board, c.p, c.q), rule == Rule::kTwoTurns);
    }
    EXPECT_EQ(CanLink(c.board, c.p, c.q), rule != Rule::kNone);
  }
}

TEST(LinkTest, TheProbedBlankBeyondATileWouldLinkOnItsOwn) {
  // Companion of the "probe stops" case: (3,3) itself joins p with one turn,
  // so the only reason the pair fails is that the probe from q stops at (3,2).
  const Board board = BoardFromText({"A#A", "..#", "..."});
  // The target here is a blank cell, which LinkOneTurn accepts; the turn is at (1,3), since the
  // other corner, (3,1), holds a tile.
  EXPECT_TRUE(LinkOneTurn(board, {1, 1}, {3, 3}));
  EXPECT_FALSE(CanLink(board, {1, 1}, {3, 1}));

  // Only (3,2) differs from the board above, so the changed answer comes from that cell alone.
  const Board opened = BoardFromText({"A#A", "...", "..."});
  EXPECT_TRUE(CanLink(opened, {1, 1}, {3, 1}));
}

TEST(LinkTest, OneTurnIsNeverTrueWithinOneRowOrColumn) {
  // A blank m in p's row with only blanks between: the A2 walk ends on p, so
  // such pairs are left to LinkStraight.
  const Board board = BoardFromText({"A....", ".", ".", "."});
  EXPECT_FALSE(LinkOneTurn(board, {1, 1}, {4, 1}));
  // Within one column the corners fall on the ends themselves: C1 is (1,1), which is p, and C2 is
  // (1,4), which is q.
  EXPECT_FALSE(LinkOneTurn(board, {1, 1}, {1, 4}));
  // A straight link needs a tile at q, not a blank.
  EXPECT_FALSE(LinkStraight(board, {1, 1}, {4, 1}));
}

TEST(LinkTest, StraightNeedsEveryCellBetweenBlank) {
  // The cells next to both ends are blank, so only a walk that looks at the middle cell, (3,1),
  // can refuse this pair.
  EXPECT_FALSE(LinkStraight(BoardFromText({"A.#.A"}), {1, 1}, {5, 1}));
  EXPECT_FALSE(LinkStraight(BoardFromText({"A", "#", "A"}), {1, 1}, {1, 3}));
  // The same cell twice visits nothing and never links.
  EXPECT_FALSE(CanLink(BoardFromText({"A"}), {1, 1}, {1, 1}));
}

TEST(LinkTest, TestingLeavesTheBoardUntouched) {
  const Board board = BoardFromText({"A#A", "...", "B.B"});
  const Board before = board;
  // The tile at (2,1) rules out a straight link, so the call goes on to the two-turn probes before
  // the cells are compared.
  EXPECT_TRUE(CanLink(board, {1, 1}, {3, 1}));
  // Cell indices run from 1 to kCellCount inclusive.
  for (CellIndex k = 1; k <= kCellCount; ++k) ASSERT_EQ(board.at(k).type, before.at(k).type);
}

}  // namespace
}  // namespace marlovex
