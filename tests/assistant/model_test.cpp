// The model's moves: what each one changes, and what it leaves as it was.
#include "assistant/model.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "assistant/blocks.h"
#include "board/geometry.h"
#include "game_board.h"
#include "layout.h"
#include "solver/eliminate.h"
#include "solver/link.h"
#include "solver/planned_step.h"
#include "solver/planner.h"
#include "support/fake_game.h"
#include "support/seeded_board.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

// A board whose cells carry pictures: each tile shows "tile-K" for its kind
// K, each empty cell the blank picture.
Board Pictured(Board board) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    BoardCell& cell = board.at(k);
    cell.image = cell.type == kBlank ? "blank" : "tile-" + std::to_string(cell.type);
  }
  return board;
}

ModelRead ReadOf(Board board, bool new_round) {
  ModelRead read;
  read.board = Pictured(std::move(board));
  read.blank = "blank";
  read.new_round = new_round;
  return read;
}

TEST(ModelTest, ANewRoundLearnsItsPicturesAndIsPlanned) {
  Model model;
  model.Adopt(ReadOf(BoardFromText({"AB", "", "BA"}), true), Blocks{}, true, 0);
  EXPECT_EQ(model.board().TileCount(), 4);
  EXPECT_TRUE(model.known().Contains("tile-1"));
  EXPECT_TRUE(model.known().Contains("tile-2"));
  EXPECT_FALSE(model.known().Contains("blank"));
  EXPECT_EQ(model.plan().pairs.size(), 2u);

  Model unplanned;
  unplanned.Adopt(ReadOf(BoardFromText({"AB", "", "BA"}), true), Blocks{}, false, 0);
  EXPECT_TRUE(unplanned.plan().pairs.empty());
}

// Within the round a read places only the round's pictures: two faces it
// could not place, drawn alike, are kinds of their own and never a pair;
// the round's pictures are not learnt from it.
TEST(ModelTest, FacesAReadWithinTheRoundCouldNotPlaceAreNeverAPair) {
  Model model;
  model.Adopt(ReadOf(BoardFromText({"AA", "BB"}), true), Blocks{}, true, 0);
  ModelRead within = ReadOf(BoardFromText({"AA", "BB", "CC"}), false);
  within.board.at(CellPos{1, 3}).image = "panel";
  within.board.at(CellPos{2, 3}).image = "panel";
  model.Adopt(std::move(within), Blocks{}, true, 0);
  EXPECT_NE(model.board().type({1, 3}), model.board().type({2, 3}));
  EXPECT_FALSE(model.known().Contains("panel"));
  for (const RemovedPair& pair : model.plan().pairs) {
    EXPECT_NE(pair.first.row, 3) << "a face under the panel is planned";
  }
}

TEST(ModelTest, ABlocksTilesAreKindsOfTheirOwnInEveryAdoptedRead) {
  Blocks blocks;
  for (int i = 0; i < kRefusalsForBlock; ++i) blocks.NoteRefused("tile-2", true);
  ASSERT_TRUE(blocks.IsBlock("tile-2"));
  Model model;
  model.Adopt(ReadOf(BoardFromText({"AB", "BA"}), true), blocks, true, 0);
  EXPECT_NE(model.board().type({2, 1}), model.board().type({1, 2}));
  EXPECT_EQ(model.board().type({1, 1}), model.board().type({2, 2}));
}

TEST(ModelTest, APairPressedGoesKeepingItsPicturesAndSpendsTheSelection) {
  Model model;
  ModelRead read = ReadOf(BoardFromText({"AA", "BB"}), true);
  read.selection = CellPos{1, 2};
  model.Adopt(std::move(read), Blocks{}, true, 0);
  ASSERT_EQ(model.selection(), (CellPos{1, 2}));
  const std::optional<RemovedPair> next = NextPair(model.board(), model.plan());
  ASSERT_TRUE(next);
  const std::size_t at = model.plan().next;
  model.Remove(*next);
  EXPECT_TRUE(model.board().IsBlank(next->first));
  EXPECT_TRUE(model.board().IsBlank(next->second));
  EXPECT_TRUE(model.EmptiedByRun(next->first));
  EXPECT_EQ(model.plan().next, at + 1);
  EXPECT_FALSE(model.selection());
}

