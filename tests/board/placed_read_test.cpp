// Reading the game again within a round: only blank, this round's tile
// pictures and framed ones are placed; anything else is counted, never
// made a kind. And a first read that finds the selected tile as a kind of
// one puts it in its kind.
#include "board/placed_read.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "board/geometry.h"
#include "support/stretched_board.h"
#include "support/text_board.h"
#include "tools/board_picture.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

Board Dealt() { return BoardFromText({"AB.A", "B..C", "...C"}); }

struct PlacedCase {
  const char* name;
  std::function<void(Board&)> game;   // the game's board now
  std::function<void(Image&)> draws;  // drawn over it for a while
  int tiles;                          // tiles placed in this round's kinds
  int unknown;                        // cells of no picture of the round
  std::optional<CellPos> framed;
};

TEST(ReadPlacedTest, PlacesOnlyWhatTheRoundHasShown) {
  const PlacedCase cases[] = {
      {"the board as dealt", [](Board&) {}, [](Image&) {}, 6, 0, std::nullopt},
      {"tiles moved about",
       [](Board& b) {
         b.SetType({1, 1}, 2), b.SetType({2, 1}, 1);
       },
       [](Image&) {}, 6, 0, std::nullopt},
      {"a pair fading out", [](Board&) {},
       [](Image& p) {
         tools::FadeCell(p, {4, 2});
         tools::FadeCell(p, {4, 3});
       },
       4, 2, std::nullopt},
      {"a line over blank cells",
       [](Board& b) {
         b.SetType({4, 2}, kBlank), b.SetType({4, 3}, kBlank);
       },
       [](Image& p) {
         tools::DrawLinkLine(p, {{4, 2}, {4, 3}});
       },
       4, 2, std::nullopt},
      {"a tile framed", [](Board&) {},
       [](Image& p) {
         tools::FrameCell(p, {1, 2}, 2);
       },
       6, 0, CellPos{1, 2}},
  };
  // At the game's own size and as two scaled displays stretch it: a tile of
  // the round is known at any phase, a frame seen round a known tile.
  const struct {
    std::int32_t percent;
    testing::Smoothing smoothing;
  } displays[] = {{100, testing::Smoothing::kNearest},
                  {150, testing::Smoothing::kBilinear},
                  {125, testing::Smoothing::kBicubic}};
  for (const auto& display : displays) {
    SCOPED_TRACE(display.percent);
    const auto shown = [&](const Image& own) {
      return display.percent == 100
                 ? own
                 : testing::StretchedPicture(own, display.percent, display.smoothing);
    };
    Board model;
    RecognitionState recognition;
    const ReadResult home = ReadBoard(model, recognition, shown(tools::DrawBoard(Dealt())));
    ASSERT_TRUE(home.summary.Plausible());
    const KnownPictures known = KnownPictures::FromBoard(model, home.blank);
    for (const PlacedCase& c : cases) {
      SCOPED_TRACE(c.name);
      Board game = Dealt();
      c.game(game);
      Image picture = tools::DrawBoard(game);
      c.draws(picture);
      Board read;
      RecognitionState state = recognition;
      const PlacedRead placed = ReadPlaced(read, state, known, shown(picture));
      EXPECT_EQ(placed.known, c.tiles);
      EXPECT_EQ(placed.unknown, c.unknown);
      EXPECT_EQ(placed.framed.has_value(), c.framed.has_value());
      if (placed.unknown == 0) {
        // Every tile read is of the game's own kind, and shows its own picture.
        for (CellIndex k = 1; k <= kCellCount; ++k) {
          EXPECT_EQ(read.at(k).type == kBlank, game.at(k).type == kBlank) << "cell " << k;
          if (game.at(k).type == kBlank) continue;
          for (CellIndex j = 1; j < k; ++j) {
            if (game.at(j).type == kBlank) continue;
            EXPECT_EQ(read.at(j).type == read.at(k).type, game.at(j).type == game.at(k).type);
          }
        }
      }
    }
  }
}

struct FramedCase {
  const char* name;
  Board board;
  std::function<void(Image&)> draws;
  std::optional<CellPos> placed;
  int kinds;
};

TEST(PlaceFramedTileTest, PutsTheOneSelectedTileInItsKind) {
  const FramedCase cases[] = {
      {"a tile framed two pixels deep", Dealt(),
       [](Image& p) {
         tools::FrameCell(p, {4, 1}, 2);
       },
       CellPos{4, 1}, 3},
      {"one pixel deep", Dealt(),
       [](Image& p) {
         tools::FrameCell(p, {2, 1}, 1);
       },
       CellPos{2, 1}, 3},
      {"nothing selected", Dealt(), [](Image&) {}, std::nullopt, 3},
      {"a lone kind that is no framed tile", BoardFromText({"AB.A", "B..C", "...D"}), [](Image&) {},
       std::nullopt, 4},
      {"two framed tiles are no one selection", Dealt(),
       [](Image& p) {
         tools::FrameCell(p, {4, 1});
         tools::FrameCell(p, {4, 2});
       },
       std::nullopt, 5},
      {"a faded tile is not framed", Dealt(),
       [](Image& p) {
         tools::FadeCell(p, {4, 1});
       },
       std::nullopt, 4},
  };
  for (const FramedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Image picture = tools::DrawBoard(c.board);
    c.draws(picture);
    Board read;
    RecognitionState state;
    ReadBoard(read, state, picture);
    const std::optional<CellPos> placed = PlaceFramedTile(read);
    ASSERT_EQ(placed.has_value(), c.placed.has_value());
    EXPECT_EQ(Summarise(read).kinds, c.kinds);
    if (placed) {
      EXPECT_TRUE(*placed == *c.placed);
      EXPECT_TRUE(Summarise(read).Plausible());
    }
  }
}

}  // namespace
}  // namespace marlovex
