#include "assistant/commands.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "assistant/live_board.h"
#include "assistant/placement.h"
#include "board/geometry.h"
#include "solver/link.h"
#include "solver/planner.h"
#include "support/assistant_fixture.h"
#include "support/stuck_board.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::AssistantTest;
using testing::BoardFromText;
using testing::FakeGame;
using testing::GameWindow;
using testing::kF1;
using testing::kF2;
using testing::kF3;
using testing::kGame;
using testing::kHome;

TEST_F(AssistantTest, EveryKeyLocatesTheGameWindowFirst) {
  snapshots.picture = tools::BoardSnapshot(FullBoard());
  for (const std::int32_t id : {kF1, kF2, kHome, kF3}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(OnHotkey(state, platform, id), 0);
    EXPECT_EQ(locator.fragments.back(), u"连连看角色");
  }
  EXPECT_EQ(locator.fragments.size(), 4u);
  // Home captured the window it had just located, and F3 looked at it
  // before showing its pair.
  EXPECT_EQ(snapshots.windows, (std::vector<WindowHandle>{kGame, kGame}));
  EXPECT_EQ(state.binding.window, kGame);
}

TEST_F(AssistantTest, F2StartsTheAutoRunWithoutRemovingAnything) {
  Read(FullBoard());
  OnHotkey(state, platform, kF2);
  EXPECT_EQ(timer.starts, std::vector<std::int32_t>{1});
  EXPECT_TRUE(RunInProgress(state));
  EXPECT_TRUE(poster.messages.empty());
  EXPECT_TRUE(snapshots.windows.empty());
  EXPECT_EQ(Status(), u"正在消除…");
}

TEST_F(AssistantTest, F1StopsTheAutoRunThenLooksAndRemovesOnePair) {
  Read(FullBoard());
  OnHotkey(state, platform, kF2);
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(snapshots.windows, std::vector<WindowHandle>{kGame});
  EXPECT_EQ(PairsClicked(), 1);
  EXPECT_EQ(poster.messages.front().window, kGame);
  EXPECT_EQ(state.model.board().TileCount(), 206);
  // The pair is in flight until a look sees the game take it: only then
  // does the status name it.
  EXPECT_TRUE(RunInProgress(state));
  EXPECT_EQ(Status(), u"正在消除…");
  FireUntilStopped();
  EXPECT_FALSE(timer.Running());
  EXPECT_EQ(PairsClicked(), 1);
  EXPECT_EQ(Status(), u"已消除 1 对，剩 206 块");
}

TEST_F(AssistantTest, F1AndF2BeforeAnyHomeAskForHomeAndClickNothing) {
  // A model never bound to a window.
  ModelRead unbound;
  unbound.board = FullBoard();
  unbound.new_round = true;
  state.model.Adopt(std::move(unbound), state.blocks, state.planning, 0);
  for (const std::int32_t id : {kF1, kF2}) {
    OnHotkey(state, platform, id);
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(Status(), u"请先按 Home 读取棋盘");
  }
  OnRunTimer(state, platform);  // a firing already queued
  EXPECT_TRUE(poster.messages.empty());
  EXPECT_EQ(Status(), u"请先按 Home 读取棋盘");
}

// Where the game does nothing unexpected the auto-run is what it has always
// been: 88 pairs a tick in the fixed order with no picture between them,
// the next tick carrying on, and once no pair is left the timer stopped and
// one pause of the slider's length, after which the game's settled picture
// ends the run.
TEST_F(AssistantTest, AnAutoRunOnAnUnchangedGameClicksAsEver) {
  Read(FullBoard());
  const std::vector<RemovedPair> expected = ReadingOrderPairs(state.model.board());
  OnHotkey(state, platform, kF2);
  Fire();
  EXPECT_EQ(PairsClicked(), 88);
  EXPECT_EQ(snapshots.windows.size(), 1u);  // the look before the burst
  EXPECT_EQ(state.model.board().TileCount(), 208 - 2 * 88);
  EXPECT_EQ(Status(), u"正在消除…");

  Fire();  // the game shows the burst gone: the rest, then no pair left
  EXPECT_EQ(PairsClicked(), 104);
  // The burst's last pair looked at cell by cell, then the whole board.
  EXPECT_EQ(snapshots.windows.size(), 4u);
  EXPECT_EQ(timer.period, kSpeedInitial);
  EXPECT_EQ(Status(), u"正在消除…");
  FireUntilStopped();
  EXPECT_EQ(timer.starts, (std::vector<std::int32_t>{1, kSpeedInitial, kSettleStepMs}));
  EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
  EXPECT_FALSE(RunInProgress(state));

  std::vector<RemovedPair> clicked;
  for (std::size_t i = 0; i + 6 <= poster.messages.size(); i += 6) {
    const auto first = testing::CellClickedAt(poster.messages[i].lparam);
    const auto second = testing::CellClickedAt(poster.messages[i + 3].lparam);
    ASSERT_TRUE(first && second);
    clicked.push_back({*first, *second});
  }
  EXPECT_EQ(clicked, expected);
}

