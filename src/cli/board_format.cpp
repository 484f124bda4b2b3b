/*
 * Builds the text and JSON forms of boards by appending to one string, row by row from the top,
 * with rows and columns counted from 1. The many-board forms reuse the single-board ones, and the
 * JSON form adds the counts and warning codes taken from one summary per board.
 */
#include "cli/board_format.h"

#include "board/plausibility.h"

namespace marlovex::cli {

std::string TypesJson(const Board& board) {
  std::string out = "[";
  for (std::int32_t row = 1; row <= kRows; ++row) {
    out += row == 1 ? "[" : ", [";
    for (std::int32_t col = 1; col <= kColumns; ++col) {
      if (col > 1) out += ", ";
      out += std::to_string(board.type({col, row}));
    }
    out += "]";
  }
  return out + "]";
}

std::string TypesText(const Board& board) {
  std::string out;
  for (std::int32_t row = 1; row <= kRows; ++row) {
    for (std::int32_t col = 1; col <= kColumns; ++col) {
      if (col > 1) out += ' ';
      out += std::to_string(board.type({col, row}));
    }
    out += '\n';
  }
  return out;
}

std::string FormatBoardsText(const std::vector<Board>& boards) {
  std::string out;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    // TypesText ends its last row with a newline, so one more here gives the blank line between
    // boards, and none follows the last board.
    if (i > 0) out += '\n';
    out += TypesText(boards[i]);
  }
  return out;
}

std::string FormatBoardsJson(const std::vector<Board>& boards) {
  std::string out = "{\"boards\": [";
  for (std::size_t i = 0; i < boards.size(); ++i) {
    if (i > 0) out += ", ";
    const BoardSummary summary = Summarise(boards[i]);
    out += "{\"types\": " + TypesJson(boards[i]) + ", \"tiles\": " + std::to_string(summary.tiles) +
           ", \"kinds\": " + std::to_string(summary.kinds) + ", \"warnings\": [";
    const std::vector<std::string_view> warnings = Warnings(summary);
    for (std::size_t w = 0; w < warnings.size(); ++w) {
      if (w > 0) out += ", ";
      // The code goes between the quotes unescaped, so a doubt's code must hold no quote,
      // backslash or control character.
      out += '"';
      out += warnings[w];
      out += '"';
    }
    out += "]}";
  }
  return out + "]}\n";
}

std::vector<std::string_view> Warnings(const Board& board) { return Warnings(Summarise(board)); }

std::vector<std::string_view> Warnings(const BoardSummary& summary) {
  std::vector<std::string_view> codes;
  // Codes come out in the order of kAllDoubts, whatever order the doubts were found in.
  for (const Doubt doubt : kAllDoubts) {
    if (summary.Has(doubt)) codes.push_back(DoubtCode(doubt));
  }
  return codes;
}

}  // namespace marlovex::cli
