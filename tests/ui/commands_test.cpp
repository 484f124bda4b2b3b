#include "ui/commands.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "solver/planner.h"
#include "support/fakes.h"
#include "support/seeded_board.h"
#include "support/stuck_board.h"
#include "support/text_board.h"
#include "tools/board_picture.h"

namespace marlovex {
namespace {

using testing::BoardFromText;
using testing::FakeEventPump;
using testing::FakeTimer;
using testing::RecordingPoster;

constexpr std::int32_t kF1 = 33001;
constexpr std::int32_t kF2 = 33002;
constexpr std::int32_t kHome = 33003;

constexpr WindowHandle kGame = 100;

WindowEntry GameWindow(WindowHandle handle, std::u16string title = u"连连看角色 练习") {
  return {handle, std::move(title), 800, 600, false};
}

// The windows carrying the title, topmost first: the game alone unless a
// test says otherwise.
class FakeLocator final : public WindowLocator {
 public:
  std::vector<WindowEntry> FindWindowsByFilters(std::u16string_view fragment) override {
    fragments.emplace_back(fragment);
    return windows;
  }
  std::vector<std::u16string> fragments;
  std::vector<WindowEntry> windows{GameWindow(kGame)};
};

// Serves a picture per window (`picture` for any other) and remembers which
// windows it was asked for.
class FakeSnapshots final : public SnapshotSource {
 public:
  std::string WindowSnapshot(WindowHandle window) override {
    windows.push_back(window);
    const auto it = pictures.find(window);
    return it != pictures.end() ? it->second : picture;
  }
  std::string picture;
  std::map<WindowHandle, std::string> pictures;
  std::vector<WindowHandle> windows;
};

class CommandsTest : public ::testing::Test {
 protected:
  CommandsTest() { state.hotkeys = HotkeyIds{kF1, kF2, kHome}; }

  // 104 pairs of 26 kinds that the assistant's order clears.
  static Board FullBoard() { return testing::ClearableFullBoard(); }

  int PairsClicked() const { return static_cast<int>(poster.messages.size() / 6); }

  // As if Home had read `board` from the game window.
  void Read(Board board) {
    state.board = std::move(board);
    state.binding = GameBinding{kGame, {}};
    state.game_window = kGame;
  }

  std::u16string Status() const { return StatusText(state.status); }