TEST_F(AssistantTest, F2OnAnEmptyBoardPausesOnceForTheSliderAndStops) {
  OnSpeedChanged(state, 37);
  Read(Board{});
  OnHotkey(state, platform, kF2);
  Fire();
  EXPECT_EQ(timer.period, 37);
  FireUntilStopped();
  EXPECT_EQ(timer.starts, (std::vector<std::int32_t>{1, 37, kSettleStepMs}));
  EXPECT_TRUE(poster.messages.empty());
  EXPECT_EQ(Status(), u"已消除 0 对，棋盘已清空");
}

// A game that gives no picture at all, at Home and after: nothing seen
// contradicts the empty board read from none, so the run ends as a blind
// run would, and never says the board changed.
TEST_F(AssistantTest, F2OnAGameShowingNothingEndsAsTheBoardReadFromNone) {
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(Status(), u"已读取 0 块，0 种；未读到方块，游戏是否被遮挡？");
  OnHotkey(state, platform, kF2);
  FireUntilStopped();
  EXPECT_TRUE(poster.messages.empty());
  EXPECT_EQ(Status(), u"已消除 0 对，棋盘已清空");
  OnHotkey(state, platform, kF1);
  FireUntilStopped();
  EXPECT_EQ(Status(), u"棋盘已清空");
}

TEST_F(AssistantTest, SliderMoveSetsTheCaptionAndTheNextPause) {
  EXPECT_EQ(OnSpeedChanged(state, 25), u"25 Ms");
  EXPECT_EQ(OnSpeedChanged(state, 50), u"50 Ms");
  EXPECT_EQ(OnSpeedChanged(state, 1), u"1 Ms");
  Read(BoardFromText({"AB", "BA"}));
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(timer.period, 1);
  FireUntilStopped();
  EXPECT_EQ(Status(), u"无可消除的对，剩 4 块");
}

TEST_F(AssistantTest, ATimerThatCannotStartEndsTheRunAndSaysSo) {
  Read(FullBoard());
  timer.fail_to_start = true;
  OnHotkey(state, platform, kF2);
  EXPECT_FALSE(RunInProgress(state));
  EXPECT_EQ(Status(), u"无法启动计时器，未消除");
  EXPECT_TRUE(poster.messages.empty());

  // Nor when the pause after the last pair cannot start: the run ends there.
  Read(BoardFromText({"AA"}));
  timer.fail_to_start = false;
  OnHotkey(state, platform, kF2);
  timer.fail_to_start = true;
  Fire();
  EXPECT_EQ(PairsClicked(), 1);
  EXPECT_FALSE(RunInProgress(state));
  EXPECT_FALSE(timer.Running());
  EXPECT_EQ(Status(), u"无法启动计时器，未消除");
}

TEST_F(AssistantTest, AnUnregisteredKeyNeverMatches) {
  state.hotkeys = HotkeyIds{kF1, 0, 0};  // F2 failed, Home never registered
  Read(FullBoard());
  OnHotkey(state, platform, 0);
  EXPECT_TRUE(timer.starts.empty());
  EXPECT_TRUE(snapshots.windows.empty());
  EXPECT_TRUE(poster.messages.empty());
}

