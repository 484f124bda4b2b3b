#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marlovex::practice {
namespace {

TEST(PracticeOptionsTest, AcceptedCommandLines) {
  struct Case {
    std::vector<std::string> args;
    std::uint64_t seed;
    LayoutKind layout;
    std::string log;
    int x;
    int y;
    bool print_layout;
  };
  const Case cases[] = {
      {{}, 1, LayoutKind::kFull, "", 400, 160, false},
      {{"--seed", "42", "--layout", "sparse", "--log", "C:\\t\\game.log"},
       42,
       LayoutKind::kSparse,
       "C:\\t\\game.log",
       400,
       160,
       false},
      {{"--layout", "stuck", "--x", "-20", "--y", "300"},
       1,
       LayoutKind::kStuck,
       "",
       -20,
       300,
       false},
      {{"--seed", "18446744073709551615", "--print-layout"},
       18446744073709551615ull,
       LayoutKind::kFull,
       "",
       400,
       160,
       true},
      {{"--seed", "0", "--seed", "9"}, 9, LayoutKind::kFull, "", 400, 160, false},  // last wins
      {{"--log", "/tmp/练习 log.txt"}, 1, LayoutKind::kFull, "/tmp/练习 log.txt", 400, 160, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& o = std::get<Options>(parsed);
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.layout, c.layout);
    EXPECT_EQ(o.log_path, c.log);
    EXPECT_EQ(o.x, c.x);
    EXPECT_EQ(o.y, c.y);
    EXPECT_EQ(o.print_layout, c.print_layout);
    EXPECT_EQ(o.selection_frame, SelectionFrame::kOutside);
  }
  const ParsedOptions inside = ParseOptions({"--frame", "inside"});
  ASSERT_TRUE(std::holds_alternative<Options>(inside));
  EXPECT_EQ(std::get<Options>(inside).selection_frame, SelectionFrame::kInside);
}

TEST(PracticeOptionsTest, RefusedCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string message_part;
  };
  const Case cases[] = {
      {{"--frame", "over"}, "--frame needs outside or inside, not 'over'"},
      {{"--speed", "3"}, "unknown option '--speed'"},
      {{"seed"}, "unknown option 'seed'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "not '-1'"},
      {{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
      {{"--seed", "12abc"}, "not '12abc'"},
      {{"--seed", ""}, "not ''"},
      {{"--layout", "easy"}, "--layout needs full, sparse, stuck or tricky, not 'easy'"},
      {{"--log"}, "--log needs a value"},
      {{"--log", ""}, "--log needs a file name"},
      {{"--x", "1e3"}, "--x needs a whole number"},
      {{"--y", "30001"}, "not '30001'"},
      {{"--y", "-2147483649"}, "not '-2147483649'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_NE(std::get<std::string>(parsed).find(c.message_part), std::string::npos)
        << std::get<std::string>(parsed);
  }
}

}  // namespace
}  // namespace marlovex::practice
