// Boards drawn as text for tests. Each string is one row from row 1 down;
// each character one cell from column 1 right: '.' blank, 'A'..'Z' types
// 1..26, '#' type 99 (a wall of its own type). Rows and lines left out are
// blank.
#pragma once

#include <initializer_list>
#include <string_view>

#include "board/board.h"

namespace marlovex::testing {

inline constexpr TileType kWall = 99;

Board BoardFromText(std::initializer_list<std::string_view> rows);

}  // namespace marlovex::testing
