#include "board/recognition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/geometry.h"
#include "image/image.h"
#include "support/seeded_board.h"
#include "support/text_board.h"
#include "tools/board_picture.h"

namespace marlovex {
namespace {

using testing::BoardFromText;

// The pictures a window gives, one after another the same.
struct FakeSnapshots {
  explicit FakeSnapshots(std::string picture = {}) : bytes(std::move(picture)) {}
  std::string bytes;
  std::vector<int> windows;
};

// Home's read of window `window`: a picture taken, then read.
ReadResult CaptureBoard(Board& board, RecognitionState& state, FakeSnapshots& source, int window) {
  source.windows.push_back(window);
  return ReadBoard(board, state, source.bytes);
}

// What recognition must make of a board drawn by the generator: its types
// renumbered 1, 2, 3, ... in order of first appearance, blanks 0.
Board Renumbered(const Board& drawn) {
  std::map<TileType, TileType> number;
  Board expected;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType t = drawn.at(k).type;
    if (t == kBlank) continue;
    const auto [it, added] = number.emplace(t, static_cast<TileType>(number.size() + 1));
    expected.at(k).type = it->second;
  }
  return expected;
}

void ExpectTypes(const Board& actual, const Board& expected) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    EXPECT_EQ(actual.at(k).type, expected.at(k).type)
        << "cell " << PosOf(k).col << "," << PosOf(k).row;
  }
}

// The serialized 26 x 30 picture of one cell filled by `draw`.
template <typename Draw>
std::string CellPicture(Draw draw) {
  Image cell;
  cell.Create(kCellWidth, kCellHeight, 24);
  draw(cell, PixelRect{0, 0, kCellWidth, kCellHeight});
  return cell.Serialize();
}

std::string PlainCell(Colour colour) {
  return CellPicture([&](Image& cell, PixelRect r) { tools::FillRect(cell, r, colour); });
}

TEST(RecognitionTest, FullBoardGetsTypesByFirstAppearanceAndEachCellItsPicture) {
  Board drawn = testing::SeededFullBoard(26, 7);
  if (drawn.at(1).type == kBlank) std::swap(drawn.at(1).type, drawn.at(2).type);
  FakeSnapshots snapshots(tools::BoardSnapshot(drawn));
  RecognitionState state;
  Board board;
  const ReadResult read = CaptureBoard(board, state, snapshots, 4242);

  EXPECT_EQ(snapshots.windows, std::vector<int>{4242});
  ExpectTypes(board, Renumbered(drawn));
  EXPECT_EQ(read.last_type, 26);
  EXPECT_EQ(read.blank, state.blank_template);
  EXPECT_EQ(state.blank_template, PlainCell(tools::kBackground));
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType t = drawn.at(k).type;
    const std::string want =
        t == kBlank ? PlainCell(tools::kBackground)
                    : CellPicture([&](Image& cell, PixelRect r) { tools::DrawTile(cell, r, t); });
    ASSERT_EQ(board.at(k).image, want) << "cell " << k;
  }
}

TEST(RecognitionTest, BlankFirstCellFoundsTheTemplateAndIsBlank) {
  const Board drawn = BoardFromText({
      "..AB......",
      "B...A",
      "",
      "CC...............AA",
  });
  FakeSnapshots snapshots(tools::BoardSnapshot(drawn));
  RecognitionState state;
  Board board;
  CaptureBoard(board, state, snapshots, 1);
  EXPECT_EQ(state.blank_template, PlainCell(tools::kBackground));
  EXPECT_EQ(board.at(1).image, state.blank_template);
  ExpectTypes(board, Renumbered(drawn));
}

