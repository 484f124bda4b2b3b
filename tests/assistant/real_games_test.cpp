// The run against a fake game that behaves as real games do: rounds dealt
// from a larger set of pictures, each its own subset; the selection drawn in
// ways the look has never seen; a hint ring the game draws by itself; card
// backs hiding every face for a while; clicks refused by a game that runs
// with higher rights. None of it may leave the assistant worse off than a
// blind run: every board is cleared, no click pairs two kinds, and the
// status says what the game shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "assistant/commands.h"
#include "board/geometry.h"
#include "solver/eliminate.h"
#include "support/run_fixture.h"
#include "tools/board_picture.h"

namespace marlovex {
namespace {

using testing::FakeGame;
using testing::kF1;
using testing::kF2;
using testing::kHome;

// Pictures the game deals its rounds from; each round shows 26 of them.
constexpr TileType kPictureSet = 36;

void Ring(Image& picture, CellPos cell, Colour outer, Colour inner) {
  const PixelRect r = CaptureRect(cell);
  for (std::int32_t depth = 0; depth < 2; ++depth) {
    const Colour c = depth == 0 ? outer : inner;
    const PixelRect in{r.x + depth, r.y + depth, r.width - 2 * depth, r.height - 2 * depth};
    tools::FillRect(picture, {in.x, in.y, in.width, 1}, c);
    tools::FillRect(picture, {in.x, in.y + in.height - 1, in.width, 1}, c);
    tools::FillRect(picture, {in.x, in.y, 1, in.height}, c);
    tools::FillRect(picture, {in.x + in.width - 1, in.y, 1, in.height}, c);
  }
}

// Each pixel of the cell moved by `change`: lightened, darkened, inverted.
template <typename Change>
void Recolour(Image& picture, CellPos cell, Change change) {
  const PixelRect r = CaptureRect(cell);
  for (std::int32_t y = r.y; y < r.y + r.height; ++y) {
    for (std::int32_t x = r.x; x < r.x + r.width; ++x) {
      const Colour c = picture.pixel(x, y);
      const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(change(static_cast<int>((c >> shift) & 0xFF)));
      };
      picture.SetPixel(x, y, Rgb(channel(16), channel(8), channel(0)));
    }
  }
}

// One card back over a cell: the same picture on every tile.
void CardBack(Image& picture, CellPos cell) {
  const PixelRect r = CaptureRect(cell);
  tools::FillRect(picture, r, Rgb(0x80, 0x20, 0x30));
  for (std::int32_t y = r.y + 2; y < r.y + r.height - 2; y += 4) {
    tools::FillRect(picture, {r.x + 2, y, r.width - 4, 1}, Rgb(0xE0, 0xC0, 0x40));
  }
}

class RealGamesTest : public testing::RunFixture {
 protected:
  // The clearable full board with its 26 kinds shown as 26 of kPictureSet
  // pictures, a subset of the round's own.
  static Board Dealt(unsigned round) {
    std::vector<TileType> pictures(kPictureSet);
    std::iota(pictures.begin(), pictures.end(), 1);
    std::mt19937 random(round);
    std::shuffle(pictures.begin(), pictures.end(), random);
    Board board = FullBoard();
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      BoardCell& cell = board.at(k);
      if (cell.type != kBlank) cell.type = pictures[static_cast<std::size_t>(cell.type - 1)];
    }
    return board;
  }

  // A fresh assistant against a game showing `board`, drawing each removal
  // for `effect_ms` (a line and fading tiles), Home read.
  void Start(const Board& board, std::int64_t effect_ms) {
    poster.messages.clear();
    state = AssistantState{};
    state.hotkeys = HotkeyIds{kF1, kF2, kHome, testing::kF3};
    snapshots.live = FakeGame(board);
    Game().effect_ms = effect_ms;
    Game().now = [this] { return clock.now_ms; };
    OnHotkey(state, platform, kHome);
  }

