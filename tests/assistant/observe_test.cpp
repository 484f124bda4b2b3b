// The read's facts, gathered by a pure function from the model and a
// picture: what is drawn over cells the run saw empty is read empty, unless
// the picture is a plausible new board or a tile of the round shows there.
#include "assistant/observe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/cell_reader.h"
#include "board/geometry.h"
#include "board/recognition.h"
#include "support/assistant_fixture.h"
#include "support/stretched_board.h"
#include "support/text_board.h"
#include "tools/board_picture.h"

namespace marlovex {
namespace {

class ObserveTest : public testing::AssistantTest {
 protected:
  // A small board of four pairs, read at Home: the model.
  void SetUp() override { Read(testing::BoardFromText({"AB", "BA", "CD", "DC"})); }

  // The model's cells that hold no tile, from the last row up.
  std::vector<CellPos> EmptyCells(int count) const {
    std::vector<CellPos> cells;
    for (CellIndex k = kCellCount; k >= 1 && static_cast<int>(cells.size()) < count; --k) {
      if (state.model.board().at(k).type == kBlank) cells.push_back(PosOf(k));
    }
    return cells;
  }

  // The picture as the snapshot source gives it: its stretch, if any, read
  // from its resolution fields.
  GameRead ReadOf(Image picture) {
    return ObserveRead(state.model, state.run.in_flight, clock.now_ms,
                       CaptureOfFile(std::move(picture).Serialize()));
  }
};

TEST_F(ObserveTest, DrawingOverEmptyCellsIsReadEmpty) {
  Image picture = tools::DrawBoard(state.model.board());
  const std::vector<CellPos> under = EmptyCells(12);
  for (const CellPos p : under) tools::FillRect(picture, CaptureRect(p), Rgb(0x20, 0x40, 0x90));
  const GameRead read = ReadOf(std::move(picture));
  EXPECT_EQ(read.seen.covered, 12);
  EXPECT_EQ(read.seen.unknown, 0);
  EXPECT_TRUE(read.seen.placed_plausible);
  EXPECT_EQ(read.placed_read.read.summary.tiles, 8);
  for (const CellPos p : under) EXPECT_TRUE(read.placed.IsBlank(p));
}

TEST_F(ObserveTest, AnEmptyBoardDrawnOverIsCleared) {
  Board cleared = state.model.board();
  for (CellIndex k = 1; k <= kCellCount; ++k) cleared.at(k).type = kBlank;
  Image picture = tools::DrawBoard(cleared);
  tools::FillRect(picture, CaptureRect({8, 5}), Rgb(0xC8, 0x30, 0x20));
  // The model knows the tiles gone: the run took them.
  for (CellIndex a = 1; a <= kCellCount; ++a) {
    for (CellIndex b = a + 1; b <= kCellCount; ++b) {
      const TileType kind = state.model.board().at(a).type;
      if (kind != kBlank && state.model.board().at(b).type == kind) {
        state.model.Remove({PosOf(a), PosOf(b)});
      }
    }
  }
  ASSERT_EQ(state.model.board().TileCount(), 0);
  const GameRead read = ReadOf(std::move(picture));
  EXPECT_TRUE(read.seen.cleared);
  EXPECT_EQ(read.seen.covered, 1);
}

// What says otherwise: a plausible new board dealt on cells the run saw
// empty, or a tile of the round moved onto one.
TEST_F(ObserveTest, ANewBoardOrATileOfTheRoundOnAnEmptyCellIsNoCovering) {
  {
    SCOPED_TRACE("a new board of new pictures");
    Board next;
    const std::vector<CellPos> cells = EmptyCells(8);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      next.SetType(cells[i], static_cast<TileType>(20 + i / 2));
    }
    const GameRead read = ReadOf(tools::DrawBoard(next));
    EXPECT_EQ(read.seen.covered, 0);
    EXPECT_TRUE(read.seen.fresh_plausible);
  }
  {
    SCOPED_TRACE("a tile of the round moved onto an empty cell, a box beside it");
    Board moved = state.model.board();
    const std::vector<CellPos> cells = EmptyCells(2);
    moved.SetType(cells[0], moved.type({1, 1}));
    moved.SetType({1, 1}, kBlank);
    Image picture = tools::DrawBoard(moved);
    tools::FillRect(picture, CaptureRect(cells[1]), Rgb(0, 0, 0));
    const GameRead read = ReadOf(std::move(picture));
    EXPECT_EQ(read.seen.covered, 0);
    EXPECT_FALSE(read.placed.IsBlank(cells[1])) << "the box is for the read to say";
  }
}

// A reshuffle read from a picture the system stretched: each tile the game
// moved shows another tile of the round, whatever phase of the stretch it
// now lies at, and the read is the reshuffled board even with a pair of the
// burst still shown whole.
TEST_F(ObserveTest, AReshuffleOnAStretchedPictureMovesEveryTile) {
  const struct {
    std::int32_t percent;
    testing::Smoothing smoothing;
  } displays[] = {{125, testing::Smoothing::kBilinear},
                  {150, testing::Smoothing::kBilinear},
                  {125, testing::Smoothing::kNearest},
                  {150, testing::Smoothing::kNearest}};
  const Board dealt = FullBoard();
  // Every kind but the first pair's becomes the next kind: the pair stays
  // where it was, clicked and not yet taken.
  const CellPos first{1, 1};
  CellPos partner{};
  for (CellIndex k = kCellCount; k >= 1; --k) {
    if (PosOf(k) != first && dealt.at(k).type == dealt.type(first)) partner = PosOf(k);
  }
  const RemovedPair kept{first, partner};
  Board shuffled = dealt;
  std::vector<CellPos> moved;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const CellPos p = PosOf(k);
    if (dealt.at(k).type == kBlank || p == first || p == partner) continue;
    shuffled.SetType(p, static_cast<TileType>(dealt.at(k).type % 26 + 1));
    moved.push_back(p);
  }
  for (const auto& display : displays) {
    SCOPED_TRACE(std::to_string(display.percent) + "% " + testing::NameOf(display.smoothing));
    const auto shown = [&](const Board& board) {
      return testing::StretchedPicture(tools::DrawBoard(board), display.percent, display.smoothing);
    };
    // The model, as Home reads it from the same display.
    state = AssistantState{};
    const Image home = shown(dealt);
    ModelRead home_read;
    const ReadResult result = ReadBoard(home_read.board, home_read.recognition, home);
    ASSERT_TRUE(result.summary.Plausible());
    home_read.blank = result.blank;
    home_read.stretch = StretchOf(home);
    home_read.new_round = true;
    state.model.Adopt(std::move(home_read), state.blocks, state.planning, 0);
    state.run.in_flight = {kept};

    const Image picture = shown(shuffled);
    const GameRead read = ReadOf(picture);
    EXPECT_TRUE(read.seen.tiles_moved);
    const std::vector<CellPos> found = MovedTiles(state.model, *ReaderFor(picture), read.placed);
    EXPECT_EQ(found.size(), moved.size());
    EXPECT_TRUE(found == moved);
    EXPECT_EQ(read.seen.unknown, 0);
    Facts facts;
    facts.look.changed = static_cast<int>(moved.size());
    facts.progress.in_flight = true;
    facts.window = WindowFact::kBound;
    facts.read = read.seen;
    EXPECT_EQ(Decide(facts).rule, "read-plausible");
  }
}

}  // namespace
}  // namespace marlovex
