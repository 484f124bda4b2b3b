#include "cli/solve_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/text_board.h"

namespace marlovex::cli {
namespace {

using testing::BoardFromText;

TEST(SolveReportTest, RunsToTheEndAndReportsPairsClicksAndTheFinalBoard) {
  // A and B clear; the two C's are walled apart and stay.
  const SolveRun run = SolveToEnd(BoardFromText({"AA.BB", "", "C#", "#C"}));
  ASSERT_EQ(run.pairs.size(), 2u);
  EXPECT_EQ(run.pairs[0], (RemovedPair{{1, 1}, {2, 1}}));
  EXPECT_EQ(run.pairs[1], (RemovedPair{{4, 1}, {5, 1}}));
  const std::vector<PixelPoint> clicks = {{29, 197}, {60, 197}, {122, 197}, {153, 197}};
  EXPECT_EQ(run.clicks, clicks);
  EXPECT_EQ(run.final_board.TileCount(), 4);

  EXPECT_EQ(FormatSolveText(run), "1,1 2,1\n4,1 5,1\nremaining 4\n");

  const std::string json = FormatSolveJson(run);
  EXPECT_EQ(json.rfind("{\"pairs\": [[1,1,2,1], [4,1,5,1]], "
                       "\"clicks\": [[29,197,60,197], [122,197,153,197]], "
                       "\"remaining\": 4, \"types\": [[0, 0, 0,",
                       0),
            0u)
      << json;
  EXPECT_NE(json.find("[3, 99, 0,"), std::string::npos);
  EXPECT_NE(json.find("[99, 3, 0,"), std::string::npos);
  EXPECT_EQ(json.back(), '\n');
}

// Each path is the one the pair linked by when it was removed: the A's
// go round the B's between them, which a board read later would not show.
TEST(SolveReportTest, PathsAreTakenOnTheBoardAsEachPairWasRemoved) {
  const SolveRun run = SolveToEnd(BoardFromText({"ABBA", "", "C.C"}));
  ASSERT_EQ(run.pairs.size(), 3u);
  const std::vector<std::vector<CellPos>> paths = {
      {{1, 1}, {1, 2}, {4, 2}, {4, 1}}, {{2, 1}, {3, 1}}, {{1, 3}, {3, 3}}};
  EXPECT_EQ(run.paths, paths);
  const std::string json = FormatSolveJson(run);
  EXPECT_NE(json.find(", \"paths\": [[[1,1],[1,2],[4,2],[4,1]], [[2,1],[3,1]], [[1,3],[3,3]]], "),
            std::string::npos)
      << json;
}

TEST(SolveReportTest, EmptyBoardHasNoPairs) {
  const SolveRun run = SolveToEnd(Board{});
  EXPECT_TRUE(run.pairs.empty());
  EXPECT_EQ(FormatSolveText(run), "remaining 0\n");
  const std::string json = FormatSolveJson(run);
  EXPECT_EQ(json.rfind("{\"pairs\": [], \"clicks\": [], \"remaining\": 0", 0), 0u);
  EXPECT_NE(json.find(", \"paths\": [], \"proved_dead\": false}\n"), std::string::npos) << json;
}

// The key is there whatever the board, and true only where the plan's
// search proved that no order clears: not where the plan clears, not where
// the fixed order alone ran (it searches nothing), not where tiles are left
// that a clear takes off.
TEST(SolveReportTest, ProvedDeadOnlyWhereTheSearchProvedIt) {
  const struct {
    const char* name;
    Board board;
    SolveOrder order;
    bool proved_dead;
    int remaining;
  } cases[] = {
      // Each pair's corners are the other pair's tiles, in the grid's corner;
      // the C's beside them still go.
      {"deadlock, planned", BoardFromText({"AB..CC", "BA"}), SolveOrder::kPlanned, true, 4},
      {"deadlock, fixed order", BoardFromText({"AB..CC", "BA"}), SolveOrder::kReading, false, 4},
      {"odd count", BoardFromText({"A.A.A"}), SolveOrder::kPlanned, true, 1},
      {"clears", BoardFromText({"ABBA", "", "C.C"}), SolveOrder::kPlanned, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SolveRun run = SolveToEnd(c.board, c.order);
    EXPECT_EQ(run.proved_dead, c.proved_dead);
    EXPECT_EQ(run.final_board.TileCount(), c.remaining);
    const std::string json = FormatSolveJson(run);
    const std::string tail =
        c.proved_dead ? ", \"proved_dead\": true}\n" : ", \"proved_dead\": false}\n";
    EXPECT_EQ(json.substr(json.size() - std::min(json.size(), tail.size())), tail) << json;
  }
}

}  // namespace
}  // namespace marlovex::cli
