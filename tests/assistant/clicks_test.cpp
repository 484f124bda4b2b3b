// The presses that remove a pair from a game holding a tile selected: the
// selection must never pair with a press by chance.
#include "assistant/clicks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

// Two rows of play walled in by '#' tiles (a kind of their own), so only
// the links the rows allow exist.
Board Walled(std::string row1, std::string row2) {
  row1.resize(kColumns, '#');
  row2.resize(kColumns, '#');
  const std::string wall(kColumns, '#');
  return BoardFromText({row1, row2, wall, wall, wall, wall, wall, wall, wall, wall, wall});
}

struct PressCase {
  const char* name;
  Board board;
  std::optional<CellPos> selected;
  RemovedPair pair;
  std::vector<CellPos> presses;
};

TEST(PressesForPairTest, NeverPairsWithTheSelectionByChance) {
  // "A.A" over ".A.": the two top A's link, and the lower A links with each.
  const Board both = Walled("A.A", ".A.");
  // "A.A.A": the middle A links with each end, the ends not with each other.
  const Board row = Walled("A.A.A", "");
  const RemovedPair top{{1, 1}, {3, 1}};
  const RemovedPair right{{3, 1}, {5, 1}};
  const PressCase cases[] = {
      {"nothing selected", both, std::nullopt, top, {{1, 1}, {3, 1}}},
      {"a selection on a cell now empty", both, CellPos{2, 1}, top, {{1, 1}, {3, 1}}},
      {"a selection of another kind", both, CellPos{4, 1}, top, {{1, 1}, {3, 1}}},
      {"the selection is the pair's first", both, CellPos{1, 1}, top, {{3, 1}}},
      {"the selection is the pair's second", both, CellPos{3, 1}, top, {{1, 1}}},
      {"the first links with the selection, the second not",
       row,
       CellPos{1, 1},
       right,
       {{5, 1}, {3, 1}}},
      {"neither links with it", Walled("A#A.A", ""), CellPos{1, 1}, right, {{3, 1}, {5, 1}}},
      // Never a press on a tile of another kind just to move the selection:
      // in a game that deselects on it, that press would cost the pair.
      {"both link: the pair as ever", both, CellPos{2, 2}, top, {{1, 1}, {3, 1}}},
      {"both link and no other kind is left",
       BoardFromText({"A.A", ".A."}),
       CellPos{2, 2},
       top,
       {{1, 1}, {3, 1}}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CellPos> presses = PressesForPair(c.board, c.selected, c.pair);
    ASSERT_EQ(presses.size(), c.presses.size());
    for (std::size_t i = 0; i < presses.size(); ++i) {
      EXPECT_EQ(presses[i].col, c.presses[i].col) << "press " << i;
      EXPECT_EQ(presses[i].row, c.presses[i].row) << "press " << i;
    }
  }
}

}  // namespace
}  // namespace marlovex
