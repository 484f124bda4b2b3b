#include "assistant/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "assistant/live_board.h"
#include "solver/link.h"
#include "solver/planner.h"
#include "support/fake_game.h"
#include "support/fakes.h"
#include "support/seeded_board.h"
#include "support/stuck_board.h"
#include "support/text_board.h"
#include "tools/board_picture.h"

namespace marlovex {
namespace {

using testing::BoardFromText;
using testing::FakeEventPump;
using testing::FakeGame;
using testing::FakeTimer;
using testing::RecordingPoster;

constexpr std::int32_t kF1 = 33001;
constexpr std::int32_t kF2 = 33002;
constexpr std::int32_t kHome = 33003;
constexpr std::int32_t kF3 = 33004;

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

// Serves the live game's picture for the game window when there is a live
// game, else a picture per window (`picture` for any other), and remembers
// which windows it was asked for. The live game plays the clicks posted to
// it by the time its picture is taken.
class FakeSnapshots final : public SnapshotSource {
 public:
  explicit FakeSnapshots(const RecordingPoster& posted) : poster(posted) {}
  std::string WindowSnapshot(WindowHandle window) override {
    windows.push_back(window);
    if (during_capture) during_capture();
    if (live && window == kGame) return live->Picture(poster.messages);
    const auto it = pictures.find(window);
    return it != pictures.end() ? it->second : picture;
  }
  const RecordingPoster& poster;
  std::optional<FakeGame> live;
  std::string picture;
  std::map<WindowHandle, std::string> pictures;
  std::vector<WindowHandle> windows;
  std::function<void()> during_capture;
};

// Keeps the hint shown, if any, and counts the times it was taken away.
class FakeHintView final : public HintView {
 public:
  void Show(WindowHandle window, const HintPicture& hint) override {
    shown_over.push_back(window);
    shown.push_back(hint);
    visible = true;
  }
  void Hide() override {
    ++hides;
    visible = false;
  }
  std::vector<WindowHandle> shown_over;
  std::vector<HintPicture> shown;
  bool visible = false;
  int hides = 0;
};

class CommandsTest : public ::testing::Test {
 protected:
  CommandsTest() {
    state.hotkeys = HotkeyIds{kF1, kF2, kHome, kF3};
    platform.hint = &hint;
  }

  // 104 pairs of 26 kinds that the assistant's order clears.
  static Board FullBoard() { return testing::ClearableFullBoard(); }

  int PairsClicked() const { return static_cast<int>(poster.messages.size() / 6); }

  // `pauses` with the one wait for a settled picture a run's end takes, on
  // a game that shows the model's board, after the first pause.
  static std::vector<std::int32_t> WithSettleWait(std::vector<std::int32_t> pauses) {
    pauses.insert(pauses.begin() + 1, kSettleStepMs);
    return pauses;
  }

  // The game shows `board` and Home has read it; the records start afresh.
  void Read(Board board) {
    snapshots.live = FakeGame(std::move(board));
    OnHotkey(state, platform, kHome);
    snapshots.windows.clear();
    locator.fragments.clear();
    state.status = {};
  }

  std::u16string Status() const { return StatusText(state.status); }