  void AutoRun() {
    OnHotkey(state, platform, kF2);
    FireUntilStopped();
    EXPECT_FALSE(timer.Running()) << "the run never stopped";
  }

  // The game is left with no pair, and the status says what is left.
  void ExpectNoPairLeftAndTold() {
    const Board left = Game().Tiles();
    EXPECT_FALSE(FindFirstPair(left).has_value());
    EXPECT_EQ(
        Status(),
        StatusText(
            {StatusKind::kAutoRunStopped, {}, (208 - left.TileCount()) / 2, left.TileCount()}))
        << "tiles left " << left.TileCount();
  }

  void ExpectCleared() {
    ExpectCleanClicks();
    EXPECT_EQ(Game().Tiles().TileCount(), 0);
    EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
    EXPECT_EQ(state.deepest_handlers, 1);
  }
};

// Twelve rounds in one session, each dealt from a larger set of pictures:
// new rounds between keys, between Home and F2, and in the middle of a run.
TEST_F(RealGamesTest, TwelveRoundsOfPicturesUnseenAreEachCleared) {
  for (const std::int64_t effect_ms : {0, 300}) {
    SCOPED_TRACE(effect_ms == 0 ? "drawn at once" : "a line and fading tiles for 300 ms");
    Start(Dealt(0), effect_ms);
    for (unsigned round = 0; round < 12; ++round) {
      SCOPED_TRACE(::testing::Message() << "round " << round);
      const std::size_t from = Game().presses.size();
      if (round > 0) Game().Deal(Dealt(round));
      if (round == 4) OnHotkey(state, platform, kHome);
      // Round 7's board is dealt afresh at its 60th click.
      const unsigned next = 100 + round;
      Game().after_press = [&, round, next](std::size_t press) {
        if (round == 7 && press == 60) Game().Deal(Dealt(next));
      };
      AutoRun();
      ExpectCleanClicks(from);
      EXPECT_EQ(Game().Tiles().TileCount(), 0);
      EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
      Game().after_press = nullptr;
    }
    EXPECT_EQ(state.deepest_handlers, 1);
  }
}

// The game keeps a tile selected and shows it in a way the look has never
// seen: on its own pixels lightened, darkened or inverted, with an edge of
// two colours, or with a frame outside the cell. A selection the look
// cannot see costs nothing: the board is cleared all the same.
TEST_F(RealGamesTest, ASelectionDrawnAnyWayCostsNothing) {
  struct Style {
    const char* name;
    void (*draw)(Image&, CellPos);
  };
  const Style styles[] = {
      {"lightened",
       [](Image& p, CellPos c) { Recolour(p, c, [](int v) { return (v + 255) / 2; }); }},
      {"darkened", [](Image& p, CellPos c) { Recolour(p, c, [](int v) { return v / 2; }); }},
      {"inverted", [](Image& p, CellPos c) { Recolour(p, c, [](int v) { return 255 - v; }); }},
      {"a two-colour edge",
       [](Image& p, CellPos c) { Ring(p, c, Rgb(0xFF, 0xFF, 0xFF), Rgb(0xE0, 0x10, 0x10)); }},
      {"a frame outside the cell", [](Image&, CellPos) {}},
  };
  for (const Style& style : styles) {
    for (const std::int64_t effect_ms : {0, 300}) {
      SCOPED_TRACE(::testing::Message() << style.name << ", effects " << effect_ms);
      Start(FullBoard(), effect_ms);
      Game().decorate = [&style](Image& picture, const FakeGame& game) {
        if (const std::optional<CellPos> s = game.Selection()) style.draw(picture, *s);
      };
      // A reshuffle late in the burst leaves a tile of the new board selected.
      Game().after_press = [this](std::size_t press) {
        if (press != 150) return;
        Game().Deal(Reshuffled(Game().Tiles(), 3));
        for (CellIndex k = kCellCount; k >= 1; --k) {
          if (Game().Tiles().at(k).type != kBlank) {
            Game().Press(PosOf(k));
            break;
          }
        }
      };
      const std::int64_t started = clock.now_ms;
      AutoRun();
      // The tile left selected is no drawing to wait out: the board is
      // taken once the game has drawn the burst's removals.
      EXPECT_LT(clock.now_ms - started, kUnclearWaitLimitMs);
      Flush();
      // What is left is what no order could take; the status says so.
      ExpectNoPairLeftAndTold();
      EXPECT_EQ(state.model.board().TileCount(), Game().Tiles().TileCount());
      EXPECT_FALSE(RunInProgress(state));
    }
  }
}

