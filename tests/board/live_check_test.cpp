/*
 * Checks how a later picture of the game is held against the model kept since Home. ReadBoard must
 * come first: it fills the model and returns the blank picture that CompareWithModel needs. Each
 * table case then edits a copy of the model, the game's board and the drawn picture separately,
 * and states which cells count as pending, changed or drawn over. The remaining tests cover a
 * one-pixel difference, a missing picture and a doubtful first read.
 */
#include "board/live_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/geometry.h"
#include "board/recognition.h"
#include "support/stretched_board.h"
#include "support/text_board.h"
#include "tools/board_picture.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

// The game's board at Home: row 1 "AB.A", row 2 "B...".
Board Dealt() { return BoardFromText({"AB.A", "B"}); }

// One later look at the dealt board. The model's side comes from `cleared`, the game's from `game`
// and then `draws`, so the two can disagree in a controlled way.
struct LiveCase {
  const char* name;
  // What the model did since Home (cells it cleared).
  std::vector<CellPos> cleared;
  // What the game shows now, drawn from the dealt board.
  std::function<void(Board&)> game;
  LiveVerdict verdict;
  // The cell lists are compared as vectors, so their order matters: row by row, left to right,
  // which puts {2, 1} before {1, 2}.
  std::vector<CellPos> pending;
  std::vector<CellPos> changed;
  // What the game draws over its board for a while, and what the look
  // must make of it.
  std::function<void(Image&)> draws = [](Image&) {};
  // Cases that leave out the last members expect no cell drawn over and no frame.
  std::vector<CellPos> drawn = {};
  std::optional<CellPos> framed = std::nullopt;
};

// Takes tiles off the game's board; what the model removed is listed in `cleared` instead.
void Clear(Board& b, std::initializer_list<CellPos> cells) {
  for (const CellPos p : cells) b.SetType(p, kBlank);
}

