/*
 * Turns grid text into a board, or into one error that says where the text went wrong. The parser
 * walks the text line by line, drops comments, splits what is left into tokens and stores each
 * converted value at its column and row. The first fault ends the parse, and the board is handed
 * over only after the full number of rows was read, so a caller gets no partly filled board.
 */
#include "cli/grid_file.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "cli/file_read.h"

namespace marlovex::cli {
namespace {

// A grid is a few hundred bytes; anything this large is not one.
constexpr std::size_t kGridFileLimit = 1 << 20;

// '\n' is absent because lines are already split on it; '\r' is here so that files with CRLF line
// ends parse the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Tokens from a file may hold anything; show a short, printable form.
std::string Printable(std::string_view token) {
  constexpr std::size_t kShown = 24;
  std::string out;
  for (std::size_t i = 0; i < token.size() && i < kShown; ++i) {
    const unsigned char c = static_cast<unsigned char>(token[i]);
    out.push_back(c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?');
  }
  if (token.size() > kShown) out += "...";
  return out;
}

// One tile type: decimal digits only, within the 32-bit range.
std::optional<TileType> ParseType(std::string_view token, std::string& why) {
  // The token must not be empty, which the caller's splitting ensures. "-5" is called negative,
  // while "-" alone or "-x" falls through to "not a number".
  if (token.front() == '-' && token.size() > 1 &&
      token.find_first_not_of("0123456789", 1) == std::string_view::npos) {
    why = "negative value '" + Printable(token) + "'";
    return std::nullopt;
  }
  if (token.find_first_not_of("0123456789") != std::string_view::npos) {
    why = "not a number: '" + Printable(token) + "'";
    return std::nullopt;
  }
  TileType value = 0;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  // Only digits get this far, so a failure here means that the value does not fit the type.
  if (ec != std::errc() || end != token.data() + token.size()) {
    why = "value out of range: '" + Printable(token) + "'";
    return std::nullopt;
  }
  return value;
}

}  // namespace

GridRead ParseGrid(std::string_view text, std::string_view name) {
  GridRead result;
  const std::string prefix(name);
  Board board;
  int rows_read = 0;
  int line_number = 0;
  // Editors on Windows start UTF-8 files with a byte-order mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::size_t line_start = text.substr(0, 3) == kByteOrderMark ? kByteOrderMark.size() : 0;
  while (line_start < text.size()) {
    std::size_t line_end = text.find('\n', line_start);
    if (line_end == std::string_view::npos) line_end = text.size();
    // A '#' starts a comment that runs to the end of its line.
    std::string_view line = text.substr(line_start, line_end - line_start);
    line = line.substr(0, line.find('#'));
    // Moved on before the `continue` below, or a blank line would loop for ever. After a last line
    // without '\n' this is one past the size, which the loop condition accepts as the end.
    line_start = line_end + 1;
    // Blank and comment lines count here but not in `rows_read`, so errors name the line an editor
    // shows.
    ++line_number;
    const std::string where = prefix + ":" + std::to_string(line_number) + ": ";

    std::size_t first = 0;
    while (first < line.size() && IsSpace(line[first])) ++first;
    if (first == line.size()) continue;

    if (rows_read == kRows) {
      result.error = where + "more than " + std::to_string(kRows) + " rows";
      return result;
    }
    ++rows_read;

    int col = 0;
    std::size_t pos = first;
    while (pos < line.size()) {
      while (pos < line.size() && IsSpace(line[pos])) ++pos;
      if (pos == line.size()) break;
      std::size_t end = pos;
      while (end < line.size() && !IsSpace(line[end])) ++end;
      const std::string_view token = line.substr(pos, end - pos);
      pos = end;
      ++col;
      if (col > kColumns) {
        result.error = where + "more than " + std::to_string(kColumns) + " values";
        return result;
      }
      std::string why;
      const std::optional<TileType> type = ParseType(token, why);
      if (!type) {
        result.error = where + "column " + std::to_string(col) + ": " + why;
        return result;
      }
      // Both numbers were raised before use and so start at 1: the first value of the first row
      // goes to {1, 1}.
      board.SetType({col, rows_read}, *type);
    }
    if (col < kColumns) {
      result.error =
          where + "expected " + std::to_string(kColumns) + " values, found " + std::to_string(col);
      return result;
    }
  }
  if (rows_read < kRows) {
    result.error = prefix + ": expected " + std::to_string(kRows) + " rows, found " +
                   std::to_string(rows_read);
    return result;
  }
  result.board = std::move(board);
  return result;
}

GridRead ReadGridFile(const std::string& path) {
  GridRead result;
  const std::optional<std::string> text = ReadSmallFile(path, kGridFileLimit, result.error);
  if (!text) return result;
  return ParseGrid(*text, path);
}

}  // namespace marlovex::cli
