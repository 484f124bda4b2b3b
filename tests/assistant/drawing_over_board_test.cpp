// What a game draws over its board that is not a tile: a panel when the
// round is cleared, a rectangle over cells the run emptied, black where
// another program's window covers the capture. Drawing is never pressed,
// never counted as tiles and never a reason to stop: the run clears the
// board, clicks only tiles, ends, and says what the game shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assistant/commands.h"
#include "board/geometry.h"
#include "support/run_fixture.h"
#include "tools/board_picture.h"

namespace marlovex {
namespace {

using testing::FakeGame;
using testing::kF1;
using testing::kF2;
using testing::kHome;

// The cells from `from` to `to` (both included), as one rectangle of pixels.
PixelRect Over(CellPos from, CellPos to) {
  const PixelRect a = CaptureRect(from);
  const PixelRect b = CaptureRect(to);
  return {a.x, a.y, b.x + b.width - a.x, b.y + b.height - a.y};
}

// A panel as games show one: a filled box with a border and lines of
// "text" across it.
void Panel(Image& picture, PixelRect box) {
  tools::FillRect(picture, box, Rgb(0x20, 0x40, 0x90));
  tools::FillRect(picture, {box.x, box.y, box.width, 3}, Rgb(0xF0, 0xC0, 0x30));
  tools::FillRect(picture, {box.x, box.y + box.height - 3, box.width, 3}, Rgb(0xF0, 0xC0, 0x30));
  for (std::int32_t y = box.y + 12; y + 4 < box.y + box.height - 8; y += 14) {
    for (std::int32_t x = box.x + 10; x + 9 < box.x + box.width - 10; x += 13) {
      tools::FillRect(picture, {x, y, 9, 5}, Rgb(0xFF, 0xFF, 0xFF));
    }
  }
}

class DrawingOverBoardTest : public testing::RunFixture {
 protected:
  void Start(std::int64_t effect_ms) {
    poster.messages.clear();
    state = AssistantState{};
    state.hotkeys = HotkeyIds{kF1, kF2, kHome, testing::kF3};
    snapshots.live = FakeGame(FullBoard());
    Game().effect_ms = effect_ms;
    Game().now = [this] { return clock.now_ms; };
    OnHotkey(state, platform, kHome);
  }

  void ExpectCleared() {
    EXPECT_FALSE(timer.Running()) << "the run never ended";
    ExpectCleanClicks();
    EXPECT_EQ(Game().presses.size(), 208u) << "a press on no tile";
    EXPECT_EQ(Game().Tiles().TileCount(), 0);
    EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
  }
};

// The round's end: a panel over the middle of the board once its last
// pair has gone, for a while or until the next round. The run ends on the
// empty board it made, whatever is drawn over it.
TEST_F(DrawingOverBoardTest, APanelAtTheRoundsEndIsNoBoard) {
  const PixelRect middle = Over({5, 3}, {14, 8});
  for (const std::int64_t effect_ms : {0, 300}) {
    for (const bool until_next_round : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "effects " << effect_ms << " ms, "
                                        << (until_next_round ? "until the next round" : "3 s"));
      Start(effect_ms);
      std::int64_t cleared_at = -1;
      Game().decorate = [&](Image& picture, const FakeGame& game) {
        if (game.Tiles().TileCount() != 0) return;
        if (cleared_at < 0) cleared_at = clock.now_ms;
        if (until_next_round || clock.now_ms - cleared_at < 3000) Panel(picture, middle);
      };
      OnHotkey(state, platform, kF2);
      FireUntilStopped();
      ExpectCleared();
    }
  }
}

// Something drawn over cells the run emptied, mid-run, for a time or for
// good: a rectangle, a text box, a black hole where the capture is covered.
// The cells stay empty; the run plays on around them.
TEST_F(DrawingOverBoardTest, DrawingOverEmptiedCellsNeverStopsTheRun) {
  struct Case {
    const char* name;
    std::function<void(Image&, PixelRect)> draw;
    std::int64_t for_ms;  // 0: for good
  };
  const std::vector<Case> cases = {
      {"a panel for good", Panel, 0},
      {"a panel for 2.5 s", Panel, 2500},
      {"black for 3 s", [](Image& p, PixelRect r) { tools::FillRect(p, r, Rgb(0, 0, 0)); }, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(0);
    // Once the first burst has gone, over the first three cells it emptied.
    std::vector<CellPos> under;
    std::int64_t since = -1;
    Game().decorate = [&](Image& picture, const FakeGame& game) {
      if (under.empty()) {
        if (game.presses.size() < 176) return;
        for (const auto& press : game.presses) {
          if (under.size() < 3 && game.Tiles().type(press.cell) == kBlank) {
            under.push_back(press.cell);
          }
        }
        since = clock.now_ms;
      }
      if (c.for_ms != 0 && clock.now_ms - since >= c.for_ms) return;
      for (const CellPos cell : under) c.draw(picture, CaptureRect(cell));
    };
    OnHotkey(state, platform, kF2);
    FireUntilStopped();
    ExpectCleared();
  }
}

// The game reshuffles mid-run while a box of one colour lies over some of
// its tiles for good: the faces under it cannot be placed, and though they
// look alike they are never pressed as a pair. The run plays the rest and
// ends.
TEST_F(DrawingOverBoardTest, FacesDrawnAlikeUnderABoxAreNeverAPair) {
  Start(0);
  const PixelRect box = Over({3, 3}, {6, 5});
  bool dealt = false;
  Game().after_press = [&](std::size_t presses) {
    if (presses != 60 || dealt) return;
    dealt = true;
    Game().Deal(Reshuffled(Game().Tiles(), 7));
  };
  Game().decorate = [&](Image& picture, const FakeGame&) {
    if (dealt) tools::FillRect(picture, box, Rgb(0, 0, 0));
  };
  OnHotkey(state, platform, kF2);
  FireUntilStopped();
  EXPECT_FALSE(timer.Running()) << "the run never ended";
  const auto& presses = Game().presses;
  // The burst posted before the reshuffle meets the new board as it comes.
  const std::size_t from = 176;
  ASSERT_GE(presses.size(), from);
  ExpectCleanClicks(from);
  for (std::size_t i = from; i < presses.size(); ++i) {
    const PixelRect r = CaptureRect(presses[i].cell);
    const bool under =
        r.x >= box.x && r.x < box.x + box.width && r.y >= box.y && r.y < box.y + box.height;
    EXPECT_FALSE(under) << "pressed under the box: " << presses[i].cell.col << ","
                        << presses[i].cell.row;
  }
}

}  // namespace
}  // namespace marlovex
