/*
 * Checks how grid text becomes a Board, and how a bad grid or path becomes an error message. Most
 * tests build text with the row helpers, pass it to ParseGrid and look at either the board or the
 * error; the last ones go through ReadGridFile to reach the checks on the path itself. Messages
 * are compared whole, so their wording, line and column numbers are fixed here.
 */
#include "cli/grid_file.h"

#include <gtest/gtest.h>

#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace marlovex::cli {
namespace {

// The space goes before every value but the first, so a row has no trailing blank; a count other
// than kColumns makes a row that is too short or too long.
std::string Row(const std::string& value, int count = kColumns) {
  std::string row;
  for (int i = 0; i < count; ++i) row += (i ? " " : "") + value;
  return row + "\n";
}

// A row whose first value is `token`.
std::string StartingWith(const std::string& token) { return token + " " + Row("0", kColumns - 1); }

std::string Rows(int count, const std::string& value = "0") {
  std::string text;
  for (int i = 0; i < count; ++i) text += Row(value);
  return text;
}

TEST(GridFileTest, ReadsRowsSkippingCommentsBlankLinesAndCarriageReturns) {
  std::string text = "# a board\n\n";
  // Mixes a tab, spaces and a CRLF ending, and ends with the largest 32-bit signed value, which
  // must still be accepted.
  text += "1\t2 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2147483647\r\n";
  text += "   # indented comment\n";
  text += Rows(10, "0");
  text += "\n\n";
  const GridRead read = ParseGrid(text, "g.txt");
  // ASSERT stops the test here, since the lines below dereference the optional board.
  ASSERT_TRUE(read.board) << read.error;
  EXPECT_EQ(read.board->type({1, 1}), 1);
  EXPECT_EQ(read.board->type({2, 1}), 2);
  EXPECT_EQ(read.board->type({3, 1}), 3);
  EXPECT_EQ(read.board->type({19, 1}), 2147483647);
  EXPECT_EQ(read.board->TileCount(), 4);
}

// What editors and people add to a grid: a byte-order mark (Notepad's
// UTF-8), a note after the values.
TEST(GridFileTest, AcceptsAByteOrderMarkAndCommentsAfterValues) {
  std::string text =
      "\xEF\xBB\xBF"
      "7 7";
  // The text already holds two values, so 17 zeros complete the row of 19.
  for (int i = 0; i < kColumns - 2; ++i) text += " 0";
  text += " # a note\n";
  text += "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19#no space before it\n";
  text += Rows(9);
  const GridRead read = ParseGrid(text, "g.txt");
  ASSERT_TRUE(read.board) << read.error;
  EXPECT_EQ(read.board->type({1, 1}), 7);
  EXPECT_EQ(read.board->type({2, 1}), 7);
  EXPECT_EQ(read.board->type({19, 2}), 19);
  // Two 7s in the first row and 19 values in the second; zeros are not counted as tiles.
  EXPECT_EQ(read.board->TileCount(), 21);

  // A mark anywhere else is no number.
  EXPECT_EQ(ParseGrid(Row("0") + "\xEF\xBB\xBF" + Rows(10), "g.txt").error,
            "g.txt:2: column 1: not a number: '???0'");
}

TEST(GridFileTest, LastLineNeedsNoNewline) {
  std::string text = Rows(11, "5");
  text.pop_back();
  const GridRead read = ParseGrid(text, "g.txt");
  ASSERT_TRUE(read.board) << read.error;
  EXPECT_EQ(read.board->TileCount(), kCellCount);
}

TEST(GridFileTest, RejectsMalformedGridsNamingFileAndLine) {
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"empty file", "", "g.txt: expected 11 rows, found 0"},
      {"too few rows", "# x\n" + Rows(10), "g.txt: expected 11 rows, found 10"},
      {"too many rows", Rows(11) + "\n" + Row("0"), "g.txt:13: more than 11 rows"},
      {"short row", Row("0") + Row("0", 18), "g.txt:2: expected 19 values, found 18"},
      {"long row", Row("0", 20), "g.txt:1: more than 19 values"},
      {"negative value", "0 -3 " + Row("0", 17) + Rows(10),
       "g.txt:1: column 2: negative value '-3'"},
      {"word", Rows(2) + StartingWith("x"), "g.txt:3: column 1: not a number: 'x'"},
      {"sign only", StartingWith("-"), "g.txt:1: column 1: not a number: '-'"},
      {"plus sign", StartingWith("+1"), "g.txt:1: column 1: not a number: '+1'"},
      {"decimal", StartingWith("1.5"), "g.txt:1: column 1: not a number: '1.5'"},
      {"beyond 32 bits", StartingWith("2147483648"),
       "g.txt:1: column 1: value out of range: '2147483648'"},
      {"binary bytes", StartingWith(std::string("\x01\xff", 2)),
       "g.txt:1: column 1: not a number: '?"
       "?'"},
  };
  for (const Case& c : cases) {
    // Names the failing case in the output, as the checks below are shared by the whole table.
    SCOPED_TRACE(c.name);
    const GridRead read = ParseGrid(c.text, "g.txt");
    EXPECT_FALSE(read.board);
    EXPECT_EQ(read.error, c.error);
  }
}

TEST(GridFileTest, LongTokensAreShortenedInMessages) {
  // Of the 100 characters the message keeps the first 24 and adds "...".
  const std::string token(100, 'z');
  const GridRead read = ParseGrid(StartingWith(token), "g.txt");
  EXPECT_EQ(read.error, "g.txt:1: column 1: not a number: '" + std::string(24, 'z') + "...'");
}

TEST(GridFileTest, MissingFileAndDirectoryAreReported) {
  EXPECT_EQ(ReadGridFile("/nonexistent/grid.txt").error,
            "/nonexistent/grid.txt: cannot open: no such file");
  EXPECT_EQ(ReadGridFile("/").error, "/: is a directory");
}

#ifndef _WIN32
// A FIFO without a writer would block the open for ever.
TEST(GridFileTest, OnlyRegularFilesAreRead) {
  const std::string fifo = ::testing::TempDir() + "grid-fifo.txt";
  ::unlink(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ReadGridFile(fifo).error, fifo + ": not a regular file");
  ::unlink(fifo.c_str());
  EXPECT_EQ(ReadGridFile("/dev/null").error, "/dev/null: not a regular file");
}
#endif

}  // namespace
}  // namespace marlovex::cli
