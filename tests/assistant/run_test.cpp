// The auto-run and the keys against a game that changes under them: a new
// round, a reshuffle (both also in the middle of a burst), the player's own
// moves, a selected tile, a slow game, one that ignores clicks, one that is
// covered. Whatever happens no click lands on an empty cell, the two clicks
// of a pair hit one kind, no handler runs inside another, and the status
// line ends saying what the game shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "assistant/commands.h"
#include "assistant/text.h"
#include "solver/planner.h"
#include "support/assistant_fixture.h"
#include "support/run_fixture.h"
#include "support/stuck_board.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::AssistantTest;
using testing::BoardFromText;
using testing::FakeGame;
using testing::kF1;
using testing::kF2;
using testing::kHome;

class RunTest : public testing::RunFixture {
 protected:
  // F2, then firings until the run stops.
  void AutoRun() {
    OnHotkey(state, platform, kF2);
    FireUntilStopped();
    EXPECT_FALSE(timer.Running()) << "the run never stopped";
    Flush();
  }

  // No handler ran inside another, and the run is over.
  void ExpectFlatAndStopped() {
    EXPECT_EQ(state.deepest_handlers, 1);
    EXPECT_FALSE(RunInProgress(state));
  }

  // The tiles the plan leaves of `board`.
  static int PlanLeaves(const Board& board) {
    return board.TileCount() - 2 * static_cast<int>(PlanFullClear(board).pairs.size());
  }
};

TEST_F(RunTest, F2AloneClearsTheNextRoundDealtInTheSameWindow) {
  Read(FullBoard());
  AutoRun();
  ASSERT_EQ(Game().Tiles().TileCount(), 0);
  Game().Deal(testing::StuckButClearableBoard());
  const std::size_t from = Game().presses.size();
  AutoRun();
  ExpectCleanClicks(from);
  EXPECT_EQ(Game().Tiles().TileCount(), 0);
  EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
  ExpectFlatAndStopped();
}

TEST_F(RunTest, F1ReadsTheNextRoundAndRemovesItsFirstPair) {
  Read(FullBoard());
  AutoRun();
  Game().Deal(testing::StuckButClearableBoard());
  const std::size_t from = Game().presses.size();
  PressF1();
  ExpectCleanClicks(from);
  EXPECT_EQ(Game().presses.size() - from, 2u);
  EXPECT_EQ(Game().Tiles().TileCount(), 206);
  EXPECT_EQ(Status(), u"棋盘已变化，已重新读取；已消除 1 对，剩 206 块");
}

// The game deals a new round or reshuffles while it is still handling the
// first burst: the clicks it had not handled yet land on the new board, and
// their last ones may leave a tile selected. The run waits for the game to
// settle, reads it, counts the new round's pairs from its start, and clears
// it.
TEST_F(RunTest, AChangeInTheMiddleOfABurstIsReadOnceTheGameSettles) {
  struct Case {
    const char* name;
    std::size_t at_press;
    bool new_round;
  };
  for (const Case c :
       {Case{"new round at press 60", 60, true}, Case{"reshuffle at press 102", 102, false},
        Case{"reshuffle at press 175", 175, false}}) {
    SCOPED_TRACE(c.name);
    poster.messages.clear();
    state = AssistantState{};
    state.hotkeys = HotkeyIds{kF1, kF2, kHome, testing::kF3};
    Read(FullBoard());
    Game().presses_per_picture = 40;  // a burst takes the game several frames
    Game().after_press = [&](std::size_t pressed) {
      if (pressed != c.at_press) return;
      Game().Deal(c.new_round ? testing::StuckButClearableBoard() : Reshuffled(Game().Tiles(), 7));
    };
    OnHotkey(state, platform, kF2);
    FireUntilStopped();
    Flush();
    EXPECT_EQ(Game().Tiles().TileCount(), 0);
    EXPECT_EQ(state.model.board().TileCount(), 0);
    EXPECT_NE(Status().find(u"棋盘已清空"), std::u16string::npos);
    if (c.new_round) {
      EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
    }
    ExpectFlatAndStopped();
  }
}