  AssistantState state;
  FakeLocator locator;
  FakeSnapshots snapshots;
  RecordingPoster poster;
  FakeTimer timer;
  FakeEventPump events;
  Platform platform{locator, snapshots, poster, timer, events};
};

TEST_F(CommandsTest, EveryKeyLocatesTheGameWindowFirst) {
  snapshots.picture = tools::BoardSnapshot(FullBoard());
  for (const std::int32_t id : {kF1, kF2, kHome}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(OnHotkey(state, platform, id), 0);
    EXPECT_EQ(locator.fragments.back(), u"连连看角色");
  }
  EXPECT_EQ(locator.fragments.size(), 3u);
  // Home captured the window it had just located.
  EXPECT_EQ(snapshots.windows, std::vector<WindowHandle>{kGame});
  EXPECT_EQ(state.game_window, kGame);
}

TEST_F(CommandsTest, F2StartsTheAutoRunWithoutRemovingAnything) {
  Read(FullBoard());
  OnHotkey(state, platform, kF2);
  EXPECT_EQ(timer.settings, std::vector<std::int32_t>{1});
  EXPECT_TRUE(poster.messages.empty());
  EXPECT_TRUE(snapshots.windows.empty());
}

TEST_F(CommandsTest, F1StopsTheAutoRunThenRemovesOnePairAndProcessesEvents) {
  Read(FullBoard());
  timer.SetPeriod(1);
  timer.settings.clear();
  events.during_processing = [&] {
    // Events are processed only after the pair went out.
    EXPECT_EQ(PairsClicked(), 1);
  };
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(timer.settings, std::vector<std::int32_t>{0});
  EXPECT_EQ(PairsClicked(), 1);
  EXPECT_EQ(poster.messages.front().window, kGame);
  EXPECT_EQ(state.board.TileCount(), 206);
  EXPECT_EQ(events.processed, 1);
  EXPECT_TRUE(events.pauses.empty());
  EXPECT_EQ(Status(), u"已消除 1 对，剩 206 块");
}

TEST_F(CommandsTest, F1AndF2BeforeAnyHomeOnlyStopTheTimerAndAskForHome) {
  state.board = FullBoard();  // never bound to a window
  timer.SetPeriod(1);
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(timer.period, 0);
  EXPECT_EQ(Status(), u"请先按 Home 读取棋盘");
  OnHotkey(state, platform, kF2);
  EXPECT_EQ(timer.period, 0);
  OnTimerTick(state, platform);  // a tick already queued
  EXPECT_TRUE(poster.messages.empty());
  EXPECT_EQ(Status(), u"请先按 Home 读取棋盘");
}

TEST_F(CommandsTest, ATickMakesEightyEightPassesAndTheNextOneCarriesOn) {
  Read(FullBoard());
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  EXPECT_EQ(PairsClicked(), 88);
  EXPECT_EQ(state.board.TileCount(), 208 - 2 * 88);
  EXPECT_EQ(timer.period, 1);  // still running
  EXPECT_TRUE(events.pauses.empty());

  OnTimerTick(state, platform);
  EXPECT_EQ(PairsClicked(), 104);
  EXPECT_EQ(state.board.TileCount(), 0);
  // The 16 pairs left took 16 passes; the other 72 each stopped and paused.
  EXPECT_EQ(timer.period, 0);
  EXPECT_EQ(events.pauses, std::vector<std::int32_t>(72, kSpeedInitial));
  EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
}

TEST_F(CommandsTest, F2OnAnEmptyBoardPausesEightyEightTimesAndStops) {
  OnHotkey(state, platform, kHome);  // the game shows no picture
  EXPECT_EQ(state.game_window, kGame);
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  EXPECT_EQ(events.pauses, std::vector<std::int32_t>(88, kSpeedInitial));
  EXPECT_EQ(timer.settings.front(), 1);
  EXPECT_EQ(timer.settings.size(), 89u);
  EXPECT_EQ(timer.period, 0);  // so no further tick follows
  EXPECT_TRUE(poster.messages.empty());
  EXPECT_EQ(Status(), u"已消除 0 对，棋盘已清空");
}

TEST_F(CommandsTest, SliderMoveSetsTheCaptionAndTheNextPause) {
  EXPECT_EQ(OnSpeedChanged(state, 25), u"25 Ms");
  EXPECT_EQ(OnSpeedChanged(state, 50), u"50 Ms");
  EXPECT_EQ(OnSpeedChanged(state, 1), u"1 Ms");
  Read(Board{});
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(events.pauses, std::vector<std::int32_t>{1});
}

TEST_F(CommandsTest, ASliderMoveDuringTheFinalPausesTakesEffectAtTheNextPause) {
  int pauses_seen = 0;
  events.during_pause = [&] {
    if (++pauses_seen == 3) OnSpeedChanged(state, 40);
  };
  Read(Board{});
  OnTimerTick(state, platform);
  ASSERT_EQ(events.pauses.size(), 88u);
  EXPECT_EQ(events.pauses[2], kSpeedInitial);
  EXPECT_EQ(events.pauses[3], 40);
}

TEST_F(CommandsTest, AnUnregisteredKeyNeverMatches) {
  state.hotkeys = HotkeyIds{kF1, 0, 0};  // F2 failed, Home never registered
  Read(FullBoard());
  OnHotkey(state, platform, 0);
  EXPECT_TRUE(timer.settings.empty());
  EXPECT_TRUE(snapshots.windows.empty());
  EXPECT_TRUE(poster.messages.empty());
}

TEST_F(CommandsTest, HomeReadsTheBoardTheSolverThenClears) {
  snapshots.picture = tools::BoardSnapshot(FullBoard());
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(state.board.TileCount(), 208);
  EXPECT_EQ(Status(), u"已读取 208 块，26 种");
  OnHotkey(state, platform, kF2);
  EXPECT_EQ(Status(), u"正在消除…");
  OnTimerTick(state, platform);
  EXPECT_EQ(Status(), u"正在消除…");  // not once per pair
  OnTimerTick(state, platform);
  EXPECT_EQ(PairsClicked(), 104);
  EXPECT_EQ(state.board.TileCount(), 0);
  EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
}

TEST_F(CommandsTest, HomeDuringTheFinalPausesRewritesTheBoardUnderTheRunningTick) {
  // The tick has run out of pairs and pauses; the user presses Home on a new
  // game, and the passes left in the same tick clear the new board.
  snapshots.picture = tools::BoardSnapshot(BoardFromText({"AB", "", "", "", "BA"}));
  Read(Board{});
  bool pressed = false;
  events.during_pause = [&] {
    if (pressed) return;
    pressed = true;
    OnHotkey(state, platform, kHome);
  };
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(PairsClicked(), 2);
  EXPECT_EQ(state.board.TileCount(), 0);
  // One pass paused before the new board, two removed its pairs, and the
  // remaining 85 paused again.
  EXPECT_EQ(events.pauses.size(), 86u);
  // The clicks went to the window the Home press located.
  EXPECT_EQ(poster.messages.front().window, kGame);
}

TEST_F(CommandsTest, ShutDownReleasesTheModel) {
  snapshots.picture = tools::BoardSnapshot(FullBoard());
  OnHotkey(state, platform, kHome);
  ASSERT_FALSE(state.recognition.blank_template.empty());
  ASSERT_NE(state.recognition.snapshot_bitmap.depth(), -1);

  ShutDown(state);
  EXPECT_EQ(state.board.TileCount(), 0);
  for (CellIndex k = 1; k <= kCellCount; ++k) ASSERT_TRUE(state.board.at(k).image.empty());
  EXPECT_TRUE(state.recognition.blank_template.empty());
  EXPECT_EQ(state.recognition.snapshot_bitmap.depth(), -1);
}

TEST_F(CommandsTest, HomeWithoutAGameWindowLeavesABlankBoard) {
  Read(FullBoard());
  snapshots.picture = tools::BoardSnapshot(FullBoard());
  locator.windows.clear();
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(state.board.TileCount(), 0);
  EXPECT_TRUE(snapshots.windows.empty());
  EXPECT_EQ(Status(), u"未找到游戏窗口");
  // And F2 then clicks nothing.
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  EXPECT_TRUE(poster.messages.empty());
  EXPECT_EQ(timer.period, 0);
  EXPECT_EQ(Status(), u"未找到游戏窗口");
}

// Titles like the game's are common; Home must read the game, and F1 and F2
// click only the window Home read.
TEST_F(CommandsTest, HomeReadsTheFirstPlausibleWindowAndTheKeysClickOnlyIt) {
  constexpr WindowHandle kPage = 7;
  constexpr WindowHandle kSmall = 8;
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
  EXPECT_EQ(state.board.TileCount(), 208);
  EXPECT_EQ(Status(), u"已读取 208 块，26 种");
  OnHotkey(state, platform, kF1);
  ASSERT_EQ(PairsClicked(), 1);
  for (const auto& message : poster.messages) EXPECT_EQ(message.window, kGame);

  // A window carrying the title comes above the game after Home: nothing is
  // clicked until Home is pressed again.
  locator.windows.insert(locator.windows.begin(), GameWindow(9, u"连连看角色 另一局"));
  OnHotkey(state, platform, kF2);
  EXPECT_EQ(timer.period, 0);
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(PairsClicked(), 1);
  EXPECT_EQ(Status(), u"游戏窗口已变，请按 Home 重新读取");

  // The game gone: the same.
  locator.windows = {GameWindow(kPage, u"连连看角色 - 搜索")};
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(PairsClicked(), 1);
  EXPECT_EQ(Status(), u"游戏窗口已变，请按 Home 重新读取");
}

TEST_F(CommandsTest, WithNoPlausibleWindowHomeReadsTheFirstThatHoldsTheBoardAndWarns) {
  constexpr WindowHandle kOther = 7;
  const Board odd = BoardFromText({"AB", "A"});
  snapshots.pictures[kOther] = tools::BoardSnapshot(BoardFromText({"ABC"}));
  snapshots.pictures[kGame] = tools::BoardSnapshot(odd);
  locator.windows = {GameWindow(kGame), GameWindow(kOther, u"连连看角色 2")};
  OnHotkey(state, platform, kHome);
  // Both read, then the first again.
  EXPECT_EQ(snapshots.windows, (std::vector<WindowHandle>{kGame, kOther, kGame}));
  EXPECT_EQ(state.board.TileCount(), 3);
  EXPECT_EQ(Status(), u"已读取 3 块，2 种；有方块不成对，游戏可能被遮挡或有方块被选中");
  EXPECT_TRUE(state.recognition.blank_template.empty());
  OnHotkey(state, platform, kF1);  // clicks go where they went before
  EXPECT_EQ(PairsClicked(), 1);
  EXPECT_EQ(poster.messages.front().window, kGame);
}

TEST_F(CommandsTest, HomeOnAGameThatCannotBeReadSaysWhy) {
  snapshots.picture = tools::BoardSnapshot(FullBoard());
  Read(FullBoard());
  locator.windows[0].minimised = true;
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(Status(), u"游戏已最小化，未读取棋盘");
  EXPECT_EQ(state.board.TileCount(), 0);
  OnHotkey(state, platform, kF2);
  EXPECT_EQ(timer.period, 0);
  EXPECT_EQ(Status(), u"请先按 Home 读取棋盘");

  locator.windows[0] = GameWindow(kGame);
  locator.windows[0].height = kBoardWindowMinHeight - 1;
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(Status(), u"游戏窗口太小，未读取棋盘");
  EXPECT_TRUE(snapshots.windows.empty());
}

TEST_F(CommandsTest, AnAutoRunOnAStuckBoardSaysNoPairIsLeft) {
  Read(BoardFromText({"AB", "BA"}));
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  EXPECT_EQ(Status(), u"已消除 0 对，剩 4 块，无可消除的对");
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(Status(), u"无可消除的对，剩 4 块");
}

// Home on a board the fixed order leaves stuck, then F2: the clicks of
// every pair removed, in order, and the board left.
struct AutoRun {
  std::vector<RemovedPair> removed;
  int tiles_left = 0;
};

class PlanningTest : public CommandsTest {
 protected:
  PlanningTest() { snapshots.picture = tools::BoardSnapshot(testing::StuckButClearableBoard()); }

