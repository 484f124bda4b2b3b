// Boards written out by the command-line tool: as rows of tile types in text,
// or as JSON.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/plausibility.h"

namespace marlovex::cli {

// The 11 rows of 19 types: "[[...], ...]" for JSON, or lines of numbers
// separated by single spaces for text.
std::string TypesJson(const Board& board);
std::string TypesText(const Board& board);

// Each board as 11 lines of 19 types, boards separated by a blank line.
std::string FormatBoardsText(const std::vector<Board>& boards);

// {"boards": [{"types": [[19 ints] x 11 rows], "tiles": N, "kinds": N,
// "warnings": ["odd-kind-count", ...]}, ...]}
std::string FormatBoardsJson(const std::vector<Board>& boards);

// Why the board does not look like a game in progress, as short English
// codes ("odd-kind-count"); none for a plausible board.
std::vector<std::string_view> Warnings(const Board& board);
// The same for a board already summarised.
std::vector<std::string_view> Warnings(const BoardSummary& summary);

}  // namespace marlovex::cli
