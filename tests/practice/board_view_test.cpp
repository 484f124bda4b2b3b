#include "board_view.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  RenderBoard(board_, art_, inside, SelectionStyle::kInside);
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

// A removal's effects drawn at a given age: a U-shaped link walled in
// above and below, so the line has three pieces and turns twice, beside
// tiles that stay.
class PracticeEffectsViewTest : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 3;
  static constexpr std::int64_t kRemovedAt = 5000;
  static constexpr TileKind kRemovedKind = 1;  // 'A'

  PracticeEffectsViewTest()
      : board_(testing::BoardFromText({"#####", "BA#AB", "C...C", "#####"}, {6, 3})),
        art_(kSeed, testing::kWall),
        after_(std::make_unique<Frame>()),
        shown_(std::make_unique<Frame>()) {
    board_.Press({7, 4});
    removal_ = board_.Press({9, 4});
    RenderBoard(board_, art_, *after_);
  }

  // Whether (x, y) lies on the 3-pixel line through the centres of the
  // path's cells: within one pixel of one of its straight pieces.
  bool OnLine(int x, int y) const {
    for (int i = 0; i + 1 < removal_.path.count; ++i) {
      const PixelPoint a = CellCentre(removal_.path.points[static_cast<std::size_t>(i)]);
      const PixelPoint b = CellCentre(removal_.path.points[static_cast<std::size_t>(i + 1)]);
      if (x >= std::min(a.x, b.x) - 1 && x <= std::max(a.x, b.x) + 1 &&
          y >= std::min(a.y, b.y) - 1 && y <= std::max(a.y, b.y) + 1) {
        return true;
      }
    }
    return false;
  }

  GameBoard board_;
  TileArt art_;
  PressResult removal_;
  std::unique_ptr<Frame> after_;  // the board with the pair gone, no effect
  std::unique_ptr<Frame> shown_;
};

TEST_F(PracticeEffectsViewTest, TheRemovalFollowsTheLinkRulesPath) {
  ASSERT_EQ(removal_.outcome, PressOutcome::kRemoved);
  ASSERT_EQ(removal_.path.count, 4);
  EXPECT_EQ(removal_.path.points[1], (Cell{7, 5}));
  EXPECT_EQ(removal_.path.points[2], (Cell{9, 5}));
}

// Every pixel of the window, at each age, is the line's colour on the line,
// the removed tile (whole or half-faded) in its two cells, and otherwise
// exactly what the board shows without effects.
TEST_F(PracticeEffectsViewTest, EachEffectShowsForItsTimeThenTheBoardAlone) {
  enum class Look { kBlank, kFaded, kWhole };
  struct Case {
    const char* what;
    EffectSettings settings;
    std::int64_t age_ms;
    bool line;
    Look tiles;
  };
  constexpr EffectSettings kLine150{150, 0, FadeStyle::kFaded};
  constexpr EffectSettings kFade300{0, 300, FadeStyle::kFaded};
  constexpr EffectSettings kFlash300{0, 300, FadeStyle::kFlash};
  constexpr EffectSettings kBoth{600, 300, FadeStyle::kFaded};
  const Case cases[] = {
      {"line, just removed", kLine150, 0, true, Look::kBlank},
      {"line, its last moment", kLine150, 149, true, Look::kBlank},
      {"line, over", kLine150, 150, false, Look::kBlank},
      {"no effect at all", EffectSettings{}, 0, false, Look::kBlank},
      {"faded, just removed", kFade300, 0, false, Look::kFaded},
      {"faded, its last moment", kFade300, 299, false, Look::kFaded},
      {"faded, over", kFade300, 300, false, Look::kBlank},
      {"flash, first phase", kFlash300, 59, false, Look::kWhole},
      {"flash, second phase", kFlash300, 60, false, Look::kBlank},
      {"flash, third phase", kFlash300, 120, false, Look::kWhole},
      {"flash, over", kFlash300, 300, false, Look::kBlank},
      {"line over the faded tiles", kBoth, 10, true, Look::kFaded},
      {"line outlasting the fade", kBoth, 300, true, Look::kBlank},
      {"both over", kBoth, 600, false, Look::kBlank},
  };
  const TilePicture& picture = art_.Of(kRemovedKind);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RemovalEffects effects(c.settings);
    effects.Add(removal_.path, kRemovedKind, kRemovedAt);
    RenderBoard(board_, art_, *shown_, SelectionStyle::kOutside, effects, kRemovedAt + c.age_ms);
    for (int y = 0; y < kWindowHeight; ++y) {
      for (int x = 0; x < kWindowWidth; ++x) {
        Rgb expected = after_->At(x, y);
        const std::optional<Cell> cell = CellAt(x, y);
        if (cell && c.tiles != Look::kBlank &&
            (*cell == removal_.first || *cell == removal_.second)) {
          const PixelRect r = TileRect(*cell);
          const Rgb tile = PixelAt(picture, x - r.x, y - r.y);
          expected = c.tiles == Look::kFaded ? HalfFaded(tile) : tile;
        }
        if (c.line && OnLine(x, y)) expected = kLinkLineColour;
        ASSERT_EQ(shown_->At(x, y), expected) << "(" << x << ", " << y << ")";
      }
    }
  }
}

TEST(PracticeEffectsTest, HalfFadedIsHalfwayToTheBackground) {
  EXPECT_EQ(HalfFaded(kBackground), kBackground);
  EXPECT_EQ(HalfFaded(Rgb{0xFF, 0xFF, 0xFF}), (Rgb{0x96, 0xA4, 0x9C}));
  EXPECT_EQ(HalfFaded(Rgb{0, 0, 0}), (Rgb{0x17, 0x25, 0x1D}));
}

// The line must read as something else than any tile or the background:
// no picture of any kind, for a handful of seeds, holds its colour.
TEST(PracticeEffectsTest, NoTilePictureHoldsTheLineColour) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    for (TileKind kind = 1; kind <= kMaxKind; ++kind) {
      const TilePicture picture = MakeTilePicture(seed, kind);
      ASSERT_EQ(std::find(picture.begin(), picture.end(), kLinkLineColour), picture.end())
          << "seed " << seed << " kind " << kind;
    }
  }
  EXPECT_NE(kLinkLineColour, kBackground);
  EXPECT_NE(kLinkLineColour, kSelectionColour);
}

// A burst removes pairs faster than their effects end: each lives its own
// time from its own removal, and a new round or reshuffle drops them all.
TEST(PracticeEffectsTest, OverlappingRemovalsEndEachInItsTime) {
  const GameBoard board = testing::BoardFromText({"AA", "BB"});
  const LinkPath top = *board.FindLink({1, 1}, {2, 1});
  const LinkPath bottom = *board.FindLink({1, 2}, {2, 2});
  RemovalEffects effects(EffectSettings{300, 150, FadeStyle::kFaded});
  effects.Add(top, 1, 1000);
  effects.Add(bottom, 2, 1100);
  struct Step {
    std::int64_t now;
    std::size_t live;
  };
  for (const Step s : {Step{1299, 2}, Step{1300, 1}, Step{1399, 1}, Step{1400, 0}}) {
    effects.DropEnded(s.now);
    EXPECT_EQ(effects.live().size(), s.live) << "at " << s.now;
  }
  effects.Add(top, 1, 2000);
  effects.Add(bottom, 2, 2001);
  effects.Clear();
  EXPECT_TRUE(effects.empty());

  RemovalEffects none;
  none.Add(top, 1, 1000);
  EXPECT_TRUE(none.empty()) << "with every effect off nothing is kept to draw";
}

}  // namespace
}  // namespace marlovex::practice