TEST_F(RunTest, ASlowGameGetsOneBurstAtATime) {
  Read(FullBoard());
  Game().presses_per_picture = 10;
  OnHotkey(state, platform, kF2);
  Fire();
  ASSERT_EQ(PairsClicked(), 88);
  // Until the game shows every pair of the burst gone, nothing more goes.
  for (;;) {
    Fire();
    if (Game().presses.size() == 176) break;
    ASSERT_EQ(PairsClicked(), 88) << "after " << Game().presses.size() << " presses";
  }
  FireUntilStopped();
  EXPECT_EQ(PairsClicked(), 104);
  EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
  ExpectFlatAndStopped();
}

TEST_F(RunTest, AReshuffleBetweenTicksIsReadAndPlayed) {
  Read(FullBoard());
  OnHotkey(state, platform, kF2);
  Fire();  // 88 pairs
  Flush();
  const Board reshuffled = Reshuffled(Game().Tiles(), 7);
  Game().Deal(reshuffled);
  FireUntilStopped();
  ExpectCleanClicks();
  EXPECT_EQ(Game().Tiles().TileCount(), PlanLeaves(reshuffled));
  const int tiles = Game().Tiles().TileCount();
  EXPECT_NE(Status().find(tiles == 0 ? u"棋盘已清空" : u"剩 " + DecimalText(tiles) + u" 块"),
            std::u16string::npos);
  ExpectFlatAndStopped();
}

// The count is of the pairs the game was seen to remove, not of the clicks:
// the player's own pairs are not the run's.
TEST_F(RunTest, PairsThePlayerTookByHandAreNeitherClickedNorCounted) {
  Read(FullBoard());
  for (int i = 0; i < 4; ++i) {
    const std::optional<RemovedPair> pair = FindFirstPair(Game().Tiles());
    ASSERT_TRUE(pair);
    Game().Press(pair->first);
    Game().Press(pair->second);
  }
  const std::size_t from = Game().presses.size();
  PressF1();
  ExpectCleanClicks(from);
  EXPECT_EQ(Game().Tiles().TileCount(), 198);
  EXPECT_EQ(Status(), u"棋盘已变化，已重新读取；已消除 1 对，剩 198 块");
  AutoRun();
  ExpectCleanClicks(from);
  EXPECT_EQ(Game().Tiles().TileCount(), 0);
  EXPECT_EQ(Status(), u"已消除 99 对，棋盘已清空");
}

TEST_F(RunTest, ATileSelectedAtHomeDoesNotSpoilTheGame) {
  for (const bool framed : {false, true}) {
    SCOPED_TRACE(framed ? "framed on its own pixels" : "framed around it");
    poster.messages.clear();
    snapshots.live = FakeGame(FullBoard());
    Game().frame_selection = framed;
    // The player selected a partner of the first tile the assistant will
    // click, so the game pairs it with the wrong click.
    const Board dealt = Game().Tiles();
    const std::optional<RemovedPair> first = FindFirstPair(dealt);
    ASSERT_TRUE(first);
    for (CellIndex k = IndexOf(first->second) + 1; k <= kCellCount; ++k) {
      if (dealt.at(k).type == dealt.type(first->first)) {
        Game().Press(PosOf(k));
        break;
      }
    }
    ASSERT_TRUE(Game().HasSelection());
    const std::size_t from = Game().presses.size();
    OnHotkey(state, platform, kHome);
    AutoRun();
    ExpectCleanClicks(from);
    EXPECT_EQ(Game().Tiles().TileCount(), 0);
    // The count is the game's: the pair the selection took is one of them.
    EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
    ExpectFlatAndStopped();
  }
}

