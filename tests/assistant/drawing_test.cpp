// The auto-run and F1 against a game that draws its removals for a while
// (the link's path as a line, the tiles fading out) and frames the tile it
// holds selected. The look waits for the drawing to end instead of taking
// it for a new board, so the run clears every board a blind run clears,
// clicks no empty cell, never pairs two kinds, and says what the game shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "assistant/commands.h"
#include "assistant/log_events.h"
#include "solver/planner.h"
#include "support/assistant_fixture.h"
#include "support/run_fixture.h"
#include "support/stuck_board.h"

namespace marlovex {
namespace {

using testing::AssistantTest;
using testing::FakeGame;
using testing::kF1;
using testing::kF2;
using testing::kHome;

class DrawingTest : public testing::RunFixture {
 protected:
  // A fresh assistant and a game that shows `board` and draws each removal
  // for `effect_ms`, Home read.
  void Start(const Board& board, std::int64_t effect_ms, bool line, bool fade, bool framed) {
    poster.messages.clear();
    state = AssistantState{};
    state.hotkeys = HotkeyIds{kF1, kF2, kHome, testing::kF3};
    snapshots.live = FakeGame(board);
    Game().effect_ms = effect_ms;
    Game().line = line;
    Game().fade = fade;
    Game().frame_selection = framed;
    Game().now = [this] { return clock.now_ms; };
    OnHotkey(state, platform, kHome);
  }
};

// The game draws each removal as a line, fading tiles or both, for up to
// 600 ms: F2 clears the board with exactly one click per tile, and the
// status counts the game's pairs.
TEST_F(DrawingTest, F2ClearsAGameThatDrawsItsRemovals) {
  struct Case {
    const char* name;
    std::int64_t effect_ms;
    bool line;
    bool fade;
  };
  for (const Case c : {Case{"a line for 150 ms", 150, true, false},
                       Case{"a line and fading tiles for 300 ms", 300, true, true},
                       Case{"a line and fading tiles for 600 ms", 600, true, true},
                       Case{"fading tiles for 400 ms, no line", 400, false, true}}) {
    SCOPED_TRACE(c.name);
    Start(FullBoard(), c.effect_ms, c.line, c.fade, false);
    Game().presses_per_picture = 40;
    const std::int64_t started = clock.now_ms;
    OnHotkey(state, platform, kF2);
    FireUntilStopped();
    // Two bursts, each waited for while drawn, and the end's settling.
    const std::int64_t took = clock.now_ms - started;
    EXPECT_GE(took, c.effect_ms);
    EXPECT_LE(took, 2 * c.effect_ms + 1000);
    ExpectCleanClicks(0);
    EXPECT_EQ(Game().presses.size(), 208u) << "a removed tile clicked again";
    EXPECT_EQ(Game().Tiles().TileCount(), 0);
    EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
    EXPECT_EQ(state.deepest_handlers, 1);
    EXPECT_FALSE(RunInProgress(state));
  }
}

// The game changes its board while it is still drawing the burst, and the
// rest of the burst's clicks land on the new board, perhaps leaving one of
// its tiles selected and framed: the run reads the new board once the
// drawing is over, places the framed tile in its kind, and clears it.
TEST_F(DrawingTest, AChangeMidBurstWhileDrawingIsReadAndCleared) {
  struct Case {
    const char* name;
    std::size_t at_press;
    bool new_round;
    std::int64_t effect_ms;
  };
  for (const Case c : {Case{"new round at press 60, drawn 300 ms", 60, true, 300},
                       Case{"new round at press 8, framed only", 8, true, 0},
                       Case{"reshuffle at press 190, framed only", 190, false, 0},
                       Case{"reshuffle at press 101, drawn 300 ms", 101, false, 300}}) {
    SCOPED_TRACE(c.name);
    Start(FullBoard(), c.effect_ms, true, true, true);
    Game().presses_per_picture = 40;
    Game().after_press = [&](std::size_t pressed) {
      if (pressed != c.at_press) return;
      Game().Deal(c.new_round ? testing::StuckButClearableBoard() : Reshuffled(Game().Tiles(), 7));
    };
    OnHotkey(state, platform, kF2);
    FireUntilStopped();
    Flush();
    EXPECT_EQ(Game().Tiles().TileCount(), 0);
    EXPECT_EQ(state.model.board().TileCount(), 0);
    EXPECT_NE(Status().find(u"棋盘已清空"), std::u16string::npos) << "status: " << Status().size();
    for (const auto& press : Game().presses) EXPECT_NE(press.type, kBlank);
    EXPECT_FALSE(RunInProgress(state));
  }
}

// F1 pressed while the game still draws the last removal waits for it,
// then removes the next pair; presses that come during the wait each
// remove one more.
TEST_F(DrawingTest, F1WaitsForTheLastRemovalToBeDrawn) {
  Start(FullBoard(), 300, true, true, false);
  OnHotkey(state, platform, kF1);
  ASSERT_EQ(Game().presses.size(), 0u);  // posted, not yet played
  Game().Picture(poster.messages);       // the game removes the pair and draws it
  ASSERT_EQ(Game().presses.size(), 2u);
  OnHotkey(state, platform, kF1);
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(PairsClicked(), 1) << "clicked while the game was drawing";
  EXPECT_TRUE(RunInProgress(state));
  FireUntilStopped();
  ExpectCleanClicks(0);
  EXPECT_EQ(PairsClicked(), 3);
  EXPECT_EQ(Game().Tiles().TileCount(), 202);
  // Every pair of the presses, the first included, seen gone.
  EXPECT_EQ(Status(), u"已消除 3 对，剩 202 块");
}

// Drawing that never ends (something the game keeps showing over an empty
// cell, a tile faded for good) is waited for within its bound, then played
// around, as a blind run would play: the faces it cannot place are never
// clicked. This game is a still picture, so it takes none of the clicks,
// and the run says so.
TEST_F(DrawingTest, DrawingThatNeverEndsIsWaitedForThenPlayedAround) {
  Start(FullBoard(), 0, false, false, false);
  // A picture of no tile over the board's empty cell, for good.
  Board shown = FullBoard();
  CellPos empty{};
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (shown.at(k).type == kBlank) empty = PosOf(k);
  }
  Image picture = tools::DrawBoard(shown);
  tools::FadeCell(picture, {1, 1});
  tools::DrawLinkLine(picture, {empty, empty});
  snapshots.live.reset();
  snapshots.picture = std::move(picture).Serialize();
  OnHotkey(state, platform, kF2);
  FireUntilStopped();
  EXPECT_GT(PairsClicked(), 0);
  for (const auto& message : poster.messages) {
    const std::optional<CellPos> cell = testing::CellClickedAt(message.lparam);
    ASSERT_TRUE(cell);
    const bool unplaced = *cell == CellPos{1, 1} || *cell == empty;
    EXPECT_FALSE(unplaced) << cell->col << "," << cell->row;
  }
  EXPECT_FALSE(RunInProgress(state));
  EXPECT_NE(Status().find(u"游戏没有响应"), std::u16string::npos) << StatusCode(state.status.kind);
}

// A new round dealt early in a slow burst is seen within a fraction of the
// burst's wait, even when the cells of the burst's last pair show what the
// model expects there.
TEST_F(DrawingTest, ANewRoundMidBurstIsSeenWithoutWaitingTheBurstOut) {
  const Board dealt = FullBoard();
  const std::vector<RemovedPair> plan = PlanFullClear(dealt).pairs;
  ASSERT_GE(plan.size(), 88u);
  const RemovedPair last = plan[87];
  // The new round: the tiles moved about, but for the last pair's two cells.
  Board next = Reshuffled(dealt, 11);
  for (const CellPos cell : {last.first, last.second}) {
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      const CellPos other = PosOf(k);
      if (other == last.first || other == last.second) continue;
      if (next.type(other) == dealt.type(cell)) {
        next.SetType(other, next.type(cell));
        next.SetType(cell, dealt.type(cell));
        break;
      }
    }
  }
  Start(dealt, 0, false, false, false);
  Game().presses_per_picture = 4;
  std::int64_t dealt_at = -1;
  Game().after_press = [&](std::size_t pressed) {
    if (pressed != 8) return;
    Game().Deal(next);
    dealt_at = clock.now_ms;
  };
  OnHotkey(state, platform, kF2);
  Fire();
  ASSERT_EQ(PairsClicked(), 88);
  while (timer.Running() && PairsClicked() == 88 && clock.now_ms < 10000) Fire();
  ASSERT_GE(dealt_at, 0);
  EXPECT_GT(PairsClicked(), 88);
  EXPECT_LT(clock.now_ms - dealt_at, kBurstWaitLimitMs / 2);
}

// The game's last pair gone before the run looks (the player took it, or
// a burst's drawing hid it from the look): the board read again is empty,
// and that is a cleared game, not a doubtful read.
TEST_F(DrawingTest, AnEmptyBoardReadAgainIsCleared) {
  Board one_pair;
  one_pair.SetType({1, 1}, 1);
  one_pair.SetType({3, 1}, 1);
  Start(one_pair, 0, false, false, false);
  Game().Press({1, 1});
  Game().Press({3, 1});
  ASSERT_EQ(Game().Tiles().TileCount(), 0);
  OnHotkey(state, platform, kF2);
  FireUntilStopped();
  EXPECT_EQ(PairsClicked(), 0);
  EXPECT_EQ(Status(), u"已消除 0 对，棋盘已清空");
}

}  // namespace
}  // namespace marlovex