// The game flashes each removal, the two tiles and the empty cells in turn
// for 300 ms, and shows its selection with a two-colour edge. A removed tile
// shown again in its own cell is that flash, never a tile to press again:
// while its pair is in flight, once a look has seen the cells empty, and
// after the board was read again late in a burst.
TEST_F(RealGamesTest, AFlashingRemovalIsNeverPressedAgain) {
  const auto flashing = [this] {
    Game().line = false;
    Game().flash_phase_ms = 60;
    Game().decorate = [](Image& picture, const FakeGame& game) {
      if (const std::optional<CellPos> s = game.Selection()) {
        Ring(picture, *s, Rgb(0xFF, 0xFF, 0xFF), Rgb(0xE0, 0x10, 0x10));
      }
    };
  };
  for (const std::size_t reshuffle_at : {std::size_t{0}, std::size_t{150}, std::size_t{190}}) {
    SCOPED_TRACE(::testing::Message() << "reshuffled at press " << reshuffle_at);
    Start(FullBoard(), 300);
    flashing();
    Game().after_press = [this, reshuffle_at](std::size_t press) {
      if (press == reshuffle_at) Game().Deal(Reshuffled(Game().Tiles(), 8));
    };
    AutoRun();
    Flush();
    // The burst posted before the reshuffle plays on the board it moved;
    // every press after it is on a tile, in pairs of one kind.
    const std::size_t burst_end = reshuffle_at == 0 ? 0 : reshuffle_at <= 176 ? 176 : 208;
    const auto& presses = Game().presses;
    ASSERT_EQ(presses.size() % 2, 0u);
    for (std::size_t i = 0; i < presses.size(); i += 2) {
      if (i >= reshuffle_at && i < burst_end) continue;
      SCOPED_TRACE(::testing::Message() << "presses " << i + 1 << " and " << i + 2);
      EXPECT_NE(presses[i].type, kBlank);
      EXPECT_EQ(presses[i + 1].type, presses[i].type);
    }
    ExpectNoPairLeftAndTold();
  }
  // The player's selection at Home, then F1 again and again, queued at
  // once, each pair flashing as the next goes. The selection shown plainly
  // once the first press moves it is no sign of a new board.
  // Phases of 20 ms have the run's read of the settled picture fall on the
  // flash, 60 ms (the practice game's) on the empty cells.
  for (const std::int64_t phase_ms : {20, 60}) {
    SCOPED_TRACE(::testing::Message() << "flash phase " << phase_ms);
    Start(FullBoard(), 300);
    flashing();
    Game().flash_phase_ms = phase_ms;
    Game().Press({19, 11});
    ASSERT_TRUE(Game().HasSelection());
    OnHotkey(state, platform, kHome);
    const std::size_t from = Game().presses.size();
    for (int press = 0; press < 110; ++press) OnHotkey(state, platform, kF1);
    FireUntilStopped();
    ExpectCleanClicks(from);
    EXPECT_FALSE(FindFirstPair(Game().Tiles()).has_value());
  }
}