TEST_F(AssistantTest, ShutDownReleasesTheModel) {
  snapshots.picture = tools::BoardSnapshot(FullBoard());
  OnHotkey(state, platform, kHome);
  ASSERT_FALSE(state.model.recognition().blank_template.empty());
  ShutDown(state);
  EXPECT_EQ(state.model.board().TileCount(), 0);
  for (CellIndex k = 1; k <= kCellCount; ++k) ASSERT_TRUE(state.model.board().at(k).image.empty());
  EXPECT_TRUE(state.model.recognition().blank_template.empty());
  EXPECT_TRUE(state.model.blank().empty());
  EXPECT_FALSE(state.binding.window);
}

TEST_F(AssistantTest, HomeWithoutAGameWindowLeavesABlankBoard) {
  Read(FullBoard());
  locator.windows.clear();
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(state.model.board().TileCount(), 0);
  EXPECT_TRUE(snapshots.windows.empty());
  EXPECT_EQ(Status(), u"未找到游戏窗口");
  OnHotkey(state, platform, kF2);
  EXPECT_TRUE(poster.messages.empty());
  EXPECT_FALSE(timer.Running());
  EXPECT_EQ(Status(), u"未找到游戏窗口");
}

TEST_F(AssistantTest, AnAutoRunOnAStuckBoardSaysNoPairIsLeft) {
  Read(BoardFromText({"AB", "BA"}));
  OnHotkey(state, platform, kF2);
  FireUntilStopped();
  EXPECT_EQ(Status(), u"已消除 0 对，剩 4 块，无可消除的对");
  OnHotkey(state, platform, kF1);
  FireUntilStopped();
  EXPECT_EQ(Status(), u"无可消除的对，剩 4 块");
}

// The assistant's own window lying over the board Home is to read (a scaled
// display grows it over the game): it moves beside the game, and the board
// is read once the game has redrawn.
class FakeOwnWindow final : public OwnWindow {
 public:
  std::optional<PixelRect> Bounds() const override { return bounds; }
  PixelRect WorkAreaNear(PixelRect) const override { return {0, 0, 1280, 1024}; }
  void MoveTo(PixelPoint top_left) override {
    moves.push_back(top_left);
    bounds.x = top_left.x;
    bounds.y = top_left.y;
  }
  PixelRect bounds;
  std::vector<PixelPoint> moves;
};

TEST_F(AssistantTest, HomeMovesTheAssistantOffTheBoardBeforeReadingIt) {
  FakeOwnWindow own;
  platform.own_window = &own;
  snapshots.live = FakeGame(FullBoard());
  // 144 DPI: 393 x 372 at (50, 50), over the first columns of a game at
  // (400, 100).
  locator.windows[0].left = 400;
  locator.windows[0].top = 100;
  own.bounds = {50, 50, 393, 372};
  OnHotkey(state, platform, kHome);
  ASSERT_EQ(own.moves.size(), 1u);
  EXPECT_EQ(own.moves[0], (PixelPoint{414 - kPlacementGap - 393, 50}));
  EXPECT_TRUE(RunInProgress(state));
  FireUntilStopped();
  EXPECT_EQ(Status(), u"已读取 208 块，26 种");
  EXPECT_EQ(state.binding.window, kGame);

  // Clear of the board already: Home reads at once and moves nothing.
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(own.moves.size(), 1u);
  EXPECT_FALSE(RunInProgress(state));
}

