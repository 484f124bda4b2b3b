// The log and status files are read by scripts that split lines at spaces;
// these tests hold the words where those scripts look for them.
#include "game_log.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "layout.h"

namespace marlovex::practice {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(PracticeLogTest, RemovalLineFields) {
  const std::string line = RemovalLine({17, 1}, {17, 2}, 1718000000456, 206, 12);
  ASSERT_EQ(line.back(), '\n');
  EXPECT_EQ(Words(line), (std::vector<std::string>{"removed", "17,1", "17,2", "at", "1718000000456",
                                                   "tiles", "206", "mouse", "12"}));
}

TEST(PracticeLogTest, StartLinesCarryTheBoardAsAGrid) {
  const Kinds kinds = MakeLayout(3, LayoutKind::kSparse);
  const std::vector<std::string> lines = Lines(StartLines(3, LayoutKind::kSparse, kinds, 99));
  ASSERT_EQ(lines.size(), 1u + kRows);
  EXPECT_EQ(Words(lines[0]), (std::vector<std::string>{"start", "99", "seed", "3", "layout",
                                                       "sparse", "tiles", "72"}));
  for (int row = 1; row <= kRows; ++row) {
    const std::vector<std::string> words = Words(lines[static_cast<std::size_t>(row)]);
    ASSERT_EQ(words.size(), 1u + kColumns);
    EXPECT_EQ(words[0], "layout");
    for (int col = 1; col <= kColumns; ++col) {
      EXPECT_EQ(words[static_cast<std::size_t>(col)],
                std::to_string(kinds[static_cast<std::size_t>(SlotOf({col, row}))]))
          << col << "," << row;
    }
  }
}

TEST(PracticeLogTest, StatusHasOneLinePerKey) {
  GameStatus status;
  status.tiles = 206;
  status.pairs_removed = 1;
  status.mouse = MouseCounts{5, 4, 3};
  status.selected = Cell{3, 4};
  status.time_ms = 77;
  std::map<std::string, std::string> values;
  for (const std::string& line : Lines(StatusText(status))) {
    const std::vector<std::string> words = Words(line);
    ASSERT_EQ(words.size(), 2u) << line;
    EXPECT_TRUE(values.emplace(words[0], words[1]).second) << "repeated key " << words[0];
  }
  EXPECT_EQ(values, (std::map<std::string, std::string>{{"tiles", "206"},
                                                        {"pairs", "1"},
                                                        {"mouse", "12"},
                                                        {"moves", "5"},
                                                        {"downs", "4"},
                                                        {"ups", "3"},
                                                        {"selected", "3,4"},
                                                        {"time", "77"}}));
  status.selected.reset();
  EXPECT_NE(StatusText(status).find("selected none\n"), std::string::npos);
}

}  // namespace
}  // namespace marlovex::practice