// A game that takes no click is tried again, one pair at a time, and given
// up on only when no pair has gone for kNoResponseLimitMs.
TEST_F(RunTest, AGameThatIgnoresClicksIsTriedOnePairAtATimeThenGivenUp) {
  Read(FullBoard());
  Game().responds = false;
  const std::int64_t started = clock.now_ms;
  AutoRun();
  EXPECT_GE(clock.now_ms - started, kNoResponseLimitMs);
  const int probes = PairsClicked() - 88;
  EXPECT_GE(probes, 2);
  EXPECT_LE(probes, static_cast<int>(kNoResponseLimitMs / kBurstWaitLimitMs));
  EXPECT_EQ(Status(), u"游戏没有响应，已停止，剩 208 块");
  EXPECT_EQ(state.model.board().TileCount(), 208);
  ExpectFlatAndStopped();
}

// A game that pauses for a while (between rounds, an animation of its own)
// is waited for, and the run goes on when the game does, saying meanwhile
// that it waits.
TEST_F(RunTest, AGamePausingForAWhileIsWaitedForAndCleared) {
  Read(FullBoard());
  Game().responds = false;
  OnHotkey(state, platform, kF2);
  const std::int64_t resume_at = clock.now_ms + kNoResponseLimitMs / 2;
  bool waited_said = false;
  while (timer.Running()) {
    if (clock.now_ms >= resume_at) Game().responds = true;
    Fire();
    waited_said = waited_said || Status() == u"游戏暂未响应，稍后重试…";
  }
  EXPECT_TRUE(waited_said);
  ExpectCleanClicks();
  EXPECT_EQ(Game().Tiles().TileCount(), 0);
  EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
}

TEST_F(RunTest, ABoardThatStaysDoubtfulIsNotClickedAndTheRunSaysWhy) {
  Read(FullBoard());
  OnHotkey(state, platform, kF1);
  Flush();
  // Something covers the game, or it shows another screen.
  Game().Deal(BoardFromText({"AB", "A", "CD"}));
  const std::size_t clicked = poster.messages.size();
  AutoRun();
  EXPECT_EQ(poster.messages.size(), clicked);
  EXPECT_EQ(Status(), u"棋盘已变化，重新读取 5 块；有方块不成对，游戏可能被遮挡或有方块被选中");
  OnHotkey(state, platform, kF1);
  FireUntilStopped();
  EXPECT_EQ(poster.messages.size(), clicked);
  ExpectFlatAndStopped();
}

// Ten thousand firings while every look is doubtful: each handler returns,
// the stack never holds two, and the run gives up after its bounded tries.
TEST_F(RunTest, FiringsDuringEveryWaitNeverNest) {
  Read(FullBoard());
  Game().Deal(BoardFromText({"AB", "A", "CD"}));
  OnHotkey(state, platform, kF2);
  for (int i = 0; i < 10000; ++i) OnRunTimer(state, platform);  // the clock stands still
  EXPECT_EQ(state.deepest_handlers, 1);
  EXPECT_EQ(state.handler_depth, 0);
  clock.step_ms = 5;
  FireUntilStopped();
  ExpectFlatAndStopped();
  EXPECT_TRUE(poster.messages.empty());
}

TEST_F(RunTest, TheGameClosedDuringTheRunStopsIt) {
  Read(FullBoard());
  OnHotkey(state, platform, kF2);
  Fire();
  snapshots.live.reset();
  locator.windows.clear();
  const std::size_t clicked = poster.messages.size();
  FireUntilStopped();
  EXPECT_EQ(poster.messages.size(), clicked);
  EXPECT_EQ(Status(), u"未找到游戏窗口");
  ExpectFlatAndStopped();
}

// A key pressed while the run waits takes over: the run does not report on
// a board that is no longer its own.
TEST_F(RunTest, AKeyDuringAWaitTakesOver) {
  Read(BoardFromText({"AA"}));
  OnHotkey(state, platform, kF2);
  Fire();  // the pair, then the pause
  ASSERT_TRUE(RunInProgress(state));
  Flush();
  Game().Deal(BoardFromText({"BB", "CC"}));
  OnHotkey(state, platform, kHome);
  EXPECT_FALSE(RunInProgress(state));
  EXPECT_EQ(Status(), u"已读取 4 块，2 种");
  FireUntilStopped();
  EXPECT_EQ(Status(), u"已读取 4 块，2 种");
  EXPECT_EQ(PairsClicked(), 1);
}

}  // namespace
}  // namespace marlovex