// Titles like the game's are common; Home must read the game, and F1 and F2
// click only the window Home read.
TEST_F(AssistantTest, HomeReadsTheFirstPlausibleWindowAndTheKeysClickOnlyIt) {
  constexpr WindowHandle kPage{7};
  constexpr WindowHandle kSmall{8};
  Image page = tools::DrawBoard(Board{});
  tools::FillRect(page, PixelRect{0, 0, page.width(), page.height()}, Rgb(255, 255, 255));
  tools::DrawTile(page, CaptureRect({3, 3}), 5);
  snapshots.pictures[kPage] = std::move(page).Serialize();
  snapshots.picture = tools::BoardSnapshot(FullBoard());
  locator.windows = {GameWindow(kSmall, u"连连看角色.txt"), GameWindow(kPage, u"连连看角色 - 搜索"),
                     GameWindow(kGame)};
  locator.windows[0].width = kBoardWindowMinWidth - 1;  // too small: never read

  OnHotkey(state, platform, kHome);
  EXPECT_EQ(snapshots.windows, (std::vector<WindowHandle>{kPage, kGame}));
  EXPECT_EQ(state.model.board().TileCount(), 208);
  EXPECT_EQ(Status(), u"已读取 208 块，26 种");
  OnHotkey(state, platform, kF1);
  ASSERT_EQ(PairsClicked(), 1);
  for (const auto& message : poster.messages) EXPECT_EQ(message.window, kGame);

  // A window carrying the title comes above the game after Home: nothing is
  // clicked until Home is pressed again.
  locator.windows.insert(locator.windows.begin(),
                         GameWindow(WindowHandle{9}, u"连连看角色 另一局"));
  OnHotkey(state, platform, kF2);
  EXPECT_FALSE(timer.Running());
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(PairsClicked(), 1);
  EXPECT_EQ(Status(), u"游戏窗口已变，请按 Home 重新读取");

  // The game gone: the same.
  locator.windows = {GameWindow(kPage, u"连连看角色 - 搜索")};
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(PairsClicked(), 1);
  EXPECT_EQ(Status(), u"游戏窗口已变，请按 Home 重新读取");
}

// Running out of memory during Home leaves the model as it was: the board,
// the binding and the whole recognition state, the picture of a window read
// before the failure and the blank picture it took on trial included.
TEST_F(AssistantTest, RunningOutOfMemoryDuringHomeLeavesTheWholeModel) {
  constexpr WindowHandle kOther{7};
  Read(BoardFromText({"AB", "BA"}));
  const CellImage blank_before = state.model.blank();
  state.model.ForgetPictures();  // as before any plausible read
  snapshots.pictures[kOther] = tools::BoardSnapshot(BoardFromText({"ABC"}));
  locator.windows = {GameWindow(kOther, u"连连看角色 2"), GameWindow(kGame)};
  int captures = 0;
  snapshots.during_capture = [&] {
    if (++captures == 2) throw std::bad_alloc();
  };
  EXPECT_THROW(OnHotkey(state, platform, kHome), std::bad_alloc);
  ASSERT_EQ(captures, 2);
  EXPECT_EQ(state.model.board().TileCount(), 4);
  EXPECT_EQ(state.binding.window, kGame);
  EXPECT_TRUE(state.model.recognition().blank_template.empty());
  EXPECT_EQ(state.model.blank(), blank_before);
}

TEST_F(AssistantTest, WithNoPlausibleWindowHomeReadsTheFirstThatHoldsTheBoardAndWarns) {
  constexpr WindowHandle kOther{7};
  const Board odd = BoardFromText({"AB", "A"});
  snapshots.pictures[kOther] = tools::BoardSnapshot(BoardFromText({"ABC"}));
  snapshots.pictures[kGame] = tools::BoardSnapshot(odd);
  locator.windows = {GameWindow(kGame), GameWindow(kOther, u"连连看角色 2")};
  OnHotkey(state, platform, kHome);
  // Each read once.
  EXPECT_EQ(snapshots.windows, (std::vector<WindowHandle>{kGame, kOther}));
  EXPECT_EQ(state.model.board().TileCount(), 3);
  EXPECT_EQ(Status(), u"已读取 3 块，2 种；有方块不成对，游戏可能被遮挡或有方块被选中");
  EXPECT_TRUE(state.model.recognition().blank_template.empty());
  OnHotkey(state, platform, kF1);  // clicks go where they went before
  EXPECT_EQ(PairsClicked(), 1);
  EXPECT_EQ(poster.messages.front().window, kGame);
}

TEST_F(AssistantTest, HomeOnAGameThatCannotBeReadSaysWhy) {
  snapshots.picture = tools::BoardSnapshot(FullBoard());
  Read(FullBoard());
  locator.windows[0].minimised = true;
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(Status(), u"游戏已最小化，未读取棋盘");
  EXPECT_EQ(state.model.board().TileCount(), 0);
  OnHotkey(state, platform, kF2);
  EXPECT_FALSE(timer.Running());
  EXPECT_EQ(Status(), u"请先按 Home 读取棋盘");

  locator.windows[0] = GameWindow(kGame);
  locator.windows[0].height = kBoardWindowMinHeight - 1;
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(Status(), u"游戏窗口太小，未读取棋盘");
  EXPECT_TRUE(snapshots.windows.empty());
}