TEST(RecognitionTest, PlainTileSeenFirstBecomesTheBlankPicture) {
  const Board drawn =
      BoardFromText({"AB", "AB", "", "", "", "", "", "", "", "", ".................CC"});
  Image picture = tools::DrawBoard(drawn);
  const Colour plain = Rgb(200, 0, 0);
  tools::FillRect(picture, CaptureRect({3, 1}), plain);
  tools::FillRect(picture, CaptureRect({5, 2}), plain);
  tools::FillRect(picture, CaptureRect({7, 3}), plain);
  FakeSnapshots snapshots(std::move(picture).Serialize());
  RecognitionState state;
  Board board;
  // Every kind still comes out even (the 200 empty cells are one kind), so
  // the read is plausible and the plain tile's picture is kept.
  EXPECT_TRUE(CaptureBoard(board, state, snapshots, 1).summary.Plausible());

  EXPECT_EQ(state.blank_template, PlainCell(plain));
  Board expected;  // A 1, B 2, the empty cells one tile type 3, the plain tile blank
  for (CellIndex k = 1; k <= kCellCount; ++k) expected.at(k).type = 3;
  expected.at(CellPos{1, 1}).type = 1;
  expected.at(CellPos{2, 1}).type = 2;
  expected.at(CellPos{3, 1}).type = kBlank;
  expected.at(CellPos{1, 2}).type = 1;
  expected.at(CellPos{2, 2}).type = 2;
  expected.at(CellPos{5, 2}).type = kBlank;
  expected.at(CellPos{7, 3}).type = kBlank;
  expected.at(CellPos{18, 11}).type = 4;
  expected.at(CellPos{19, 11}).type = 4;
  ExpectTypes(board, expected);
}

