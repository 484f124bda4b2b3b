#include "ui/commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/grid_file.h"
#include "solver/planner.h"
#include "support/fakes.h"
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

// Hands out a fresh handle on every search, so a test can tell which search
// a later action used.
class FakeLocator final : public WindowLocator {
 public:
  WindowHandle FindWindowByFilters(std::u16string_view fragment) override {
    fragments.emplace_back(fragment);
    return next_handle++;
  }
  std::vector<std::u16string> fragments;
  WindowHandle next_handle = 100;
};

// Serves a fixed picture and remembers which window it was asked for.
class FakeSnapshots final : public SnapshotSource {
 public:
  std::string WindowSnapshot(WindowHandle window) override {
    windows.push_back(window);
    return picture;
  }
  std::string picture;
  std::vector<WindowHandle> windows;
};

class CommandsTest : public ::testing::Test {
 protected:
  CommandsTest() { state.hotkeys = HotkeyIds{kF1, kF2, kHome}; }

  // The bundled full board: 104 pairs that the assistant's order clears.
  static Board FullBoard() {
    cli::GridRead read = cli::ReadGridFile(MARLOVEX_EXAMPLES_DIR "/full-board.txt");
    EXPECT_TRUE(read.board) << read.error;
    return read.board ? *read.board : Board{};
  }

  int PairsClicked() const { return static_cast<int>(poster.messages.size() / 6); }

  AssistantState state;
  FakeLocator locator;
  FakeSnapshots snapshots;
  RecordingPoster poster;
  FakeTimer timer;
  FakeEventPump events;
  Platform platform{locator, snapshots, poster, timer, events};
};

TEST_F(CommandsTest, EveryKeyLocatesTheGameWindowFirst) {
  for (const std::int32_t id : {kF1, kF2, kHome}) {
    SCOPED_TRACE(id);
    const WindowHandle expected = locator.next_handle;
    EXPECT_EQ(OnHotkey(state, platform, id), 0);
    EXPECT_EQ(state.game_window, expected);
    EXPECT_EQ(locator.fragments.back(), u"连连看角色");
  }
  // Home captured the window it had just located.
  EXPECT_EQ(snapshots.windows, std::vector<WindowHandle>{102});
}

TEST_F(CommandsTest, F2StartsTheAutoRunWithoutRemovingAnything) {
  state.board = FullBoard();
  OnHotkey(state, platform, kF2);
  EXPECT_EQ(timer.settings, std::vector<std::int32_t>{1});
  EXPECT_TRUE(poster.messages.empty());
  EXPECT_TRUE(snapshots.windows.empty());
}

TEST_F(CommandsTest, F1StopsTheAutoRunThenRemovesOnePairAndProcessesEvents) {
  state.board = FullBoard();
  timer.SetPeriod(1);
  timer.settings.clear();
  events.during_processing = [&] {
    // Events are processed only after the pair went out.
    EXPECT_EQ(PairsClicked(), 1);
  };
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(timer.settings, std::vector<std::int32_t>{0});
  EXPECT_EQ(PairsClicked(), 1);
  EXPECT_EQ(poster.messages.front().window, state.game_window);
  EXPECT_EQ(state.board.TileCount(), 206);
  EXPECT_EQ(events.processed, 1);
  EXPECT_TRUE(events.pauses.empty());
}

TEST_F(CommandsTest, F1BeforeAnyHomeOnlyStopsTheTimerAndPauses) {
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(timer.period, 0);
  EXPECT_EQ(events.pauses, std::vector<std::int32_t>{kSpeedInitial});
  EXPECT_TRUE(poster.messages.empty());
}

TEST_F(CommandsTest, ATickMakesEightyEightPassesAndTheNextOneCarriesOn) {
  state.board = FullBoard();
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
}

TEST_F(CommandsTest, F2OnAnEmptyBoardPausesEightyEightTimesAndStops) {
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  EXPECT_EQ(events.pauses, std::vector<std::int32_t>(88, kSpeedInitial));
  EXPECT_EQ(timer.settings.front(), 1);
  EXPECT_EQ(timer.settings.size(), 89u);
  EXPECT_EQ(timer.period, 0);  // so no further tick follows
  EXPECT_TRUE(poster.messages.empty());
}

TEST_F(CommandsTest, SliderMoveSetsTheCaptionAndTheNextPause) {
  EXPECT_EQ(OnSpeedChanged(state, 25), u"25 Ms");
  EXPECT_EQ(OnSpeedChanged(state, 50), u"50 Ms");
  EXPECT_EQ(OnSpeedChanged(state, 1), u"1 Ms");
  OnHotkey(state, platform, kF1);
  EXPECT_EQ(events.pauses, std::vector<std::int32_t>{1});
}

TEST_F(CommandsTest, ASliderMoveDuringTheFinalPausesTakesEffectAtTheNextPause) {
  int pauses_seen = 0;
  events.during_pause = [&] {
    if (++pauses_seen == 3) OnSpeedChanged(state, 40);
  };
  OnTimerTick(state, platform);
  ASSERT_EQ(events.pauses.size(), 88u);
  EXPECT_EQ(events.pauses[2], kSpeedInitial);
  EXPECT_EQ(events.pauses[3], 40);
}

TEST_F(CommandsTest, AnUnregisteredKeyNeverMatches) {
  state.hotkeys = HotkeyIds{kF1, 0, 0};  // F2 failed, Home never registered
  state.board = FullBoard();
  OnHotkey(state, platform, 0);
  EXPECT_TRUE(timer.settings.empty());
  EXPECT_TRUE(snapshots.windows.empty());
  EXPECT_TRUE(poster.messages.empty());
}

TEST_F(CommandsTest, HomeReadsTheBoardTheSolverThenClears) {
  snapshots.picture = tools::BoardSnapshot(FullBoard());
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(state.board.TileCount(), 208);
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  OnTimerTick(state, platform);
  EXPECT_EQ(PairsClicked(), 104);
  EXPECT_EQ(state.board.TileCount(), 0);
}

TEST_F(CommandsTest, HomeDuringTheFinalPausesRewritesTheBoardUnderTheRunningTick) {
  // The tick has run out of pairs and pauses; the user presses Home on a new
  // game, and the passes left in the same tick clear the new board.
  snapshots.picture = tools::BoardSnapshot(BoardFromText({"AB", "", "", "", "BA"}));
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
  EXPECT_EQ(poster.messages.front().window, state.game_window);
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
  state.board = FullBoard();
  snapshots.picture.clear();  // what a capture of a missing window gives
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(state.board.TileCount(), 0);
  // And F2 then clicks nothing.
  OnHotkey(state, platform, kF2);
  OnTimerTick(state, platform);
  EXPECT_TRUE(poster.messages.empty());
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
