/*
 * Builds a GameBoard from rows of text, left to right and downwards from origin; bad input is
 * reported as a non-fatal test failure.
 */
#include "text_board.h"

#include <gtest/gtest.h>

namespace marlovex::practice::testing {

GameBoard BoardFromText(std::initializer_list<std::string_view> rows, Cell origin) {
  GameBoard board;
  int row = origin.row;
  for (std::string_view line : rows) {
    int col = origin.col;
    for (char ch : line) {
      // col advances before the check, so a skipped cell does not shift the rest of its row.
      const Cell c{col++, row};
      if (!OnBoard(c)) {
        ADD_FAILURE() << "drawn cell " << c.col << "," << c.row << " is off the board";
        continue;
      }
      if (ch == '#') {
        board.Set(c, kWall);
      } else if (ch >= 'A' && ch <= 'Z') {
        board.Set(c, ch - 'A' + 1);
      } else if (ch != '.') {
        ADD_FAILURE() << "unknown board character '" << ch << "'";
      }
    }
    ++row;
  }
  return board;
}

}  // namespace marlovex::practice::testing