class PlanningTest : public AssistantTest {
 protected:
  PlanningTest() { snapshots.live = FakeGame(testing::StuckButClearableBoard()); }

  // The pair each group of six posted messages clicked.
  std::vector<RemovedPair> PairsFromClicks() const {
    std::vector<RemovedPair> pairs;
    for (std::size_t i = 0; i + 6 <= poster.messages.size(); i += 6) {
      pairs.push_back({CellAt(poster.messages[i].lparam), CellAt(poster.messages[i + 3].lparam)});
    }
    return pairs;
  }

  static CellPos CellAt(std::int64_t lparam) {
    if (const std::optional<CellPos> cell = testing::CellClickedAt(lparam)) return *cell;
    ADD_FAILURE() << "click off every cell";
    return {};
  }
};

TEST_F(PlanningTest, HomeThenF2ClearsABoardTheFixedOrderLeavesStuck) {
  EXPECT_TRUE(state.planning);
  OnHotkey(state, platform, kHome);
  const Plan plan = PlanFullClear(state.model.board());
  ASSERT_EQ(plan.outcome, PlanOutcome::kSearchClears);
  OnHotkey(state, platform, kF2);
  FireUntilStopped();
  EXPECT_EQ(state.model.board().TileCount(), 0);
  EXPECT_EQ(PairsFromClicks(), plan.pairs);
}

TEST_F(PlanningTest, WithPlanningOffTheAssistantClicksTheFixedOrder) {
  OnPlanningToggled(state, false);
  OnHotkey(state, platform, kHome);
  const std::vector<RemovedPair> reading = ReadingOrderPairs(state.model.board());
  OnHotkey(state, platform, kF2);
  FireUntilStopped();
  EXPECT_EQ(PairsFromClicks(), reading);
  EXPECT_EQ(state.model.board().TileCount(), 208 - 2 * testing::kStuckBoardReadingOrderPairs);
}

TEST_F(PlanningTest, TogglingTakesEffectAtTheNextPair) {
  OnHotkey(state, platform, kHome);
  for (int i = 0; i < 10; ++i) PressF1();
  // Off: the very next pair is the fixed order's on the board as it is.
  OnPlanningToggled(state, false);
  const std::optional<RemovedPair> first = FindFirstPair(state.model.board());
  PressF1();
  ASSERT_TRUE(first);
  EXPECT_EQ(PairsFromClicks().back(), *first);
  // On again: a new plan from the model, which still clears the board.
  OnPlanningToggled(state, true);
  const Plan plan = PlanFullClear(state.model.board());
  const std::size_t clicked = PairsFromClicks().size();
  OnHotkey(state, platform, kF2);
  FireUntilStopped();
  const std::vector<RemovedPair> pairs = PairsFromClicks();
  EXPECT_EQ(
      std::vector<RemovedPair>(pairs.begin() + static_cast<std::ptrdiff_t>(clicked), pairs.end()),
      plan.pairs);
  EXPECT_TRUE(plan.Clears());
  EXPECT_EQ(state.model.board().TileCount(), 0);
}

TEST_F(PlanningTest, APlanForABoardTheGameNoLongerShowsIsNeverPlayed) {
  OnHotkey(state, platform, kHome);
  // The game changes behind the model and its plan: the read F2's look
  // asks for is planned afresh.
  const Board changed = BoardFromText({"AB", "", "", "", "BA"});
  snapshots.live->Deal(changed);
  OnHotkey(state, platform, kF2);
  FireUntilStopped();
  EXPECT_EQ(PairsFromClicks(), (std::vector<RemovedPair>{{{1, 1}, {2, 5}}, {{2, 1}, {1, 5}}}));
  EXPECT_EQ(state.model.board().TileCount(), 0);
}