// The player's own selection, drawn lightened, at Home; then F1 pressed
// again and again, queued at once, while each removal fades for 200 ms. A
// fading tile is a picture of no kind of the round: it is the run's own
// removal being drawn, never a tile of a new board to press again.
TEST_F(RealGamesTest, QueuedF1sNeverPressAFadingPairAgain) {
  const Board board = FullBoard();
  CellPos last{};
  for (CellIndex k = kCellCount; k >= 1; --k) {
    if (board.at(k).type != kBlank) {
      last = PosOf(k);
      break;
    }
  }
  for (const std::int64_t effect_ms : {200, 600}) {
    for (const std::size_t per_picture : {std::size_t{1}, std::size_t{1000}}) {
      SCOPED_TRACE(::testing::Message()
                   << "fading " << effect_ms << " ms, presses per picture " << per_picture);
      Start(board, 0);
      Game().effect_ms = effect_ms;
      Game().line = false;
      Game().presses_per_picture = per_picture;
      Game().decorate = [](Image& picture, const FakeGame& game) {
        if (const std::optional<CellPos> s = game.Selection()) {
          Recolour(picture, *s, [](int v) { return (v + 255) / 2; });
        }
      };
      Game().Press(last);
      const std::size_t from = Game().presses.size();
      OnHotkey(state, platform, kHome);
      for (int press = 0; press < 115; ++press) OnHotkey(state, platform, kF1);
      FireUntilStopped();
      ExpectCleanClicks(from);
      EXPECT_FALSE(FindFirstPair(Game().Tiles()).has_value());
      EXPECT_EQ(state.model.board().TileCount(), Game().Tiles().TileCount());
    }
  }
}

// The game rings a linkable pair by itself once no press has come for a
// while. The ring is no selection: the run clears the board with clean
// clicks and never stops for it.
TEST_F(RealGamesTest, AHintRingTheGameDrawsIsNoSelection) {
  for (const Colour ring : {tools::kFrameColour, Rgb(0x20, 0xE0, 0xFF)}) {
    Start(FullBoard(), 300);
    std::int64_t last_press = clock.now_ms;
    Game().after_press = [&](std::size_t) { last_press = clock.now_ms; };
    Game().decorate = [&](Image& picture, const FakeGame& game) {
      if (clock.now_ms - last_press < 200) return;
      if (const std::optional<RemovedPair> pair = FindFirstPair(game.Tiles())) {
        Ring(picture, pair->first, ring, ring);
        Ring(picture, pair->second, ring, ring);
      }
    };
    AutoRun();
    ExpectCleared();
  }
}

// For a second from the 60th click every face is hidden under one card back
// (the game still takes clicks). The layout is the model's: its kinds stand,
// and the card backs are never read as one kind to pair.
TEST_F(RealGamesTest, FacesHiddenForAWhileKeepTheModelsKinds) {
  for (const std::int64_t effect_ms : {0, 300}) {
    SCOPED_TRACE(::testing::Message() << "effects " << effect_ms);
    Start(FullBoard(), effect_ms);
    std::int64_t hidden_from = -1;
    Game().after_press = [&](std::size_t press) {
      if (press == 60) hidden_from = clock.now_ms;
    };
    Game().decorate = [&](Image& picture, const FakeGame& game) {
      if (hidden_from < 0 || clock.now_ms >= hidden_from + 1000) return;
      const Board tiles = game.Tiles();
      for (CellIndex k = 1; k <= kCellCount; ++k) {
        if (tiles.at(k).type != kBlank) CardBack(picture, PosOf(k));
      }
    };
    AutoRun();
    ExpectCleared();
  }
}

// A game run as administrator refuses every posted click: the run stops at
// once and says how to fix it, and no pair is ever said removed.
TEST_F(RealGamesTest, AGameThatRefusesClicksSaysItRunsAsAdministrator) {
  for (const int key : {kF2, kF1}) {
    SCOPED_TRACE(key == kF2 ? "F2" : "F1");
    Start(FullBoard(), 0);
    poster.refuse = true;
    OnHotkey(state, platform, key);
    FireUntilStopped();
    EXPECT_FALSE(RunInProgress(state));
    EXPECT_EQ(Status(), u"游戏以管理员身份运行，请以管理员身份运行本助手");
    EXPECT_EQ(Game().Tiles().TileCount(), 208);
  }
}

}  // namespace
}  // namespace marlovex
