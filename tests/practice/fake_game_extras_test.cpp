// The tests' fake game (tests/support/fake_game.h) holding what real games
// draw besides their tiles, as the assistant's tests play it: stones it
// refuses, the panel of a cleared round, and seeded drawings over its cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "greedy_clear.h"
#include "image/image.h"
#include "stones.h"
#include "support/fake_game.h"

namespace marlovex {
namespace {

using testing::FakeGame;

Image Shown(FakeGame& game) {
  Image picture;
  EXPECT_EQ(picture.Load(game.Picture({})), BmpError::kNone);
  return picture;
}

Colour Of(practice::Rgb c) { return Rgb(c.r, c.g, c.b); }

practice::Kinds KindsOf(const Board& board) {
  practice::Kinds kinds{};
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    kinds[static_cast<std::size_t>(k - 1)] = board.at(k).type;
  }
  return kinds;
}

// A round with stones is played to its end: presses on stones are refused,
// every other tile goes in the game's own clearing order, and the panel
// comes with the last pair and stays until the next deal.
TEST(FakeGameExtrasTest, StonesAreRefusedAndThePanelComesWithTheLastPair) {
  std::int64_t time = 0;
  FakeGame game;
  game.now = [&time] { return time; };
  game.cleared_panel_ms = practice::kUntilRound;
  game.DealWithStones(3, practice::LayoutKind::kSparse, 7);
  ASSERT_EQ(game.StonesLeft(), 7);

  std::vector<CellPos> stones;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (game.Tiles().at(k).type == practice::kStone) stones.push_back(PosOf(k));
  }
  const Board before = game.Tiles();
  game.Press(stones[0]);
  game.Press(stones[1]);
  EXPECT_EQ(game.refused_presses, 2u);
  EXPECT_EQ(KindsOf(game.Tiles()), KindsOf(before));
  const PixelRect stone = CaptureRect(stones[0]);
  EXPECT_EQ(Shown(game).pixel(stone.x + 13, stone.y + 15),
            Of(practice::PixelAt(practice::StonePicture(), 13, 15)));

  practice::GameBoard board(KindsOf(before));
  for (const practice::RemovedPair& pair : practice::ClearInReadingOrder(board)) {
    EXPECT_TRUE(game.DrawnOver(time).empty());
    game.Press({pair.first.col, pair.first.row});
    game.Press({pair.second.col, pair.second.row});
    time += 10;
  }
  EXPECT_EQ(game.TilesLeft(), 0);
  EXPECT_EQ(game.StonesLeft(), 7);
  const practice::Overlay panel = practice::ClearedPanel();
  time += 60000;
  ASSERT_EQ(game.DrawnOver(time).size(), 1u);
  EXPECT_EQ(Shown(game).pixel(panel.rect.x + 10, panel.rect.y + 10), Of(practice::kPanelColour));
  game.Deal(before);
  EXPECT_TRUE(game.DrawnOver(time).empty());
}

// The drawings of a seed come at the same times over the same cells in
// every game of that seed, from the time they start; a timed panel goes.
TEST(FakeGameExtrasTest, SeededDrawingsAreTheSameForASeedAndStartWhenTold) {
  std::int64_t time = 0;
  auto drawn = [&time](std::uint64_t seed) {
    FakeGame game(Board{});
    game.now = [&time] { return time; };
    game.chaos_seed = seed;
    game.chaos_start_ms = 1000;
    std::vector<std::string> seen;
    for (time = 0; time < 30000; time += 50) {
      for (const practice::Overlay& o : game.DrawnOver(time)) {
        seen.push_back(std::to_string(time) + " " + std::string(practice::NameOf(o.shape)) + " " +
                       std::to_string(o.rect.x) + "," + std::to_string(o.rect.y));
      }
    }
    return seen;
  };
  const std::vector<std::string> seven = drawn(7);
  EXPECT_EQ(seven, drawn(7));
  EXPECT_NE(seven, drawn(8));
  ASSERT_FALSE(seven.empty());
  EXPECT_GE(std::stoi(seven.front()), 1000);

  FakeGame game(Board{});
  game.now = [&time] { return time; };
  game.cleared_panel_ms = 1500;
  Board pair;
  pair.SetType({1, 1}, 5);
  pair.SetType({2, 1}, 5);
  game.Deal(pair);
  time = 100;
  game.Press({1, 1});
  game.Press({2, 1});
  EXPECT_EQ(game.DrawnOver(1599).size(), 1u);
  EXPECT_TRUE(game.DrawnOver(1600).empty());
}

}  // namespace
}  // namespace marlovex
