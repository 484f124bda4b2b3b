// Stones: tiles the game deals that never go. Pressed, they are refused,
// and no path crosses them; the rest of the board clears around them. The
// run learns a kind the game refuses twice for a block, presses it no more,
// plans around it, and ends saying what is left.
#include "assistant/blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "assistant/commands.h"
#include "assistant/log_events.h"
#include "assistant/text.h"
#include "game_board.h"
#include "layout.h"
#include "support/run_fixture.h"

namespace marlovex {
namespace {

using testing::FakeGame;
using testing::kF1;
using testing::kF2;
using testing::kHome;

class BlocksTest : public testing::RunFixture {
 protected:
  void Start(std::uint64_t seed, practice::LayoutKind layout, int stones, std::int64_t effect_ms) {
    poster.messages.clear();
    state = AssistantState{};
    state.hotkeys = HotkeyIds{kF1, kF2, kHome, testing::kF3};
    snapshots.live = FakeGame();
    Game().DealWithStones(seed, layout, stones);
    Game().effect_ms = effect_ms;
    Game().now = [this] { return clock.now_ms; };
    OnHotkey(state, platform, kHome);
  }

  // Presses on stones, and presses on empty cells.
  int StonePresses() const {
    int n = 0;
    for (const auto& press : snapshots.live->presses) n += press.type == practice::kStone;
    return n;
  }
  int BlankPresses() const {
    int n = 0;
    for (const auto& press : snapshots.live->presses) n += press.type == kBlank;
    return n;
  }
  // Press pairs on stones, the presses taken two by two from the first.
  int StonePairs() const {
    const auto& presses = snapshots.live->presses;
    int n = 0;
    for (std::size_t i = 0; i + 1 < presses.size(); i += 2) {
      n += presses[i].type == practice::kStone && presses[i + 1].type == practice::kStone;
    }
    return n;
  }
  // Pairs posted so far whose first click is on a stone.
  int StonePairsPosted() {
    const Board tiles = Game().Tiles();
    int n = 0;
    for (std::size_t i = 0; i < poster.messages.size(); i += 6) {
      const auto cell = testing::CellClickedAt(poster.messages[i].lparam);
      n += cell && tiles.type(*cell) == practice::kStone;
    }
    return n;
  }
};

// The layout's board for `seed` with `stones` stones along its top row from
// the left, where every two of them link along the edge from the start;
// each kind they left odd loses its last tile.
Board StonesOnTop(std::uint64_t seed, practice::LayoutKind layout, int stones) {
  FakeGame game;
  game.DealWithStones(seed, layout, 0);
  Board board = game.Tiles();
  std::map<TileType, int> count;
  for (int col = 1; col <= stones; ++col) board.SetType({col, 1}, practice::kStone);
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (board.at(k).type != kBlank) ++count[board.at(k).type];
  }
  for (CellIndex k = kCellCount; k >= 1; --k) {
    const TileType type = board.at(k).type;
    if (type == kBlank || type == practice::kStone || count[type] % 2 == 0) continue;
    board.SetType(PosOf(k), kBlank);
    --count[type];
  }
  return board;
}

TEST_F(BlocksTest, TheBoardClearsAroundStonesAndTheRunEndsSayingSo) {
  struct Case {
    practice::LayoutKind layout;
    int stones;
    std::int64_t effect_ms;
  };
  for (const Case c :
       {Case{practice::LayoutKind::kFull, 4, 0}, Case{practice::LayoutKind::kFull, 3, 0},
        Case{practice::LayoutKind::kSparse, 7, 300}, Case{practice::LayoutKind::kFull, 6, 300},
        Case{practice::LayoutKind::kFull, 9, 0}, Case{practice::LayoutKind::kFull, 13, 300}}) {
    for (const std::uint64_t seed : {3u, 11u}) {
      SCOPED_TRACE(::testing::Message()
                   << c.stones << " stones, seed " << seed << ", effects " << c.effect_ms << " ms");
      Start(seed, c.layout, c.stones, c.effect_ms);
      const int tiles = Game().TilesLeft();
      OnHotkey(state, platform, kF2);
      FireUntilStopped(20000);
      EXPECT_FALSE(timer.Running()) << "the run never ended";
      Flush();
      EXPECT_EQ(Game().TilesLeft(), 0) << "the board was not cleared around its stones";
      EXPECT_EQ(BlankPresses(), 0);
      // The first burst may press every pair of stones before any answer
      // shows; after it, a kind refused twice is pressed no more.
      EXPECT_LE(StonePresses(), 2 * (c.stones / 2 + 1)) << "the stones pressed on and on";
      EXPECT_EQ(Status(), u"已消除 " + DecimalText(tiles / 2) + u" 对，剩 " +
                              DecimalText(c.stones) + u" 块无法消除");
    }
  }
}

// F1 pressed again and again on a board with stones: a stone pair the game
// leaves untaken is followed by another kind's, whose going tells the
// refusal from a game that does not answer; each F1 removes a pair, and
// once only stones are left F1 says so.
TEST_F(BlocksTest, F1NeverLoopsOnStones) {
  for (const int stones : {4, 5}) {
    SCOPED_TRACE(::testing::Message() << stones << " stones");
    Start(5, practice::LayoutKind::kSparse, stones, 0);
    const int tiles = Game().TilesLeft();
    for (int press = 0; press < tiles / 2 && Game().TilesLeft() > 0; ++press) {
      OnHotkey(state, platform, kF1);
      FireUntilStopped(20000);
      ASSERT_FALSE(timer.Running());
      ASSERT_EQ(StatusCode(state.status.kind), std::string("pair-removed")) << press;
    }
    Flush();
    EXPECT_EQ(Game().TilesLeft(), 0);
    EXPECT_EQ(BlankPresses(), 0);
    // A stone pair untaken is pressed as it was for a while (a pause of the
    // game's would end), then goes after another kind, and once more after
    // the game took that: then it is a block.
    EXPECT_LE(StonePresses(), 8) << "the stones pressed on and on";
    OnHotkey(state, platform, kF1);
    FireUntilStopped(20000);
    EXPECT_EQ(Status(), u"已消除 0 对，剩 " + DecimalText(stones) + u" 块无法消除");
  }
}

// However the stones lie, a stone pair refused is pressed again only once
// the game has been seen answering, and then it is a block: two press
// pairs on the stones at most with F2. Only the round's first burst, posted
// before any answer, may press more: every pair of an even kind that links
// in it, for a kind the game has never refused looks like any other. F1's
// pair, the one F3 showed, is pressed as it was for a while first: a game's
// pause ends, and F1 then takes the pair it was asked for. A kind dealt odd (it can never all go)
// gets one pair a burst until it is seen taken. The run ends with the board cleared around the
// stones, saying so.
TEST_F(BlocksTest, EachBlockIsPressedTwiceAtMost) {
  enum class Lie { kDealt, kOnTop };
  struct Case {
    const char* name;
    practice::LayoutKind layout;
    std::uint64_t seed;
    int stones;
    Lie lie;
  };
  using practice::LayoutKind;
  const Case cases[] = {
      {"two dealt", LayoutKind::kSparse, 3, 2, Lie::kDealt},
      {"three dealt", LayoutKind::kFull, 5, 3, Lie::kDealt},
      {"four dealt", LayoutKind::kFull, 11, 4, Lie::kDealt},
      {"five dealt", LayoutKind::kSparse, 5, 5, Lie::kDealt},
      {"six dealt", LayoutKind::kSparse, 17, 6, Lie::kDealt},
      {"seven dealt", LayoutKind::kSparse, 3, 7, Lie::kDealt},
      {"ten dealt", LayoutKind::kSparse, 11, 10, Lie::kDealt},
      {"two linked", LayoutKind::kFull, 7, 2, Lie::kOnTop},
      {"three linked", LayoutKind::kFull, 3, 3, Lie::kOnTop},
      {"four linked", LayoutKind::kSparse, 5, 4, Lie::kOnTop},
      {"five linked", LayoutKind::kSparse, 11, 5, Lie::kOnTop},
      {"six linked", LayoutKind::kSparse, 3, 6, Lie::kOnTop},
      {"nine linked", LayoutKind::kFull, 7, 9, Lie::kOnTop},
  };
  for (const Case& c : cases) {
    for (const std::int32_t key : {kF2, kF1}) {
      SCOPED_TRACE(::testing::Message()
                   << c.name << ", seed " << c.seed << (key == kF2 ? ", F2" : ", F1"));
      Start(c.seed, c.layout, c.lie == Lie::kDealt ? c.stones : 0, 0);
      if (c.lie == Lie::kOnTop) {
        Game().Deal(StonesOnTop(c.seed, c.layout, c.stones));
        OnHotkey(state, platform, kHome);
      }
      ASSERT_EQ(Game().StonesLeft(), c.stones);
      const int pairs = Game().TilesLeft() / 2;
      int first_burst = 0;
      if (key == kF2) {
        OnHotkey(state, platform, kF2);
        Fire();
        first_burst = StonePairsPosted();
        FireUntilStopped(20000);
        EXPECT_FALSE(timer.Running()) << "the run never ended";
      } else {
        // One F1 more than the pairs: the last finds only stones.
        for (int press = 0; press <= pairs; ++press) {
          OnHotkey(state, platform, kF1);
          FireUntilStopped(20000);
          ASSERT_FALSE(timer.Running()) << "F1 never ended, press " << press;
        }
      }
      Flush();
      EXPECT_EQ(Game().TilesLeft(), 0) << "the board was not cleared around its stones";
      EXPECT_EQ(BlankPresses(), 0);
      EXPECT_EQ(Game().StonesLeft(), c.stones);
      if (key == kF2) {
        // After the first burst, one pair more at most: two in all when it
        // pressed none or one.
        EXPECT_LE(StonePairs(), std::max(2, first_burst + 1)) << "first burst " << first_burst;
        if (c.stones % 2 != 0) {
          EXPECT_LE(first_burst, 1) << "a kind dealt odd gets one pair a burst";
          EXPECT_LE(StonePairs(), 2);
        }
      } else {
        // F1's pair is pressed again as it was for a while, as a pause of
        // the game's would end: then another kind, and the stones once more.
        EXPECT_LE(StonePairs(), 4);
      }
      EXPECT_EQ(Status(), u"已消除 " + DecimalText(key == kF2 ? pairs : 0) + u" 对，剩 " +
                              DecimalText(c.stones) + u" 块无法消除");
    }
  }
}

// A game that stops answering for a while (a freeze) leaves a run of the
// burst's pairs whole, at its start, its end or between: never a block,
// however many pairs of a kind the freeze met. The board is cleared.
TEST_F(BlocksTest, AFreezeIsNoBlock) {
  struct Case {
    std::size_t at_press;
    std::int64_t for_ms;
  };
  for (const Case c : {Case{40, 3000}, Case{100, 4000}, Case{200, 300}, Case{10, 9000}}) {
    SCOPED_TRACE(::testing::Message()
                 << "frozen at press " << c.at_press << " for " << c.for_ms << " ms");
    Start(7, practice::LayoutKind::kFull, 0, 0);
    Game().presses_per_picture = 12;  // the burst meets the freeze as it is played
    std::int64_t thaw_ms = -1;
    Game().after_press = [&](std::size_t presses) {
      if (presses == c.at_press) {
        Game().responds = false;
        thaw_ms = clock.now_ms + c.for_ms;
      }
    };
    Game().now = [&] {
      if (thaw_ms >= 0 && clock.now_ms >= thaw_ms) Game().responds = true;
      return clock.now_ms;
    };
    OnHotkey(state, platform, kF2);
    FireUntilStopped(20000);
    EXPECT_FALSE(timer.Running());
    Flush();
    EXPECT_EQ(Game().TilesLeft(), 0);
    EXPECT_FALSE(state.blocks.Any());
    EXPECT_EQ(Status(), u"已消除 104 对，棋盘已清空");
  }
}

// How many pairs of a kind may go before the game answers about them: a
// kind left whole waits for the game to answer, then gets one pair, whose
// refusal makes it a block; a kind dealt odd gets one a burst until taken;
// every other kind has no limit.
TEST(BlocksRulesTest, AKindLeftWholeWaitsForAnAnswerThenGetsOnePair) {
  enum Step { kRefused, kRefusedAlone, kAnswered, kAnsweredAfterIt, kTaken };
  const struct {
    const char* name;
    std::vector<Step> steps;
    bool dealt_odd;
    int pairs;
  } cases[] = {
      {"never refused", {}, false, kAnyPairs},
      {"dealt odd", {}, true, 1},
      {"dealt odd, taken", {kTaken}, true, kAnyPairs},
      {"left whole, no answer since", {kRefused}, false, 0},
      {"left whole, the game answered since", {kRefused, kAnswered}, false, 1},
      {"left whole, a later pair of its burst taken", {kRefused, kAnsweredAfterIt}, false, 1},
      {"refused alone", {kRefusedAlone}, false, 1},
      {"a block", {kRefusedAlone, kRefused}, false, 0},
      {"left whole twice (a freeze), then answered", {kRefused, kRefused, kAnswered}, false, 1},
      {"left whole, then taken", {kRefused, kTaken}, false, kAnyPairs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Blocks blocks;
    for (const Step step : c.steps) {
      switch (step) {
        case kRefused:
          blocks.NoteRefused("stone", false);
          break;
        case kRefusedAlone:
          blocks.NoteRefused("stone", true);
          break;
        case kAnswered:
          blocks.NoteAnswered();
          break;
        case kAnsweredAfterIt:
          blocks.NoteAnswered("stone");
          break;
        case kTaken:
          blocks.NoteTaken("stone");
          break;
      }
    }
    blocks.NoteRefused("other", false);
    blocks.NoteAnswered("other");  // another kind's answer is not this one's
    EXPECT_EQ(blocks.PairsBeforeAnswer("stone", c.dealt_odd), c.pairs);
  }
}

// What makes a kind a block: two refusals, one at least while the game was
// seen answering; a new round forgets them. Its tiles become kinds of
// their own, within the board's count of kinds.
TEST(BlocksRulesTest, TwoRefusalsOneWithEvidenceMakeABlock) {
  const struct {
    const char* name;
    std::vector<bool> refusals;  // each with evidence or not
    bool block;
  } cases[] = {
      {"once", {true}, false},
      {"twice with evidence", {true, true}, true},
      {"twice, the second alone", {true, false}, true},
      {"twice, the first alone", {false, true}, true},
      {"twice with no evidence (a freeze)", {false, false}, false},
      {"thrice with no evidence", {false, false, false}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Blocks blocks;
    for (const bool evidence : c.refusals) blocks.NoteRefused("stone", evidence);
    EXPECT_EQ(blocks.IsBlock("stone"), c.block);
    EXPECT_FALSE(blocks.IsBlock("tile"));
    EXPECT_EQ(blocks.Any(), c.block);
  }

  {
    SCOPED_TRACE("refused alone, the game answering in between: a stone met by F1");
    Blocks blocks;
    blocks.NoteRefused("stone", false);
    blocks.NoteAnswered();
    blocks.NoteRefused("stone", false);
    EXPECT_TRUE(blocks.IsBlock("stone"));
  }
  {
    SCOPED_TRACE("refused in a pause, then taken: no block");
    Blocks blocks;
    blocks.NoteRefused("tile", false);
    blocks.NoteRefused("tile", false);
    blocks.NoteAnswered();
    blocks.NoteTaken("tile");
    blocks.NoteRefused("tile", false);
    EXPECT_FALSE(blocks.IsBlock("tile"));
  }

  Blocks blocks;
  blocks.NoteRefused("stone", true);
  blocks.NoteRefused("stone", true);
  Board board;
  const CellPos stones[] = {{1, 1}, {5, 5}, {19, 11}};
  for (const CellPos p : stones) board.at(p) = {7, "stone"};
  board.at(CellPos{2, 1}) = {1, "tile"};
  board.at(CellPos{3, 1}) = {1, "tile"};
  EXPECT_FALSE(OnlyBlocksLeft(board, blocks));
  EXPECT_EQ(WallBlocks(board, blocks), 3);
  std::vector<TileType> kinds;
  for (const CellPos p : stones) kinds.push_back(board.type(p));
  EXPECT_EQ(kinds, (std::vector<TileType>{2, 3, 4})) << "each its own, none the tiles' kind";
  EXPECT_EQ(board.type({2, 1}), 1);
  board.at(CellPos{2, 1}) = {};
  board.at(CellPos{3, 1}) = {};
  EXPECT_TRUE(OnlyBlocksLeft(board, blocks));
  blocks.Clear();
  EXPECT_FALSE(OnlyBlocksLeft(board, blocks));
}

}  // namespace
}  // namespace marlovex