// A window that only looks like the game (a page, a text, a shrunken game)
// reads as a doubtful board. Its blank picture is tried for that read only:
// the next read finds the game's own, and the game reads right.
TEST(RecognitionTest, ADoubtfulReadKeepsNoTemplate) {
  Image page = tools::DrawBoard(Board{});
  tools::FillRect(page, PixelRect{0, 0, page.width(), page.height()}, Rgb(255, 255, 255));
  for (const CellPos cell : {CellPos{4, 2}, CellPos{5, 2}, CellPos{9, 6}}) {  // three glyphs
    tools::DrawTile(page, CaptureRect(cell), 10 + cell.col);
  }
  const Board game = BoardFromText({"A.B", "", "BA"});
  struct Case {
    std::string name;
    std::string doubtful;
  };
  const Case cases[] = {
      {"a page", std::move(page).Serialize()},
      {"a game too small for its board", tools::BoardSnapshot(game, 300, 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecognitionState state;
    Board board;
    FakeSnapshots doubtful(c.doubtful);
    EXPECT_FALSE(CaptureBoard(board, state, doubtful, 1).summary.Plausible());
    EXPECT_TRUE(state.blank_template.empty());

    FakeSnapshots real(tools::BoardSnapshot(game));
    const BoardSummary read = CaptureBoard(board, state, real, 1).summary;
    EXPECT_TRUE(read.Plausible());
    EXPECT_EQ(read.tiles, 4);
    EXPECT_EQ(read.kinds, 2);
    EXPECT_EQ(state.blank_template, PlainCell(tools::kBackground));
    ExpectTypes(board, Renumbered(game));
  }
}

TEST(RecognitionTest, WithoutACompressibleCellEmptyCellsShareOneTileType) {
  // A game whose empty cells show a textured slot as detailed as any tile.
  const Board drawn = BoardFromText({"A.B", "", "BA"});
  Image picture = tools::DrawBoard(drawn);
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (drawn.at(k).type == kBlank) tools::DrawTile(picture, CaptureRect(PosOf(k)), 999);
  }
  FakeSnapshots snapshots(std::move(picture).Serialize());
  RecognitionState state;
  Board board;
  CaptureBoard(board, state, snapshots, 1);

  EXPECT_TRUE(state.blank_template.empty());
  Board expected;
  for (CellIndex k = 1; k <= kCellCount; ++k) expected.at(k).type = 2;
  expected.at(CellPos{1, 1}).type = 1;
  expected.at(CellPos{3, 1}).type = 3;
  expected.at(CellPos{1, 3}).type = 3;
  expected.at(CellPos{2, 3}).type = 1;
  ExpectTypes(board, expected);
  EXPECT_EQ(board.TileCount(), kCellCount);
}

TEST(RecognitionTest, TilesDifferingInOnePixelGetDifferentTypes) {
  Image picture = tools::DrawBoard(BoardFromText({"AAA.A"}));
  const PixelRect second = CaptureRect({2, 1});
  const std::int32_t x = second.x + 25;  // the last pixel, bottom right
  const std::int32_t y = second.y + 29;
  picture.SetPixel(x, y, picture.pixel(x, y) ^ 1);
  FakeSnapshots snapshots(std::move(picture).Serialize());
  RecognitionState state;
  Board board;
  CaptureBoard(board, state, snapshots, 1);
  ExpectTypes(board, BoardFromText({"ABA.A"}));
}

TEST(RecognitionTest, CellsOutsideASmallSnapshotReadBlack) {
  // 598 x 565 would hold every cell; this one cuts column 19 at x 590 and
  // row 11 at y 560.
  Board drawn;
  for (CellIndex k = 1; k <= kCellCount; ++k) drawn.at(k).type = k;
  const Image picture = tools::DrawBoard(drawn, 590, 560);
  FakeSnapshots snapshots(picture.Serialize());
  RecognitionState state;
  Board board;
  CaptureBoard(board, state, snapshots, 1);
  ExpectTypes(board, drawn);

  for (const CellPos cell : {CellPos{19, 1}, CellPos{1, 11}, CellPos{19, 11}}) {
    Image cut;
    ASSERT_EQ(cut.Load(board.at(cell).image), BmpError::kNone);
    const PixelRect rect = CaptureRect(cell);
    for (std::int32_t j = 0; j < kCellHeight; ++j) {
      for (std::int32_t i = 0; i < kCellWidth; ++i) {
        const std::int32_t x = rect.x + i;
        const std::int32_t y = rect.y + j;
        const Colour want = x < 590 && y < 560 ? picture.pixel(x, y) : 0;
        ASSERT_EQ(cut.pixel(i, j), want) << cell.col << "," << cell.row << " at " << i << "," << j;
      }
    }
  }

  // A picture too small to reach the board: every cell is black and reads
  // as blank, but an empty board founds no template.
  RecognitionState fresh;
  FakeSnapshots tiny(tools::BoardSnapshot(drawn, 10, 10));
  CaptureBoard(board, fresh, tiny, 1);
  EXPECT_TRUE(fresh.blank_template.empty());
  EXPECT_EQ(board.TileCount(), 0);
}

// Cells are cut pixel by pixel at the snapshot's depth, black outside it;
// the cut must match that literal copy for every depth a file may have,
// including table pictures, whose cells look up each colour in their own
// table.
TEST(RecognitionTest, EveryDepthCutsCellsAsAPixelByPixelCopy) {
  Board drawn;
  for (CellIndex k = 1; k <= kCellCount; ++k) drawn.at(k).type = k;
  // Cuts column 4 at x 110 and row 3 at y 260; most cells lie outside.
  const Image picture = tools::DrawBoard(drawn, 110, 260);
  for (const std::int32_t depth : {1, 4, 8, 16, 24, 32}) {
    Image snapshot;
    snapshot.Create(picture.width(), picture.height(), depth);
    for (std::int32_t y = 0; y < picture.height(); ++y) {
      for (std::int32_t x = 0; x < picture.width(); ++x)
        snapshot.SetPixel(x, y, picture.pixel(x, y));
    }
    RecognitionState state;
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      const PixelRect rect = CaptureRect(PosOf(k));
      Image literal;
      literal.Create(kCellWidth, kCellHeight, depth);
      for (std::int32_t j = 0; j < kCellHeight; ++j) {
        for (std::int32_t i = 0; i < kCellWidth; ++i) {
          literal.SetPixel(i, j, snapshot.pixel(rect.x + i, rect.y + j));
        }
      }
      ASSERT_EQ(CaptureCell(state, snapshot, PosOf(k)), literal.Serialize())
          << "depth " << depth << ", cell " << k;
    }
  }
}

