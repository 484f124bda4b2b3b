#include "cli/board_format.h"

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
    if (i > 0) out += '\n';
    out += TypesText(boards[i]);
  }
  return out;
}

std::string FormatBoardsJson(const std::vector<Board>& boards) {
  std::string out = "{\"boards\": [";
  for (std::size_t i = 0; i < boards.size(); ++i) {
    if (i > 0) out += ", ";
    out += "{\"types\": " + TypesJson(boards[i]) + "}";
  }
  return out + "]}\n";
}

}  // namespace marlovex::cli
