// Boards written out by the command-line tool: as rows of tile types in text,
// or as JSON.
#pragma once

#include <string>
#include <vector>

#include "board/board.h"

namespace marlovex::cli {

// The 11 rows of 19 types: "[[...], ...]" for JSON, or lines of numbers
// separated by single spaces for text.
std::string TypesJson(const Board& board);
std::string TypesText(const Board& board);

// Each board as 11 lines of 19 types, boards separated by a blank line.
std::string FormatBoardsText(const std::vector<Board>& boards);

// {"boards": [{"types": [[19 ints] x 11 rows]}, ...]}
std::string FormatBoardsJson(const std::vector<Board>& boards);

}  // namespace marlovex::cli