// Pairs put back take the kind of a tile still held with their picture, or
// one of their own; the board is planned again.
TEST(ModelTest, PairsPutBackTakeTheirKindsAgainAndAreReplanned) {
  Model model;
  model.Adopt(ReadOf(BoardFromText({"AAAA", "BB"}), true), Blocks{}, true, 0);
  const RemovedPair a{{1, 1}, {2, 1}};
  const RemovedPair b{{1, 2}, {2, 2}};
  model.Remove(a);
  model.Remove(b);
  model.PutBack({a, b}, Blocks{}, true);
  EXPECT_EQ(model.board().TileCount(), 6);
  EXPECT_EQ(model.board().type({1, 1}), model.board().type({3, 1}));
  EXPECT_EQ(model.board().type({1, 2}), model.board().type({2, 2}));
  EXPECT_NE(model.board().type({1, 2}), model.board().type({1, 1}));
  EXPECT_EQ(model.plan().next, 0u);
  EXPECT_EQ(model.plan().pairs.size(), 3u);
}

// A removal seen lately keeps its tiles' pictures in the cells a read
// within the round shows empty, at the same scale only: a look then tells
// its flash from a tile come back.
TEST(ModelTest, ARemovalSeenLatelyKeepsItsPicturesAcrossARead) {
  const struct {
    const char* name;
    std::int64_t read_at_ms;
    bool kept;
  } cases[] = {
      {"read while the game may still draw it", kRemovalDrawnForMs - 1, true},
      {"read once it is drawn", kRemovalDrawnForMs, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Model model;
    model.Adopt(ReadOf(BoardFromText({"AA", "BB"}), true), Blocks{}, true, 0);
    const RemovedPair a{{1, 1}, {2, 1}};
    model.Remove(a);
    model.SeenGone({a}, 0);
    model.Adopt(ReadOf(BoardFromText({"", "BB"}), false), Blocks{}, true, c.read_at_ms);
    EXPECT_EQ(model.board().at(CellPos{1, 1}).image == "tile-1", c.kept);
    EXPECT_EQ(model.EmptiedByRun({1, 1}), c.kept);
  }
}

TEST(ModelTest, ForgettingPicturesKeepsTheBoard) {
  Model model;
  ModelRead read = ReadOf(BoardFromText({"AA"}), true);
  read.recognition.blank_template = "blank";
  model.Adopt(std::move(read), Blocks{}, true, 0);
  model.ForgetPictures();
  EXPECT_TRUE(model.recognition().blank_template.empty());
  EXPECT_FALSE(model.known().Contains("tile-1"));
  EXPECT_EQ(model.board().TileCount(), 2);
  model.Forget();
  EXPECT_EQ(model.board().TileCount(), 0);
  EXPECT_TRUE(model.blank().empty());
}

// A kind dealt odd can never all go, and may be stones that never go at
// all: the board is planned around it, so that the plan clears every other
// tile even when none of that kind goes; its pairs come where they link.
// The practice game's deals with stones clear around them by its own rule.
TEST(ModelTest, AKindDealtOddIsPlannedAround) {
  constexpr TileType kStones = 200;
  struct Case {
    int stones;
    std::uint64_t seed;
  };
  for (const Case c : {Case{7, 3}, Case{9, 7}, Case{13, 2}, Case{15, 2}, Case{17, 1}, Case{3, 5}}) {
    SCOPED_TRACE(::testing::Message() << c.stones << " stones, seed " << c.seed);
    testing::FakeGame game;
    game.DealWithStones(c.seed, practice::LayoutKind::kFull, c.stones);
    Board board = game.Tiles();
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      if (board.at(k).type == practice::kStone) board.at(k).type = kStones;
    }
    const std::vector<RemovedPair> plan = PlanFor(true, board, true);
    // Played on the game, where the stones never go and no path crosses them.
    Board played = board;
    SetApart(played, [&](const BoardCell& cell) { return cell.type == kStones; });
    int stone_pairs = 0;
    for (const RemovedPair& pair : plan) {
      if (board.type(pair.first) == kStones) {
        ++stone_pairs;
        continue;
      }
      ASSERT_EQ(played.type(pair.first), played.type(pair.second));
      ASSERT_TRUE(CanLink(played, pair.first, pair.second))
          << pair.first.col << "," << pair.first.row << " " << pair.second.col << ","
          << pair.second.row;
      RemovePair(played, pair);
    }
    EXPECT_EQ(played.TileCount(), c.stones);
    EXPECT_EQ(stone_pairs, c.stones / 2) << "the stones' pairs, where they link";
  }
  // With no kind odd, the plan is the full-clear plan, pair for pair; and so
  // it is where the rest does not clear around the odd kind, and walls
  // would cost pairs that may well go.
  const Board even = testing::ClearableFullBoard();
  EXPECT_EQ(PlanFor(true, even, true), PlanFullClear(even).pairs);
  Board odd = testing::SeededFullBoard(26, 5);
  for (CellIndex k = kCellCount; k >= 1; --k) {
    if (odd.at(k).type == 1) {
      odd.at(k).type = kBlank;
      break;
    }
  }
  EXPECT_EQ(PlanFor(true, odd, true), PlanFullClear(odd).pairs);
}

}  // namespace
}  // namespace marlovex
