/*
 * Checks the summary that decides whether a read board can be believed: its tile count, its kind
 * count and a set of doubt bits. Boards are built from text or by Filled, and a board is plausible
 * exactly when no bit is set.
 */
#include "board/plausibility.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

// Joins doubts into the bit set a summary carries; being ORed, their order does not matter.
std::uint8_t Bits(std::initializer_list<Doubt> doubts) {
  std::uint8_t bits = 0;
  for (const Doubt d : doubts) bits |= static_cast<std::uint8_t>(d);
  return bits;
}

// Every cell a tile; `kinds` kinds dealt round-robin over the 209 cells.
Board Filled(int kinds) {
  Board board;
  // With 2 kinds the types run 1, 2, 1, ..., giving 105 of the first and 104 of the second, so one
  // count is odd.
  for (CellIndex k = 1; k <= kCellCount; ++k) board.at(k).type = 1 + (k - 1) % kinds;
  return board;
}

TEST(PlausibilityTest, TableOfBoards) {
  Board distinct = Filled(kCellCount);
  Board one_blank_distinct = distinct;
  // Blanking the last cell lifts kNoBlank alone; the other 208 tiles still all differ.
  one_blank_distinct.at(kCellCount).type = kBlank;
  struct Case {
    std::string name;
    Board board;
    BoardSummary want;
  };
  // The wanted summaries read tiles, kinds, doubts. A lone tile is not called all-distinct, while
  // two different tiles are, and two tiles are enough to avoid kFewTiles.
  const std::vector<Case> cases = {
      {"one pair", BoardFromText({"A.A"}), {2, 1, 0}},
      {"a game in progress", BoardFromText({"AB.#", "BA.#", "", "..CC"}), {8, 4, 0}},
      {"kinds numbered anyhow", BoardFromText({"#Z#Z"}), {4, 2, 0}},
      {"empty board", Board{}, {0, 0, Bits({Doubt::kFewTiles})}},
      {"a lone tile", BoardFromText({"A"}), {1, 1, Bits({Doubt::kFewTiles, Doubt::kOddKindCount})}},
      {"a tile selected", BoardFromText({"AB", "AA"}), {4, 2, Bits({Doubt::kOddKindCount})}},
      {"two different tiles",
       BoardFromText({"AB"}),
       {2, 2, Bits({Doubt::kOddKindCount, Doubt::kAllDistinct})}},
      {"no empty cell", Filled(2), {kCellCount, 2, Bits({Doubt::kOddKindCount, Doubt::kNoBlank})}},
      {"a page of distinct cells",
       distinct,
       {kCellCount, kCellCount,
        Bits({Doubt::kOddKindCount, Doubt::kNoBlank, Doubt::kAllDistinct})}},
      {"distinct cells and one blank",
       one_blank_distinct,
       {kCellCount - 1, kCellCount - 1, Bits({Doubt::kOddKindCount, Doubt::kAllDistinct})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoardSummary got = Summarise(c.board);
    EXPECT_EQ(got.tiles, c.want.tiles);
    EXPECT_EQ(got.kinds, c.want.kinds);
    EXPECT_EQ(got.doubts, c.want.doubts);
    EXPECT_EQ(got.Plausible(), c.want.doubts == 0);
  }
}

TEST(PlausibilityTest, EachDoubtHasItsOwnCode) {
  std::vector<std::string_view> codes;
  for (const Doubt d : kAllDoubts) codes.push_back(DoubtCode(d));
  // Pins the order of kAllDoubts as well as the texts.
  EXPECT_EQ(codes, (std::vector<std::string_view>{"few-tiles", "odd-kind-count", "no-blank",
                                                  "all-distinct"}));
}

}  // namespace
}  // namespace marlovex
