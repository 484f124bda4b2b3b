/*
 * Turns rows of fixture text into a Board for tests, reporting bad input as non-fatal GoogleTest
 * failures, so the caller gets a board back even then.
 */
#include "support/text_board.h"

#include <gtest/gtest.h>

namespace marlovex::testing {

Board BoardFromText(std::initializer_list<std::string_view> rows) {
  Board board;
  EXPECT_LE(rows.size(), static_cast<std::size_t>(kRows)) << "fixture has too many rows";
  std::int32_t row = 0;
  for (std::string_view text : rows) {
    ++row;
    // The EXPECT above does not return, so surplus rows are dropped here.
    if (row > kRows) break;
    EXPECT_LE(text.size(), static_cast<std::size_t>(kColumns)) << "row " << row << " too long";
    for (std::int32_t col = 1; col <= kColumns && col <= static_cast<std::int32_t>(text.size());
         ++col) {
      const char c = text[static_cast<std::size_t>(col - 1)];
      TileType t = kBlank;
      if (c >= 'A' && c <= 'Z') {
        // 'C' gives 67 - 65 + 1 = 3.
        t = c - 'A' + 1;
      } else if (c == '#') {
        t = kWall;
      } else {
        EXPECT_EQ(c, '.') << "unknown fixture character at " << col << "," << row;
      }
      board.SetType({col, row}, t);
    }
  }
  return board;
}

}  // namespace marlovex::testing
