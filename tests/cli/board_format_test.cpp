/*
 * Checks the two ways a board is written out, plain text and JSON, and the warnings that go with
 * the JSON. Boards are built cell by cell with SetType, and the output is compared as exact text,
 * so a change in spacing or key order fails here.
 */
#include "cli/board_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace marlovex::cli {
namespace {

TEST(BoardFormatTest, TypesTextIsElevenLinesOfNineteenNumbers) {
  Board board;
  board.SetType({19, 11}, 42);
  const std::string text = TypesText(board);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kRows);
  // 19 digits, 18 spaces and the newline make 38 characters.
  EXPECT_EQ(text.substr(0, 38), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
  EXPECT_EQ(text.substr(text.size() - 5), "0 42\n");
}

// Each board carries its counts and what makes it doubtful, so a script can
// tell a real board from a picture of something else.
TEST(BoardFormatTest, JsonGivesTilesKindsAndWarnings) {
  Board pair;
  pair.SetType({1, 1}, 3);
  pair.SetType({5, 2}, 3);
  Board odd = pair;
  odd.SetType({7, 7}, 9);
  EXPECT_EQ(Warnings(pair), std::vector<std::string_view>{});
  EXPECT_EQ(Warnings(odd), std::vector<std::string_view>{"odd-kind-count"});

  const std::string json = FormatBoardsJson({pair, odd, Board{}});
  const auto tail_of = [&](std::size_t board) {
    std::size_t at = 0;
    // Each pass steps over the "]], " that ends one board's rows, so the last pass stops just
    // after the rows of the board asked for.
    for (std::size_t i = 0; i <= board; ++i) at = json.find("]], ", at) + 4;
    return json.substr(at, json.find('}', at) - at);
  };
  EXPECT_EQ(tail_of(0), "\"tiles\": 2, \"kinds\": 1, \"warnings\": []");
  EXPECT_EQ(tail_of(1), "\"tiles\": 3, \"kinds\": 2, \"warnings\": [\"odd-kind-count\"]");
  EXPECT_EQ(tail_of(2), "\"tiles\": 0, \"kinds\": 0, \"warnings\": [\"few-tiles\"]");
}

}  // namespace
}  // namespace marlovex::cli
