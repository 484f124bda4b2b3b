// Practice boards drawn as text, and cells printed in test messages. Each string is one row, each
// character one cell: '.' blank, 'A'..'Z' kinds 1..26, '#' kind 99 (a wall of its own kind). The
// first character lands on origin; everything not drawn is blank.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string_view>

#include "game_board.h"

namespace marlovex::practice {

// For test messages: "col,row".
inline std::ostream& operator<<(std::ostream& os, Cell c) { return os << c.col << "," << c.row; }

}  // namespace marlovex::practice

namespace marlovex::practice::testing {

inline constexpr TileKind kWall = 99;

GameBoard BoardFromText(std::initializer_list<std::string_view> rows, Cell origin = {1, 1});

}  // namespace marlovex::practice::testing