const LiveCase kCases[] = {
    {"nothing happened", {}, [](Board&) {}, LiveVerdict::kSame, {}, {}},
    {"a pair removed by both",
     {{1, 1}, {4, 1}},
     [](Board& b) {
       Clear(b, {{1, 1}, {4, 1}});
     },
     LiveVerdict::kSame,
     {},
     {}},
    {"a pair clicked, the game not there yet",
     {{1, 1}, {4, 1}},
     [](Board&) {},
     LiveVerdict::kPendingOnly,
     {{1, 1}, {4, 1}},
     {}},
    {"half of a pair gone",
     {{1, 1}, {4, 1}},
     [](Board& b) {
       // Cell 1,1 is now blank on both sides, so the wait is for 4,1 alone, which still shows its
       // dealt A.
       Clear(b, {{1, 1}});
     },
     LiveVerdict::kPendingOnly,
     {{4, 1}},
     {}},
    {"the player removed a pair",
     {},
     [](Board& b) {
       Clear(b, {{2, 1}, {1, 2}});
     },
     LiveVerdict::kChanged,
     {},
     {{2, 1}, {1, 2}}},
    {"a tile where the model has none",
     {},
     [](Board& b) {
       // Kind 2 is the dealt B, a picture this round has shown, and that makes it a change. The
       // same cell with kind 3, further down, counts as drawing.
       b.SetType({3, 1}, 2);
     },
     LiveVerdict::kChanged,
     {},
     {{3, 1}}},
    {"tiles moved about",
     {},
     [](Board& b) {
       b.SetType({1, 1}, 2);
       b.SetType({2, 1}, 1);
     },
     LiveVerdict::kChanged,
     {},
     {{1, 1}, {2, 1}}},
    {"a cleared cell shows another tile",
     {{1, 1}, {4, 1}},
     [](Board& b) {
       // The removal of 4,1 has arrived. Cell 1,1 shows B where A was dealt, so it is no late
       // removal of the A and must not be reported as pending.
       Clear(b, {{4, 1}});
       b.SetType({1, 1}, 2);
     },
     LiveVerdict::kChanged,
     {},
     {{1, 1}}},
    {"a new round of the same pictures",
     {{1, 1}, {4, 1}, {2, 1}, {1, 2}},
     [](Board& b) {
       // The model is empty by now. Cell 2,1 held a B and shows an A, so it is changed; with its
       // old B it would look like a removal still under way.
       b = BoardFromText({".AA", "", "", "", "", "", "", "", "", "", "BB"});
     },
     LiveVerdict::kChanged,
     {},
     {{2, 1}, {3, 1}, {1, 11}, {2, 11}}},
    // Pictures no read of this round has shown are the game drawing, until
    // the run's bound says otherwise.
    {"a tile of a picture never seen",
     {},
     [](Board& b) {
       b.SetType({3, 1}, 3);
     },
     LiveVerdict::kDrawing,
     {},
     {},
     [](Image&) {},
     {{3, 1}}},
    {"a removal's path drawn over an emptied cell and blank ones",
     {{1, 1}, {4, 1}},
     [](Board& b) {
       Clear(b, {{1, 1}, {4, 1}});
     },
     LiveVerdict::kDrawing,
     {},
     {},
     [](Image& picture) {
       // The path runs down from 4,1 to 4,3 and then left to 2,3. The cells it crosses between
       // those points, 4,2 and 3,3, are expected too, and the bend at 4,3 is listed once.
       tools::DrawLinkLine(picture, {{4, 1}, {4, 3}, {2, 3}});
     },
     {{4, 1}, {4, 2}, {2, 3}, {3, 3}, {4, 3}}},
    {"the emptied pair fading out",
     {{1, 1}, {4, 1}},
     [](Board&) {},
     LiveVerdict::kDrawing,
     {},
     {},
     [](Image& picture) {
       // Unfaded, these two cells would be pending, as in the case of the clicked pair. Faded,
       // they match neither the blank picture nor the dealt tile, so they move to the drawn list.
       tools::FadeCell(picture, {1, 1});
       tools::FadeCell(picture, {4, 1});
     },
     {{1, 1}, {4, 1}}},
    {"one of the pair gone, the other fading",
     {{1, 1}, {4, 1}},
     [](Board& b) {
       Clear(b, {{1, 1}});
     },
     LiveVerdict::kDrawing,
     {},
     {},
     [](Image& picture) {
       tools::FadeCell(picture, {4, 1});
     },
     {{4, 1}}},
    {"a model's tile faded: drawn over, not yet a change",
     {},
     [](Board&) {},
     LiveVerdict::kDrawing,
     {},
     {},
     [](Image& picture) {
       tools::FadeCell(picture, {2, 1});
     },
     {{2, 1}}},
    {"the selected tile framed",
     {},
     [](Board&) {},
     LiveVerdict::kSame,
     {},
     {},
     [](Image& picture) {
       // A frame round the tile the model expects is no difference: the verdict stays kSame and
       // the cell is reported in `framed`.
       tools::FrameCell(picture, {2, 1});
     },
     {},
     CellPos{2, 1}},
    {"the first of the pair pressed, framed, the game not there yet",
     {{1, 1}, {4, 1}},
     [](Board&) {},
     LiveVerdict::kPendingOnly,
     {{1, 1}, {4, 1}},
     {},
     [](Image& picture) {
       // The model has already cleared this cell, so its framed tile still counts as a pending
       // removal and `framed` stays empty.
       tools::FrameCell(picture, {1, 1}, 3);
     }},
    {"another tile framed where the model has one",
     {},
     [](Board& b) {
       // The tile is recognised through its frame as an A where the model has a B, so the cell is
       // a change and not a selection.
       b.SetType({2, 1}, 1);
     },
     LiveVerdict::kChanged,
     {},
     {{2, 1}},
     [](Image& picture) {
       tools::FrameCell(picture, {2, 1}, 1);
     }},
    {"drawing and a change: the change wins",
     {{1, 1}, {4, 1}},
     [](Board& b) {
       Clear(b, {{4, 1}, {2, 1}, {1, 2}});
     },
     LiveVerdict::kChanged,
     {},
     {{2, 1}, {1, 2}},
     [](Image& picture) {
       // The faded cell is still listed as drawn although the verdict is kChanged: the verdict
       // picks one outcome, the lists keep both.
       tools::FadeCell(picture, {1, 1});
     },
     {{1, 1}}},
};

// The game as the look sees it: at its own size, or stretched by a scaled
// display.
struct Display {
  std::int32_t percent;
  testing::Smoothing smoothing;
};
const Display kDisplays[] = {{100, testing::Smoothing::kNearest},
                             {150, testing::Smoothing::kBilinear},
                             {125, testing::Smoothing::kBicubic},
                             {200, testing::Smoothing::kNearest}};

Image Shown(Image own, const Display& display) {
  // At 100 percent the picture goes through untouched, so that row tests exact pixels without any
  // resampling.
  if (display.percent == 100) return own;
  return testing::StretchedPicture(own, display.percent, display.smoothing);
}