// F3 over a whole game, with and without planning: each time it shows the
// pair the next F1 removes (the plan's where it leaves the fixed order),
// over the game, and leaves the model, the plan, the game and the timer as
// they were.
TEST_F(PlanningTest, F3ShowsThePairTheNextF1RemovesAndChangesNothing) {
  for (const bool planning : {true, false}) {
    SCOPED_TRACE(planning ? "planning" : "fixed order");
    poster.messages.clear();
    hint.shown.clear();
    OnPlanningToggled(state, planning);
    OnHotkey(state, platform, kHome);
    int off_the_fixed_order = 0;
    for (int step = 0;; ++step) {
      SCOPED_TRACE(step);
      std::vector<TileType> types_before;
      for (CellIndex k = 1; k <= kCellCount; ++k)
        types_before.push_back(state.model.board().at(k).type);
      const PlanCursor plan_before = state.model.plan();
      const std::size_t posted = poster.messages.size();
      const std::optional<RemovedPair> fixed = FindFirstPair(state.model.board());
      const std::size_t captures = snapshots.windows.size();

      OnHotkey(state, platform, kF3);
      if (!fixed) {
        EXPECT_EQ(hint.shown.size(), static_cast<std::size_t>(step));
        EXPECT_EQ(Status(), u"无可消除的对");
        break;
      }
      ASSERT_EQ(hint.shown.size(), static_cast<std::size_t>(step) + 1);
      EXPECT_TRUE(hint.visible);
      EXPECT_EQ(hint.shown_over.back(), kGame);
      const RemovedPair shown = hint.shown.back().pair;
      EXPECT_EQ(Status(), u"已标出下一对，按 F1 消除");
      EXPECT_EQ(poster.messages.size(), posted);
      EXPECT_EQ(snapshots.windows.size(), captures + 1);  // one look at the game, as F1 takes
      EXPECT_TRUE(timer.starts.empty());
      std::vector<TileType> types_after;
      for (CellIndex k = 1; k <= kCellCount; ++k)
        types_after.push_back(state.model.board().at(k).type);
      EXPECT_EQ(types_after, types_before);
      EXPECT_EQ(state.model.plan().pairs, plan_before.pairs);
      EXPECT_EQ(state.model.plan().next, plan_before.next);
      if (!(shown == *fixed)) ++off_the_fixed_order;

      OnHotkey(state, platform, kF1);
      EXPECT_FALSE(hint.visible);
      ASSERT_EQ(PairsFromClicks().back(), shown);
      timer.starts.clear();
    }
    EXPECT_EQ(off_the_fixed_order > 0, planning);
  }
}

TEST_F(AssistantTest, F3WithNoPairToShowSaysSoAndDrawsNothing) {
  for (const Board& board : {BoardFromText({"AB", "BA"}), Board{}}) {
    Read(board);
    OnHotkey(state, platform, kF3);
    EXPECT_TRUE(hint.shown.empty());
    EXPECT_EQ(Status(), u"无可消除的对");
  }
}

TEST_F(AssistantTest, F3DrawsNothingOverAWindowWhoseBoardWasNotRead) {
  // A model never bound to a window.
  ModelRead unbound;
  unbound.board = FullBoard();
  unbound.new_round = true;
  state.model.Adopt(std::move(unbound), state.blocks, state.planning, 0);
  OnHotkey(state, platform, kF3);
  EXPECT_EQ(Status(), u"请先按 Home 读取棋盘");
  Read(FullBoard());
  locator.windows.insert(locator.windows.begin(), GameWindow(WindowHandle{200}));
  OnHotkey(state, platform, kF3);
  EXPECT_EQ(Status(), u"游戏窗口已变，请按 Home 重新读取");
  EXPECT_TRUE(hint.shown.empty());
}

// A hint shown goes with the next key, before that key reads the screen:
// Home never reads the board from a picture with the hint in it.
TEST_F(AssistantTest, EveryKeyTakesTheHintAwayFirst) {
  snapshots.picture = tools::BoardSnapshot(FullBoard());
  snapshots.during_capture = [&] { EXPECT_FALSE(hint.visible); };
  for (const std::int32_t id : {kHome, kF3, kF1, kF3, kF2, kF3, kHome, kF3, kF3}) {
    SCOPED_TRACE(id);
    hint.visible = true;
    const int hides = hint.hides;
    OnHotkey(state, platform, id);
    EXPECT_EQ(hint.hides, hides + 1);
    EXPECT_EQ(hint.visible, id == kF3);
  }
  // Two Homes, and F1 and every F3 looking at the game first.
  EXPECT_EQ(snapshots.windows.size(), 8u);
}

}  // namespace
}  // namespace marlovex
