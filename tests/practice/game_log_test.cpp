// The log and status files are read by scripts that split lines at spaces;
// these tests hold the words where those scripts look for them.
#include "game_log.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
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

// Lines 2 to 12 of a deal: the board, one row a line, as scripts cut it out
// of the log with the first word dropped.
void ExpectBoardLines(const std::vector<std::string>& lines, const Kinds& kinds) {
  ASSERT_EQ(lines.size(), 1u + kRows);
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

TEST(PracticeLogTest, StartLinesCarryTheBoardAsAGrid) {
  const Kinds kinds = MakeLayout(3, LayoutKind::kSparse);
  const std::vector<std::string> lines = Lines(StartLines(3, LayoutKind::kSparse, kinds, 99));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Words(lines[0]), (std::vector<std::string>{"start", "99", "seed", "3", "layout",
                                                       "sparse", "tiles", "72"}));
  ExpectBoardLines(lines, kinds);
}

// One line says what the game draws besides its tiles; the words stand where
// a script looks for them, whatever is on or off.
TEST(PracticeLogTest, EffectsLineNamesEachEffect) {
  struct Case {
    SelectionStyle frame;
    EffectSettings effects;
    const char* line;
  };
  const Case cases[] = {
      {SelectionStyle::kOutside, {}, "effects frame outside link-line-ms 0 fade-ms 0 fade faded\n"},
      {SelectionStyle::kInside,
       {600, 300, FadeStyle::kFlash},
       "effects frame inside link-line-ms 600 fade-ms 300 fade flash\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(EffectsLine(c.frame, c.effects), c.line);
  EXPECT_EQ(EffectsLine(SelectionStyle::kTwoColour, {}),
            "effects frame two-colour link-line-ms 0 fade-ms 0 fade faded\n");
}

// The game's own doings each have a line of their own; an ignored press
// reads as a press line does after its first word, so one reader splits
// both, and the presses a script pairs up never include it.
TEST(PracticeLogTest, InterruptionLines) {
  const std::pair<std::string, const char*> cases[] = {
      {InterruptionsLine({}), "interruptions hint-after-ms 0 freeze-ms 2000 hide-ms 2000\n"},
      {InterruptionsLine({250, 3000, 1}),
       "interruptions hint-after-ms 250 freeze-ms 3000 hide-ms 1\n"},
      {HintLine({{3, 2}, {19, 11}}, 77), "hint 3,2 19,11 at 77\n"},
      {IgnoredPressLine(Cell{17, 1}, 5, 900), "ignored 17,1 kind 5 at 900 frozen\n"},
      {IgnoredPressLine(std::nullopt, 0, 901), "ignored none at 901 frozen\n"},
      {SpellStartLine("freeze", 3000, 800), "freeze ms 3000 at 800\n"},
      {SpellOverLine("hide-faces", 4000), "hide-faces over at 4000\n"},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(line, expected);
}

// Every deal ends with the same 11 layout lines, so the last 11 in the log
// are always the board in force.
TEST(PracticeLogTest, RoundAndShuffleLinesCarryTheNewBoard) {
  GameBoard partly(MakeLayout(4, LayoutKind::kFull));
  partly.Set({1, 1}, kBlank);
  partly.Set({19, 11}, kBlank);
  const Kinds stuck = MakeLayout(12, LayoutKind::kStuck);
  struct Case {
    std::string text;
    Kinds kinds;
    std::vector<std::string> first;
  };
  const Case cases[] = {
      {RoundLines(12, LayoutKind::kStuck, stuck, 1718000000500),
       stuck,
       {"round", "seed", "12", "layout", "stuck", "at", "1718000000500", "tiles", "208"}},
      {ShuffleLines(18446744073709551615u, partly.kinds(), 1718000000600),
       partly.kinds(),
       {"shuffle", "seed", "18446744073709551615", "at", "1718000000600", "tiles", "206"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first[0]);
    const std::vector<std::string> lines = Lines(c.text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Words(lines[0]), c.first);
    ExpectBoardLines(lines, c.kinds);
  }
}

TEST(PracticeLogTest, PressLineNamesWhatWasHit) {
  EXPECT_EQ(PressLine(Cell{19, 11}, 26, 1718000000450), "press 19,11 kind 26 at 1718000000450\n");
  EXPECT_EQ(PressLine(Cell{1, 2}, kBlank, 7), "press 1,2 kind 0 at 7\n");
  EXPECT_EQ(PressLine(std::nullopt, kBlank, 8), "press none at 8\n");
}

TEST(PracticeLogTest, StatusHasOneLinePerKey) {
  GameStatus status;
  status.tiles = 206;
  status.pairs_removed = 1;
  status.mouse = MouseCounts{5, 4, 3};
  status.selected = Cell{3, 4};
  status.rounds = 2;
  status.shuffles = 6;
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
                                                        {"rounds", "2"},
                                                        {"shuffles", "6"},
                                                        {"time", "77"}}));
  status.selected.reset();
  EXPECT_NE(StatusText(status).find("selected none\n"), std::string::npos);
}

}  // namespace
}  // namespace marlovex::practice
