#include "cli/board_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace marlovex::cli {
namespace {

TEST(BoardFormatTest, TypesTextIsElevenLinesOfNineteenNumbers) {
  Board board;
  board.set_type({19, 11}, 42);
  const std::string text = TypesText(board);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kRows);
  EXPECT_EQ(text.substr(0, 38), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
  EXPECT_EQ(text.substr(text.size() - 5), "0 42\n");
}

}  // namespace
}  // namespace marlovex::cli
