#include "solver/eliminate.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;
using testing::FakeEventPump;
using testing::FakeTimer;
using testing::PostedMessage;
using testing::RecordingPoster;

constexpr WindowHandle kGame = 0x5150;

class EliminateTest : public ::testing::Test {
 protected:
  std::optional<RemovedPair> Step(Board& board, SpeedSetting speed = kSpeedInitial) {
    return EliminateOnePair(board, kGame, speed, StepTargets{poster, timer, events});
  }

  RecordingPoster poster;
  FakeTimer timer;
  FakeEventPump events;
};

TEST_F(EliminateTest, PartnersComeAfterTheCellInIndexOrder) {
  const Board board = BoardFromText({"C...C", ".CC", "", "A.C"});
  const std::vector<CellPos> expected = {{5, 1}, {2, 2}, {3, 2}, {3, 4}};
  EXPECT_EQ(CollectPartners(board, IndexOf({1, 1}), 3), expected);
  EXPECT_EQ(CollectPartners(board, IndexOf({3, 2}), 3), (std::vector<CellPos>{{3, 4}}));
  EXPECT_TRUE(CollectPartners(board, IndexOf({3, 4}), 3).empty());
}

TEST_F(EliminateTest, RemovesTheEarliestCellWithItsEarliestLinkablePartner) {
  Board board = BoardFromText({"C...C", ".CC"});
  EXPECT_EQ(Step(board), (RemovedPair{{1, 1}, {5, 1}}));
  EXPECT_EQ(Step(board), (RemovedPair{{2, 2}, {3, 2}}));
  EXPECT_EQ(board.TileCount(), 0);
}

TEST_F(EliminateTest, SkipsAPartnerThatDoesNotLinkAndTakesTheNextInOrder) {
  // (5,1) is the first partner of (1,1) but cannot be reached; (2,2) is the
  // next and links through (1,2); (3,2) is never considered for (1,1).
  Board board = BoardFromText({"C#..C", ".CC", "#####"});
  EXPECT_EQ(Step(board), (RemovedPair{{1, 1}, {2, 2}}));
  EXPECT_EQ(board.type({5, 1}), 3);
  EXPECT_EQ(board.type({3, 2}), 3);
}

TEST_F(EliminateTest, RemovesALaterPairWhenTheFirstTileHasNoLinkablePartner) {
  Board board = BoardFromText({"AB", "C", "", "D.D", "....A"});
  EXPECT_EQ(Step(board), (RemovedPair{{1, 4}, {3, 4}}));
  EXPECT_EQ(board.type({1, 1}), 1);
  EXPECT_EQ(board.type({5, 5}), 1);
  EXPECT_TRUE(timer.settings.empty());
  EXPECT_TRUE(events.pauses.empty());
}

TEST_F(EliminateTest, ClicksBothTilesEarlierFirstAndKeepsTheirImages) {
  Board board = BoardFromText({"AA"});
  board.at(CellPos{1, 1}).image = "first";
  board.at(CellPos{2, 1}).image = "second";
  ASSERT_TRUE(Step(board));

  const std::int64_t at_1_1 = 0x00C5001D;        // (29, 197)
  const std::int64_t at_2_1 = 60 + 197 * 65536;  // (60, 197)
  const std::vector<PostedMessage> expected = {
      {kGame, 0x0200, 2, at_1_1}, {kGame, 0x0201, 1, at_1_1}, {kGame, 0x0202, 0, at_1_1},
      {kGame, 0x0200, 2, at_2_1}, {kGame, 0x0201, 1, at_2_1}, {kGame, 0x0202, 0, at_2_1},
  };
  EXPECT_EQ(poster.messages, expected);
  EXPECT_TRUE(board.IsBlank({1, 1}));
  EXPECT_TRUE(board.IsBlank({2, 1}));
  EXPECT_EQ(board.at(CellPos{1, 1}).image, "first");
  EXPECT_EQ(board.at(CellPos{2, 1}).image, "second");
}

TEST_F(EliminateTest, EmptyBoardStopsTheTimerAndPausesForTheSpeedSetting) {
  Board board;
  timer.SetPeriod(1);
  timer.settings.clear();
  EXPECT_FALSE(Step(board, 25));
  EXPECT_EQ(timer.settings, std::vector<std::int32_t>{0});
  EXPECT_EQ(events.pauses, std::vector<std::int32_t>{25});
  EXPECT_TRUE(poster.messages.empty());
}

TEST_F(EliminateTest, BoardWithTilesButNoLinkablePairIsLeftAsItWas) {
  // Each pair's corners are the other pair's tiles: a deadlock.
  Board board = BoardFromText({"AB", "BA"});
  EXPECT_FALSE(Step(board));
  EXPECT_EQ(board.TileCount(), 4);
  EXPECT_EQ(timer.period, 0);
  EXPECT_EQ(events.pauses, std::vector<std::int32_t>{kSpeedInitial});
  EXPECT_TRUE(poster.messages.empty());
}

TEST_F(EliminateTest, ABoardRewrittenDuringThePauseIsNotTouchedAfterIt) {
  // Handlers run nested in the pause may capture a new board; the step must
  // return without acting on it.
  Board board;
  events.during_pause = [&] { board = BoardFromText({"AA"}); };
  EXPECT_FALSE(Step(board));
  EXPECT_EQ(board.TileCount(), 2);
  EXPECT_TRUE(poster.messages.empty());
}

}  // namespace
}  // namespace marlovex
