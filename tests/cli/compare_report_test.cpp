#include "cli/compare_report.h"

#include <gtest/gtest.h>

#include <string>

#include "support/text_board.h"
#include "tools/board_picture.h"

namespace marlovex::cli {
namespace {

using testing::BoardFromText;

// Two pairs; the fixed order takes the As along row 1 first.
std::string Dealt() { return tools::BoardSnapshot(BoardFromText({"A..A", "BB"})); }

TEST(CompareReportTest, PlayedPairsStillShownArePendingAndAnyOtherDifferenceIsAChange) {
  std::string error;
  // The first pair played, the game not there yet.
  std::optional<CompareRun> run =
      CompareSnapshots(Dealt(), Dealt(), 1, SolveOrder::kReading, error);
  ASSERT_TRUE(run) << error;
  EXPECT_EQ(FormatCompareText(*run), "1,1 pending\n4,1 pending\nverdict pending\n");
  EXPECT_EQ(run->model_tiles, 2);

  // The game removed it, and the player the other pair by hand.
  run = CompareSnapshots(Dealt(), tools::BoardSnapshot(Board{}), 1, SolveOrder::kReading, error);
  ASSERT_TRUE(run) << error;
  EXPECT_EQ(FormatCompareText(*run), "1,2 changed\n2,2 changed\nverdict changed\n");
  EXPECT_EQ(FormatCompareJson(*run),
            "{\"verdict\": \"changed\", \"pending\": [], \"drawn\": [], "
            "\"changed\": [[1,2], [2,2]], "
            "\"tiles\": 2}\n");
}

TEST(CompareReportTest, MorePairsThanTheBoardHoldsIsAnError) {
  std::string error;
  EXPECT_FALSE(CompareSnapshots(Dealt(), Dealt(), 3, SolveOrder::kPlanned, error));
  EXPECT_EQ(error, "--played 3: the board read has only 2 pairs to play");
}

}  // namespace
}  // namespace marlovex::cli