TEST(RecognitionTest, SecondCaptureOfAnUnchangedGameGivesTheSameBoard) {
  const Board drawn = testing::SeededFullBoard(26, 11);
  FakeSnapshots snapshots(tools::BoardSnapshot(drawn));
  RecognitionState state;
  Board first;
  CaptureBoard(first, state, snapshots, 1);
  const std::string template_after_first = state.blank_template;

  Board second = first;
  second.at(5).type = kBlank;  // a pair removed in between changes nothing
  second.at(9).type = kBlank;
  CaptureBoard(second, state, snapshots, 1);
  EXPECT_EQ(state.blank_template, template_after_first);
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    ASSERT_EQ(second.at(k).type, first.at(k).type) << k;
    ASSERT_EQ(second.at(k).image, first.at(k).image) << k;
  }
}

TEST(RecognitionTest, ThirtyTwoBitSnapshotGivesTheSameTypes) {
  const Board drawn = testing::SeededFullBoard(26, 3);
  const Image picture = tools::DrawBoard(drawn);
  Image deep;
  deep.Create(picture.width(), picture.height(), 32);
  for (std::int32_t y = 0; y < picture.height(); ++y) {
    for (std::int32_t x = 0; x < picture.width(); ++x) deep.SetPixel(x, y, picture.pixel(x, y));
  }
  FakeSnapshots snapshots(deep.Serialize());
  RecognitionState state;
  Board board;
  CaptureBoard(board, state, snapshots, 1);
  ExpectTypes(board, Renumbered(drawn));
  EXPECT_EQ(board.at(1).image.size(), 54u + 30u * 26u * 4u);
}

// No window gives an empty snapshot; unreadable bytes are no better. Either
// way no cell may look like a tile, and the template must survive.
TEST(RecognitionTest, WithoutAPictureEveryCellIsBlankAndTheTemplateStays) {
  const std::string full = tools::BoardSnapshot(testing::SeededFullBoard(26, 5));
  const std::string no_pictures[] = {"", "not a picture", full.substr(0, full.size() / 2)};
  for (const std::string& bytes : no_pictures) {
    SCOPED_TRACE(::testing::Message() << bytes.size() << " bytes");
    FakeSnapshots nothing(bytes);

    RecognitionState fresh;
    Board board = testing::SeededFullBoard(26, 5);
    const ReadResult none = CaptureBoard(board, fresh, nothing, -1);
    EXPECT_TRUE(fresh.blank_template.empty());
    EXPECT_TRUE(none.blank.empty());
    EXPECT_EQ(none.last_type, 0);
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      ASSERT_EQ(board.at(k).type, kBlank);
      ASSERT_TRUE(board.at(k).image.empty());
    }

    RecognitionState used;
    FakeSnapshots game(full);
    CaptureBoard(board, used, game, 1);
    const std::string found = used.blank_template;
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(CaptureBoard(board, used, nothing, -1).last_type, 0);
    EXPECT_EQ(used.blank_template, found);
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      ASSERT_EQ(board.at(k).type, kBlank);
      ASSERT_TRUE(board.at(k).image.empty());
    }

    CaptureBoard(board, used, game, 1);  // the game is back
    EXPECT_EQ(board.TileCount(), 208);
  }
}

TEST(EarlierPicturesTest, EqualHashesAreConfirmedByTheBytes) {
  Board board;
  board.at(3).image = "picture one";
  board.at(7).image = "picture two";
  EarlierPictures earlier;
  earlier.Add(42, 3);
  earlier.Add(42, 7);  // a collision
  EXPECT_EQ(earlier.Find(board, 42, "picture one"), 3);
  EXPECT_EQ(earlier.Find(board, 42, "picture two"), 7);
  EXPECT_EQ(earlier.Find(board, 42, "picture six"), std::nullopt);
  EXPECT_EQ(earlier.Find(board, 43, "picture one"), std::nullopt);
}

}  // namespace
}  // namespace marlovex