// The same at every display scale: a stretched game's look holds each cell
// against that cell's own earlier picture, at the same phase.
TEST(LiveCheckTest, TellsPendingRemovalsFromChanges) {
  for (const Display& display : kDisplays) {
    SCOPED_TRACE(::testing::Message()
                 << display.percent << "% " << testing::NameOf(display.smoothing));
    Board dealt_model;
    RecognitionState recognition;
    // Home's read goes through the same display as the later looks. Stretching alters the pixels,
    // so a read at another scale would give pictures that the looks could not match.
    const ReadResult read =
        ReadBoard(dealt_model, recognition, Shown(tools::DrawBoard(Dealt()), display));
    ASSERT_TRUE(read.summary.Plausible());
    for (const LiveCase& c : kCases) {
      SCOPED_TRACE(c.name);
      // Each case starts from a fresh copy, so the cells one case clears do not leak into the
      // next. The comparison is given no other record of the dealt tiles than this model.
      Board model = dealt_model;
      for (const CellPos p : c.cleared) model.SetType(p, kBlank);
      Board game = Dealt();
      c.game(game);
      Image picture = tools::DrawBoard(game);
      // Drawn on the picture at the game's own size, before Shown stretches it, so that fades,
      // lines and frames are scaled along with the tiles.
      c.draws(picture);

      const LiveComparison seen = CompareWithModel(model, read.blank, Shown(picture, display));
      EXPECT_EQ(VerdictCode(seen.verdict), VerdictCode(c.verdict));
      EXPECT_EQ(seen.pending, c.pending);
      EXPECT_EQ(seen.drawn, c.drawn);
      EXPECT_EQ(seen.changed, c.changed);
      EXPECT_EQ(seen.framed, c.framed);
    }
  }
}

// A tile one pixel off is no tile of the round: the game drawing over it,
// waited for, never taken as the model's tile.
TEST(LiveCheckTest, OnePixelOfATileIsNotTheTile) {
  Board model;
  RecognitionState recognition;
  std::string snapshot = tools::BoardSnapshot(Dealt());
  // The read has to come before the Load below, which moves the snapshot's bytes away.
  const ReadResult read = ReadBoard(model, recognition, snapshot);
  Image picture;
  ASSERT_EQ(picture.Load(std::move(snapshot)), BmpError::kNone);
  const PixelRect rect = CaptureRect({2, 1});
  // Flips the lowest bit of the cell's bottom right pixel, at 45 + 25 = 70 across and 185 + 29 =
  // 214 down. The last pixel shows that the whole cell is compared.
  picture.SetPixel(rect.x + 25, rect.y + 29, picture.pixel(rect.x + 25, rect.y + 29) ^ 1);
  const LiveComparison seen = CompareWithModel(model, read.blank, picture);
  EXPECT_EQ(seen.verdict, LiveVerdict::kDrawing);
  EXPECT_EQ(seen.drawn, (std::vector<CellPos>{{2, 1}}));
}

TEST(LiveCheckTest, NoPictureMatchesOnlyABoardReadFromNone) {
  const Image none;
  Board unread;
  RecognitionState recognition;
  const ReadResult nothing = ReadBoard(unread, recognition, std::string{});
  // Neither side has a picture, so there is nothing to differ.
  EXPECT_EQ(CompareWithModel(unread, nothing.blank, none).verdict, LiveVerdict::kSame);

  Board model;
  const ReadResult read = ReadBoard(model, recognition, tools::BoardSnapshot(Dealt()));
  const LiveComparison seen = CompareWithModel(model, read.blank, none);
  EXPECT_EQ(seen.verdict, LiveVerdict::kChanged);
  // Once the model comes from a real picture, losing the picture reports all 209 cells as changed,
  // the empty ones included.
  EXPECT_EQ(seen.changed.size(), static_cast<std::size_t>(kCellCount));
}

// A read too doubtful to keep its blank template still checks its own
// empty cells against the picture it took for one.
TEST(LiveCheckTest, ADoubtfulReadKeepsItsBlankForTheCheck) {
  // A appears twice and B once, and the odd count makes the read implausible.
  const Board odd = BoardFromText({"AB", "A"});
  Board model;
  RecognitionState recognition;
  const ReadResult read = ReadBoard(model, recognition, tools::BoardSnapshot(odd));
  ASSERT_FALSE(read.summary.Plausible());
  ASSERT_TRUE(recognition.blank_template.empty());
  Image picture;
  ASSERT_EQ(picture.Load(tools::BoardSnapshot(odd)), BmpError::kNone);
  // The recognition state has no template to offer here, so the blank has to come from the read's
  // own result.
  EXPECT_EQ(CompareWithModel(model, read.blank, picture).verdict, LiveVerdict::kSame);
}

}  // namespace
}  // namespace marlovex