  AssistantState state;
  FakeLocator locator;
  RecordingPoster poster;
  FakeSnapshots snapshots{poster};
  FakeTimer timer;
  FakeEventPump events;
  FakeHintView hint;
  Platform platform{locator, snapshots, poster, timer, events};
};

TEST_F(CommandsTest, EveryKeyLocatesTheGameWindowFirst) {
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
  // The 16 pairs left took 16 passes; the other 72 each stopped and paused,
  // the first also waiting for the game's picture to settle before the run
  // ended on it.
  EXPECT_EQ(timer.period, 0);
  EXPECT_EQ(events.pauses, WithSettleWait(std::vector<std::int32_t>(72, kSpeedInitial)));
  EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
}

TEST_F(CommandsTest, F2OnAnEmptyBoardPausesEightyEightTimesAndStops) {
  OnHotkey(state, platform, kHome);  // the game shows no picture
  EXPECT_EQ(state.game_window, kGame);
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  EXPECT_EQ(events.pauses, WithSettleWait(std::vector<std::int32_t>(88, kSpeedInitial)));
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
  EXPECT_EQ(events.pauses, WithSettleWait({1}));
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
  snapshots.live = FakeGame(FullBoard());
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
  Read(Board{});
  bool pressed = false;
  events.during_pause = [&] {
    if (pressed) return;
    pressed = true;
    snapshots.live->Deal(BoardFromText({"AB", "", "", "", "BA"}));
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

// Running out of memory during Home leaves the model as it was: the board,
// the binding and the whole recognition state, the picture of a window read
// before the failure and the blank picture it took on trial included.
TEST_F(CommandsTest, RunningOutOfMemoryDuringHomeLeavesTheWholeModel) {
  constexpr WindowHandle kOther = 7;
  Read(BoardFromText({"AB", "BA"}));
  const RecognitionState before = state.recognition;
  state.recognition.blank_template.clear();  // as before any plausible read
  snapshots.pictures[kOther] = tools::BoardSnapshot(BoardFromText({"ABC"}));
  locator.windows = {GameWindow(kOther, u"连连看角色 2"), GameWindow(kGame)};
  int captures = 0;
  snapshots.during_capture = [&] {
    if (++captures == 2) throw std::bad_alloc();
  };
  EXPECT_THROW(OnHotkey(state, platform, kHome), std::bad_alloc);
  ASSERT_EQ(captures, 2);
  EXPECT_EQ(state.board.TileCount(), 4);
  EXPECT_EQ(state.binding.window, kGame);
  EXPECT_TRUE(state.recognition.blank_template.empty());
  EXPECT_EQ(state.recognition.blank_in_read, before.blank_in_read);
  EXPECT_EQ(state.recognition.type_counter, before.type_counter);
  EXPECT_EQ(state.recognition.snapshot_bitmap.Serialize(), before.snapshot_bitmap.Serialize());
}

TEST_F(CommandsTest, WithNoPlausibleWindowHomeReadsTheFirstThatHoldsTheBoardAndWarns) {
  constexpr WindowHandle kOther = 7;
  const Board odd = BoardFromText({"AB", "A"});
  snapshots.pictures[kOther] = tools::BoardSnapshot(BoardFromText({"ABC"}));
  snapshots.pictures[kGame] = tools::BoardSnapshot(odd);
  locator.windows = {GameWindow(kGame), GameWindow(kOther, u"连连看角色 2")};
  OnHotkey(state, platform, kHome);
  // Each read once.
  EXPECT_EQ(snapshots.windows, (std::vector<WindowHandle>{kGame, kOther}));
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
  // The game and the model change behind the plan (as a Home would, were it
  // not to plan).
  const Board changed = BoardFromText({"AB", "", "", "", "BA"});
  snapshots.live->Deal(changed);
  ReadBoard(state.board, state.recognition, tools::BoardSnapshot(changed));
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  EXPECT_EQ(PairsFromClicks(), (std::vector<RemovedPair>{{{1, 1}, {2, 5}}, {{2, 1}, {1, 5}}}));
  EXPECT_EQ(state.board.TileCount(), 0);
}

// The game changes under the assistant: a new round, a reshuffle, the
// player's own moves, a tile selected at Home, a game that ignores clicks.
// Whatever happens, no click lands on an empty cell, the two clicks of a
// pair hit one kind, and the status line ends saying what the game shows.
class LiveGameTest : public CommandsTest {
 protected:
  FakeGame& Game() { return *snapshots.live; }

  // F2, then ticks until the auto-run stops (or a bound a stuck test hits).
  void AutoRun() {
    OnHotkey(state, platform, kF2);
    for (int tick = 0; tick < 40 && timer.period > 0; ++tick) OnTimerTick(state, platform);
    EXPECT_EQ(timer.period, 0) << "the auto-run never stopped";
    Flush();
  }

  // Lets the game play every click posted so far.
  void Flush() { Game().Picture(poster.messages); }

  // The checks every case makes of the clicks the game received since
  // `from` (an index into its presses): pairs of presses, each on two tiles
  // of one kind.
  void ExpectCleanClicks(std::size_t from = 0) {
    Flush();
    const auto& presses = Game().presses;
    ASSERT_EQ((presses.size() - from) % 2, 0u);
    for (std::size_t i = from; i < presses.size(); i += 2) {
      SCOPED_TRACE(::testing::Message() << "click pair " << (i - from) / 2);
      EXPECT_NE(presses[i].type, kBlank);
      EXPECT_EQ(presses[i + 1].type, presses[i].type);
    }
  }

  std::u16string TilesLeftText() const {
    const int tiles = snapshots.live->Tiles().TileCount();
    return tiles == 0 ? u"棋盘已清空" : u"剩 " + Number(tiles) + u" 块";
  }

  static std::u16string Number(int value) {
    std::u16string out;
    for (const char c : std::to_string(value)) out.push_back(static_cast<char16_t>(c));
    return out;
  }

  // The tiles of `board` permuted among the cells that hold one.
  static Board Reshuffled(const Board& board, unsigned seed) {
    std::vector<TileType> tiles;
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      if (board.at(k).type != kBlank) tiles.push_back(board.at(k).type);
    }
    std::mt19937 random(seed);
    std::shuffle(tiles.begin(), tiles.end(), random);
    Board out;
    std::size_t next = 0;
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      if (board.at(k).type != kBlank) out.at(k).type = tiles[next++];
    }
    return out;
  }

  // The tiles the plan leaves of `board`.
  static int PlanLeaves(const Board& board) {
    return board.TileCount() - 2 * static_cast<int>(PlanFullClear(board).pairs.size());
  }
};

TEST_F(LiveGameTest, F2AloneClearsTheNextRoundDealtInTheSameWindow) {
  Read(FullBoard());
  AutoRun();
  ASSERT_EQ(Game().Tiles().TileCount(), 0);
  Game().Deal(testing::StuckButClearableBoard());
  const std::size_t from = Game().presses.size();
  AutoRun();
  ExpectCleanClicks(from);
  EXPECT_EQ(Game().Tiles().TileCount(), 0);
  EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
}

TEST_F(LiveGameTest, F1ReadsTheNextRoundAndRemovesItsFirstPair) {
  Read(FullBoard());
  AutoRun();
  Game().Deal(testing::StuckButClearableBoard());
  const std::size_t from = Game().presses.size();
  OnHotkey(state, platform, kF1);
  ExpectCleanClicks(from);
  EXPECT_EQ(Game().presses.size() - from, 2u);
  EXPECT_EQ(Game().Tiles().TileCount(), 206);
  EXPECT_EQ(Status(), u"棋盘已变化，已重新读取；已消除 1 对，剩 206 块");
}

TEST_F(LiveGameTest, AReshuffleDuringTheRunIsReadAndPlayed) {
  Read(FullBoard());
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);  // 88 pairs
  Flush();
  const Board reshuffled = Reshuffled(Game().Tiles(), 7);
  Game().Deal(reshuffled);
  for (int tick = 0; tick < 40 && timer.period > 0; ++tick) OnTimerTick(state, platform);
  ExpectCleanClicks();
  EXPECT_EQ(Game().Tiles().TileCount(), PlanLeaves(reshuffled));
  EXPECT_NE(Status().find(TilesLeftText()), std::u16string::npos) << Status().size();
}

TEST_F(LiveGameTest, PairsThePlayerTookByHandAreNotClickedAgain) {
  Read(FullBoard());
  // The player removes the first four pairs the assistant would.
  for (int i = 0; i < 4; ++i) {
    const std::optional<RemovedPair> pair = FindFirstPair(Game().Tiles());
    ASSERT_TRUE(pair);
    Game().Press(pair->first);
    Game().Press(pair->second);
  }
  ASSERT_EQ(Game().Tiles().TileCount(), 200);
  const std::size_t from = Game().presses.size();
  OnHotkey(state, platform, kF1);
  ExpectCleanClicks(from);
  EXPECT_EQ(Game().Tiles().TileCount(), 198);
  EXPECT_EQ(Status(), u"棋盘已变化，已重新读取；已消除 1 对，剩 198 块");
  AutoRun();
  ExpectCleanClicks(from);
  EXPECT_EQ(Game().Tiles().TileCount(), 0);
  EXPECT_EQ(Status(), u"已消除 99 对，棋盘已清空");
}

TEST_F(LiveGameTest, ATileSelectedAtHomeDoesNotSpoilTheGame) {
  snapshots.live = FakeGame(FullBoard());
  // The player selected the first tile the assistant will click, so the
  // game pairs it with the wrong click until the model is read again.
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
  EXPECT_NE(Status().find(u"棋盘已清空"), std::u16string::npos);
}

TEST_F(LiveGameTest, AGameThatIgnoresClicksStopsTheRunAfterTheSecondTry) {
  Read(FullBoard());
  Game().responds = false;
  AutoRun();
  // Every pair clicked twice, no more.
  EXPECT_EQ(PairsClicked(), 2 * 104);
  EXPECT_EQ(Status(), u"游戏没有响应，已停止，剩 208 块");
  EXPECT_EQ(state.board.TileCount(), 208);  // the model is the game's board again
}

TEST_F(LiveGameTest, ABoardThatReadsDoubtfulIsNotClicked) {
  Read(FullBoard());
  OnHotkey(state, platform, kF1);
  Flush();
  // Something covers the game, or it shows another screen.
  Game().Deal(BoardFromText({"AB", "A"}));
  const std::size_t clicked = poster.messages.size();
  AutoRun();
  EXPECT_EQ(poster.messages.size(), clicked);
  EXPECT_EQ(Status(), u"棋盘已变化，重新读取 3 块；有方块不成对，游戏可能被遮挡或有方块被选中");
  // Nor by F1; the settled picture was tried before giving up.
  events.pauses.clear();
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(poster.messages.size(), clicked);
  EXPECT_FALSE(events.pauses.empty());
}

TEST_F(LiveGameTest, TheGameClosedDuringTheRunStopsIt) {
  Read(FullBoard());
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  snapshots.live.reset();
  locator.windows.clear();
  const std::size_t clicked = poster.messages.size();
  OnTimerTick(state, platform);
  EXPECT_EQ(timer.period, 0);
  EXPECT_EQ(poster.messages.size(), clicked);
  EXPECT_EQ(Status(), u"未找到游戏窗口");
}

// Home pressed while a run waits for the game's picture to settle: the run
// does not report on a board that is no longer its own, and the passes left
// in the tick work on the board Home read, as after any key nested in them.
TEST_F(LiveGameTest, AKeyDuringTheWaitAtTheEndTakesOver) {
  Read(BoardFromText({"AA"}));
  events.during_pause = [&] {
    if (events.pauses.size() != 2) return;  // the settle wait, after the step's own pause
    Game().Deal(BoardFromText({"BB", "CC"}));
    OnHotkey(state, platform, kHome);
  };
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  EXPECT_EQ(Status(), u"已读取 4 块，2 种");
  EXPECT_EQ(PairsClicked(), 3);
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
      for (CellIndex k = 1; k <= kCellCount; ++k) types_before.push_back(state.board.at(k).type);
      const PlanCursor plan_before = state.plan;
      const std::size_t posted = poster.messages.size();
      const std::optional<RemovedPair> fixed = FindFirstPair(state.board);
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
      EXPECT_TRUE(timer.settings.empty());
      std::vector<TileType> types_after;
      for (CellIndex k = 1; k <= kCellCount; ++k) types_after.push_back(state.board.at(k).type);
      EXPECT_EQ(types_after, types_before);
      EXPECT_EQ(state.plan.pairs, plan_before.pairs);
      EXPECT_EQ(state.plan.next, plan_before.next);
      if (!(shown == *fixed)) ++off_the_fixed_order;

      OnHotkey(state, platform, kF1);
      EXPECT_FALSE(hint.visible);
      ASSERT_EQ(PairsFromClicks().back(), shown);
      timer.settings.clear();
    }
    EXPECT_EQ(off_the_fixed_order > 0, planning);
  }
}

TEST_F(CommandsTest, F3WithNoPairToShowSaysSoAndDrawsNothing) {
  for (const Board& board : {BoardFromText({"AB", "BA"}), Board{}}) {
    Read(board);
    OnHotkey(state, platform, kF3);
    EXPECT_TRUE(hint.shown.empty());
    EXPECT_EQ(Status(), u"无可消除的对");
  }
}

TEST_F(CommandsTest, F3DrawsNothingOverAWindowWhoseBoardWasNotRead) {
  state.board = FullBoard();  // never bound to a window
  OnHotkey(state, platform, kF3);
  EXPECT_EQ(Status(), u"请先按 Home 读取棋盘");
  Read(FullBoard());
  locator.windows.insert(locator.windows.begin(), GameWindow(200));
  OnHotkey(state, platform, kF3);
  EXPECT_EQ(Status(), u"游戏窗口已变，请按 Home 重新读取");
  EXPECT_TRUE(hint.shown.empty());
}

// A hint shown goes with the next key, before that key reads the screen:
// Home never reads the board from a picture with the hint in it.
TEST_F(CommandsTest, EveryKeyTakesTheHintAwayFirst) {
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
