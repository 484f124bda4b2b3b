#include "board_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "grid.h"
#include "layout.h"
#include "text_board.h"

namespace marlovex::practice {
namespace {

bool InsideAnyTile(int x, int y) {
  const std::optional<Cell> c = CellAt(x, y);
  return c && TileRect(*c).Contains(x, y);
}

TEST(PracticeHitTest, PointsMapToTheCellWhoseTileHoldsThem) {
  struct Case {
    int x;
    int y;
    std::optional<Cell> cell;
  };
  const Case cases[] = {
      {29, 197, Cell{1, 1}},     // where the assistant clicks (1, 1)
      {587, 197, Cell{19, 1}},   // ... (19, 1)
      {29, 537, Cell{1, 11}},    // ... (1, 11): 34-pixel click pitch, still inside
      {587, 537, Cell{19, 11}},  // ... (19, 11)
      {14, 185, Cell{1, 1}},     // first pixel of the first tile
      {39, 214, Cell{1, 1}},     // its last pixel
      {40, 185, std::nullopt},   // the gap to the right of it
      {44, 200, std::nullopt},      {45, 185, Cell{2, 1}},
      {20, 215, std::nullopt},                                // the gap below it
      {20, 220, Cell{1, 2}},        {13, 190, std::nullopt},  // left of the board
      {20, 184, std::nullopt},                                // above it
      {597, 564, Cell{19, 11}},                               // last pixel of the last tile
      {598, 564, std::nullopt},     {597, 565, std::nullopt},
      {603, 200, std::nullopt},  // where a 20th column would start
      {20, 570, std::nullopt},   // where a 12th row would start
      {-1, -1, std::nullopt},       {-32768, 200, std::nullopt},
      {32767, 32767, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(CellAt(c.x, c.y), c.cell);
  }
}

TEST(PracticeHitTest, EveryClickPointOfTheAssistantHitsItsCell) {
  for (int slot = 0; slot < kCellCount; ++slot) {
    const Cell c = CellOfSlot(slot);
    EXPECT_EQ(CellAt(31 * c.col - 2, 34 * c.row + 163), c) << c;
  }
}

TEST(PracticeHitTest, ExactlyTheTilePixelsOfTheWindowHitACell) {
  int hits = 0;
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      if (const std::optional<Cell> c = CellAt(x, y)) {
        ASSERT_TRUE(TileRect(*c).Contains(x, y)) << "(" << x << ", " << y << ") -> " << *c;
        ++hits;
      }
    }
  }
  EXPECT_EQ(hits, kCellCount * kTileWidth * kTileHeight);
}

TEST(PracticeSelectionRingTest, EveryCellsRingLiesInTheGapsInsideTheWindow) {
  for (int slot = 0; slot < kCellCount; ++slot) {
    const Cell c = CellOfSlot(slot);
    const PixelRect outer = SelectionRingOuter(c);
    ASSERT_GE(outer.x, 0) << c;
    ASSERT_GE(outer.y, kHeaderHeight) << c;
    ASSERT_LE(outer.x + outer.width, kWindowWidth) << c;
    ASSERT_LE(outer.y + outer.height, kWindowHeight) << c;
    for (int y = outer.y; y < outer.y + outer.height; ++y) {
      for (int x = outer.x; x < outer.x + outer.width; ++x) {
        if (TileRect(c).Contains(x, y)) continue;
        ASSERT_EQ(CellAt(x, y), std::nullopt) << c << " ring at (" << x << ", " << y << ")";
      }
    }
  }
}

class PracticeBoardViewTest : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 7;
  PracticeBoardViewTest()
      : board_(MakeLayout(kSeed, LayoutKind::kSparse)),
        art_(kSeed, HighestKind(LayoutKind::kSparse)),
        plain_(std::make_unique<Frame>()),
        selected_(std::make_unique<Frame>()) {
    RenderBoard(board_, art_, *plain_);
    for (int slot = 0; slot < kCellCount && !board_.selection(); ++slot) {
      if (!board_.IsBlank(CellOfSlot(slot))) board_.Press(CellOfSlot(slot));
    }
    RenderBoard(board_, art_, *selected_);
  }

  GameBoard board_;
  TileArt art_;
  std::unique_ptr<Frame> plain_;
  std::unique_ptr<Frame> selected_;
};

TEST_F(PracticeBoardViewTest, TilesShowTheirPicturesAndBlanksTheBackground) {
  for (int slot = 0; slot < kCellCount; ++slot) {
    const Cell c = CellOfSlot(slot);
    const PixelRect r = TileRect(c);
    for (int y = 0; y < kTileHeight; ++y) {
      for (int x = 0; x < kTileWidth; ++x) {
        const Rgb expected = board_.IsBlank(c) ? kBackground : PixelAt(art_.Of(board_.At(c)), x, y);
        ASSERT_EQ(plain_->At(r.x + x, r.y + y), expected) << c << " pixel " << x << "," << y;
      }
    }
  }
}

TEST_F(PracticeBoardViewTest, OutsideTheTilesOnlyBackgroundAndTheSelectionRing) {
  ASSERT_TRUE(board_.selection());
  const PixelRect ring = SelectionRingOuter(*board_.selection());
  int ring_pixels = 0;
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      if (InsideAnyTile(x, y)) continue;
      ASSERT_EQ(plain_->At(x, y), kBackground) << "(" << x << ", " << y << ")";
      const Rgb shown = selected_->At(x, y);
      if (shown == kSelectionColour) {
        ASSERT_TRUE(ring.Contains(x, y)) << "(" << x << ", " << y << ")";
        ++ring_pixels;
      } else {
        ASSERT_EQ(shown, kBackground) << "(" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_GT(ring_pixels, 0);
}

TEST_F(PracticeBoardViewTest, SelectingChangesNoTilePixel) {
  for (int slot = 0; slot < kCellCount; ++slot) {
    const PixelRect r = TileRect(CellOfSlot(slot));
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) {
        ASSERT_EQ(selected_->At(x, y), plain_->At(x, y)) << CellOfSlot(slot);
      }
    }
  }
}

// Drawn inside, the frame covers the selected tile's two outermost rows and
// columns and nothing else: the picture of that one tile changes, and only
// while it is selected.
TEST_F(PracticeBoardViewTest, AFrameInsideChangesTheSelectedTileAlone) {
  Frame inside;
  RenderBoard(board_, art_, inside, SelectionFrame::kInside);
  const Cell selected = *board_.selection();
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      const PixelRect r = TileRect(selected);
      const bool in_tile = r.Contains(x, y);
      const bool edge = in_tile && (x < r.x + 2 || x >= r.x + r.width - 2 || y < r.y + 2 ||
                                    y >= r.y + r.height - 2);
      ASSERT_EQ(inside.At(x, y), edge ? kSelectionColour : plain_->At(x, y))
          << "(" << x << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace marlovex::practice