  // The pair each group of six posted messages clicked.
  std::vector<RemovedPair> PairsFromClicks() const {
    std::vector<RemovedPair> pairs;
    for (std::size_t i = 0; i + 6 <= poster.messages.size(); i += 6) {
      pairs.push_back({CellAt(poster.messages[i].lparam), CellAt(poster.messages[i + 3].lparam)});
    }
    return pairs;
  }

  static CellPos CellAt(std::int64_t lparam) {
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      const PixelPoint point = ClickPoint(PosOf(k));
      if (lparam == point.x + point.y * 65536) return PosOf(k);
    }
    ADD_FAILURE() << "click off every cell";
    return {};
  }
};

TEST_F(PlanningTest, HomeThenF2ClearsABoardTheFixedOrderLeavesStuck) {
  EXPECT_TRUE(state.planning);
  OnHotkey(state, platform, kHome);
  const Plan plan = PlanFullClear(state.board);
  ASSERT_EQ(plan.outcome, PlanOutcome::kSearchClears);
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  OnTimerTick(state, platform);
  EXPECT_EQ(state.board.TileCount(), 0);
  EXPECT_EQ(PairsFromClicks(), plan.pairs);
}

TEST_F(PlanningTest, WithPlanningOffTheAssistantClicksTheFixedOrder) {
  OnPlanningToggled(state, false);
  OnHotkey(state, platform, kHome);
  const std::vector<RemovedPair> reading = ReadingOrderPairs(state.board);
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  OnTimerTick(state, platform);
  EXPECT_EQ(PairsFromClicks(), reading);
  EXPECT_EQ(state.board.TileCount(), 208 - 2 * testing::kStuckBoardReadingOrderPairs);
}

TEST_F(PlanningTest, TogglingTakesEffectAtTheNextPair) {
  OnHotkey(state, platform, kHome);
  for (int i = 0; i < 10; ++i) OnHotkey(state, platform, kF1);
  // Off: the very next pair is the fixed order's on the board as it is.
  OnPlanningToggled(state, false);
  const std::optional<RemovedPair> first = FindFirstPair(state.board);
  OnHotkey(state, platform, kF1);
  ASSERT_TRUE(first);
  EXPECT_EQ(PairsFromClicks().back(), *first);
  // On again: a new plan from the model, which still clears the board.
  OnPlanningToggled(state, true);
  const Plan plan = PlanFullClear(state.board);
  const std::size_t clicked = PairsFromClicks().size();
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  OnTimerTick(state, platform);
  const std::vector<RemovedPair> pairs = PairsFromClicks();
  EXPECT_EQ(
      std::vector<RemovedPair>(pairs.begin() + static_cast<std::ptrdiff_t>(clicked), pairs.end()),
      plan.pairs);
  EXPECT_TRUE(plan.Clears());
  EXPECT_EQ(state.board.TileCount(), 0);
}

TEST_F(PlanningTest, AStalePlanFallsBackToTheFixedOrder) {
  OnHotkey(state, platform, kHome);
  // The model changes behind the plan (as a Home would, were it not to plan).
  state.board = BoardFromText({"AB", "", "", "", "BA"});
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  EXPECT_EQ(PairsFromClicks(), (std::vector<RemovedPair>{{{1, 1}, {2, 5}}, {{2, 1}, {1, 5}}}));
  EXPECT_EQ(state.board.TileCount(), 0);
}

}  // namespace
}  // namespace marlovex
