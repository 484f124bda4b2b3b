// What the game draws on top of its board that is not the board: the
// selection in each style, its own hint ring, and the card backs while the
// faces are hidden. None may change any pixel but its own, or the board a
// picture shows would differ from the one the game plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "board/recognition.h"
#include "board_view.h"
#include "card_back.h"
#include "hint_ring.h"
#include "image/image.h"
#include "image/packed_size.h"
#include "interruptions.h"
#include "layout.h"
#include "text_board.h"

namespace marlovex::practice {
namespace {

// The first tile of a sparse board selected, and the board drawn without
// and with its selection in a style.
class PracticeBoardLookTest : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 7;
  PracticeBoardLookTest()
      : board_(MakeLayout(kSeed, LayoutKind::kSparse)),
        art_(kSeed, HighestKind(LayoutKind::kSparse)),
        plain_(std::make_unique<Frame>()),
        shown_(std::make_unique<Frame>()) {
    RenderBoard(board_, art_, *plain_);
    for (int slot = 0; slot < kCellCount && !board_.selection(); ++slot) {
      if (!board_.IsBlank(CellOfSlot(slot))) board_.Press(CellOfSlot(slot));
    }
  }

  Cell Selected() const { return *board_.selection(); }

  GameBoard board_;
  TileArt art_;
  std::unique_ptr<Frame> plain_;
  std::unique_ptr<Frame> shown_;
};

// Each style changes the selected tile's own pixels as it says and no other
// pixel of the window.
TEST_F(PracticeBoardLookTest, EachStyleMarksTheSelectedTileAlone) {
  using Expect = Rgb (*)(Rgb p, bool edge);
  struct Case {
    SelectionStyle style;
    Expect expect;
  };
  const Case cases[] = {
      {SelectionStyle::kInside, [](Rgb p, bool edge) { return edge ? kSelectionColour : p; }},
      {SelectionStyle::kLighten,
       [](Rgb p, bool) {
         return Rgb{static_cast<std::uint8_t>((p.r + 255) / 2),
                    static_cast<std::uint8_t>((p.g + 255) / 2),
                    static_cast<std::uint8_t>((p.b + 255) / 2)};
       }},
      {SelectionStyle::kDarken,
       [](Rgb p, bool) {
         return Rgb{static_cast<std::uint8_t>(p.r / 2), static_cast<std::uint8_t>(p.g / 2),
                    static_cast<std::uint8_t>(p.b / 2)};
       }},
      {SelectionStyle::kInvert,
       [](Rgb p, bool) {
         return Rgb{static_cast<std::uint8_t>(255 - p.r), static_cast<std::uint8_t>(255 - p.g),
                    static_cast<std::uint8_t>(255 - p.b)};
       }},
  };
  const PixelRect tile = TileRect(Selected());
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.style));
    RenderBoard(board_, art_, *shown_, c.style);
    int changed = 0;
    for (int y = 0; y < kWindowHeight; ++y) {
      for (int x = 0; x < kWindowWidth; ++x) {
        const Rgb before = plain_->At(x, y);
        Rgb expected = before;
        if (tile.Contains(x, y)) {
          const bool edge = x < tile.x + 2 || x >= tile.x + tile.width - 2 || y < tile.y + 2 ||
                            y >= tile.y + tile.height - 2;
          expected = c.expect(before, edge);
        }
        ASSERT_EQ(shown_->At(x, y), expected) << "(" << x << ", " << y << ")";
        if (expected != before) ++changed;
      }
    }
    // Enough of the tile changes that a picture of it reads as another kind.
    EXPECT_GT(changed, kTileWidth * kTileHeight / 4);
  }
}

// The two-colour edge: both colours on every side, in its outer and inner
// rows alike, the two rows out of step, and the inside of the tile as it was.
TEST_F(PracticeBoardLookTest, TheTwoColourEdgeAlternatesOnEverySide) {
  RenderBoard(board_, art_, *shown_, SelectionStyle::kTwoColour);
  const PixelRect t = TileRect(Selected());
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      const bool edge = t.Contains(x, y) && (x < t.x + 2 || x >= t.x + t.width - 2 || y < t.y + 2 ||
                                             y >= t.y + t.height - 2);
      if (!edge) {
        ASSERT_EQ(shown_->At(x, y), plain_->At(x, y)) << "(" << x << ", " << y << ")";
        continue;
      }
      const Rgb c = shown_->At(x, y);
      ASSERT_TRUE(c == kEdgeColourA || c == kEdgeColourB) << "(" << x << ", " << y << ")";
    }
  }
  // Each side's outer and inner line, walked along the side.
  struct Line {
    const char* what;
    int x0, y0, dx, dy, length;
  };
  const Line lines[] = {
      {"top, outer", t.x, t.y, 1, 0, t.width},
      {"top, inner", t.x + 2, t.y + 1, 1, 0, t.width - 4},
      {"bottom, outer", t.x, t.y + t.height - 1, 1, 0, t.width},
      {"left, outer", t.x, t.y, 0, 1, t.height},
      {"left, inner", t.x + 1, t.y + 2, 0, 1, t.height - 4},
      {"right, outer", t.x + t.width - 1, t.y, 0, 1, t.height},
  };
  for (const Line& line : lines) {
    std::set<std::tuple<int, int, int>> colours;
    for (int i = 0; i < line.length; ++i) {
      const Rgb c = shown_->At(line.x0 + i * line.dx, line.y0 + i * line.dy);
      colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(colours.size(), 2u) << line.what;
  }
  EXPECT_NE(shown_->At(t.x + 5, t.y), shown_->At(t.x + 5, t.y + 1)) << "the rows in step";
}

// The hint rings both tiles of its pair in the gaps, touching each tile,
// and changes nothing else; with the pair's first tile also selected, the
// selection's frame and the ring both show.
TEST_F(PracticeBoardLookTest, TheHintRingsItsPairInTheGapsAlone) {
  const std::optional<HintPair> pair = PairToHint(board_);
  ASSERT_TRUE(pair);
  BoardLook look;
  look.selection = SelectionStyle::kOutside;
  look.hint = pair;
  GameBoard unselected(board_.kinds());
  RenderBoard(unselected, art_, *shown_, look, RemovalEffects(), 0);
  int ring = 0;
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      const bool on_ring =
          (HintRingOuter(pair->first).Contains(x, y) && !TileRect(pair->first).Contains(x, y)) ||
          (HintRingOuter(pair->second).Contains(x, y) && !TileRect(pair->second).Contains(x, y));
      if (!on_ring) {
        ASSERT_EQ(shown_->At(x, y), plain_->At(x, y)) << "(" << x << ", " << y << ")";
        continue;
      }
      ASSERT_EQ(CellAt(x, y), std::nullopt) << "(" << x << ", " << y << ")";
      ASSERT_EQ(shown_->At(x, y), kHintRingColour) << "(" << x << ", " << y << ")";
      ++ring;
    }
  }
  EXPECT_EQ(ring, 2 * ((kTileWidth + 4) * (kTileHeight + 4) - kTileWidth * kTileHeight));

  GameBoard selected(board_.kinds());
  selected.Press(pair->first);
  RenderBoard(selected, art_, *shown_, look, RemovalEffects(), 0);
  const PixelRect t = TileRect(pair->first);
  EXPECT_EQ(shown_->At(t.x - 1, t.y + 15), kHintRingColour);
  EXPECT_EQ(shown_->At(t.x - 3, t.y + 15), kSelectionColour);
  EXPECT_NE(kHintRingColour, kSelectionColour);
  EXPECT_NE(kHintRingColour, kLinkLineColour);
}

// Face down, every tile (a fading removed one included) shows the one card
// back, a selection still marks its tile in its style, blank cells stay
// blank, and nothing of the faces shows.
TEST_F(PracticeBoardLookTest, HiddenFacesShowOneCardBackOnEveryTile) {
  GameBoard board(board_.kinds());
  // A pair that links, removed while a fade is on.
  const HintPair pair = *PairToHint(board);
  board.Press(pair.first);
  const PressResult removed = board.Press(pair.second);
  ASSERT_EQ(removed.outcome, PressOutcome::kRemoved);
  RemovalEffects effects(EffectSettings{0, 300, FadeStyle::kFaded});
  effects.Add(removed.path, board_.At(pair.first), 1000);
  // Another tile selected, in a style that changes its pixels.
  Cell selected = pair.first;
  for (int slot = 0; slot < kCellCount &&
                     (selected == pair.first || selected == pair.second || board.IsBlank(selected));
       ++slot) {
    selected = CellOfSlot(slot);
  }
  board.Press(selected);
  ASSERT_EQ(board.selection(), selected);

  BoardLook look;
  look.selection = SelectionStyle::kInvert;
  look.faces_hidden = true;
  RenderBoard(board, art_, *shown_, look, effects, 1100);
  for (int slot = 0; slot < kCellCount; ++slot) {
    const Cell c = CellOfSlot(slot);
    const PixelRect r = TileRect(c);
    for (int y = 0; y < kTileHeight; ++y) {
      for (int x = 0; x < kTileWidth; ++x) {
        const Rgb back = PixelAt(CardBack(), x, y);
        Rgb expected = kBackground;
        if (c == selected) {
          expected = SelectedPixel(SelectionStyle::kInvert, back, x, y);
        } else if (c == pair.first || c == pair.second) {
          expected = HalfFaded(back);
        } else if (!board.IsBlank(c)) {
          expected = back;
        }
        ASSERT_EQ(shown_->At(r.x + x, r.y + y), expected) << c << " pixel " << x << "," << y;
      }
    }
  }
}

// The card back is one detailed picture, never read as a blank cell, and
// unlike every tile face, so a board face down reads as one kind.
TEST(PracticeCardBackTest, IsDetailedAndUnlikeEveryFace) {
  Image cell;
  cell.Create(kTileWidth, kTileHeight, 24);
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < kTileHeight; ++y) {
    for (int x = 0; x < kTileWidth; ++x) {
      const Rgb c = PixelAt(CardBack(), x, y);
      cell.SetPixel(x, y, marlovex::Rgb(c.r, c.g, c.b));
      colours.insert({c.r, c.g, c.b});
    }
  }
  EXPECT_GT(PackedSize(cell.Serialize()), 5 * kBlankPackedLimit);
  EXPECT_GT(colours.size(), 20u);
  for (const std::uint64_t seed : {1ull, 7ull}) {
    for (TileKind kind = 1; kind <= kMaxKind; ++kind) {
      ASSERT_NE(MakeTilePicture(seed, kind), CardBack()) << "seed " << seed << " kind " << kind;
    }
  }
}

TEST(PracticeHintPairTest, TheLastTileThatLinksWithItsLatestPartner) {
  struct Case {
    const char* what;
    std::initializer_list<std::string_view> rows;
    std::optional<HintPair> pair;
  };
  const Case cases[] = {
      {"the last pair, not the first", {"AA.BB"}, HintPair{{4, 1}, {5, 1}}},
      {"the latest of two partners", {"A.A.A"}, HintPair{{3, 1}, {5, 1}}},
      {"a pair walled in is passed over",
       {"B...B", "#####", "#A#A#", "#####"},
       HintPair{{1, 1}, {5, 1}}},
      {"every kind once", {"ABC", "DEF"}, std::nullopt},
      {"an empty board", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameBoard board = testing::BoardFromText(c.rows);
    // Walls are tiles of one kind too: only the text's own pairs count here.
    for (int slot = 0, wall = 200; slot < kCellCount; ++slot) {
      if (board.At(CellOfSlot(slot)) == testing::kWall) board.Set(CellOfSlot(slot), wall++);
    }
    EXPECT_EQ(PairToHint(board), c.pair);
  }
}

TEST(PracticeSpellTest, LastsItsTimeAndAnotherOneMeanwhileLengthensIt) {
  Spell spell;
  EXPECT_FALSE(spell.ActiveAt(0));
  spell.Start(1000, 3000);
  struct Step {
    std::int64_t now;
    bool active;
  };
  for (const Step s : {Step{1000, true}, Step{3999, true}, Step{4000, false}}) {
    EXPECT_EQ(spell.ActiveAt(s.now), s.active) << "at " << s.now;
  }
  spell.Start(2000, 500);  // ends before the first: no shorter
  EXPECT_EQ(spell.EndsAt(), 4000);
  spell.Start(3500, 2000);
  EXPECT_EQ(spell.EndsAt(), 5500);
  EXPECT_TRUE(spell.ActiveAt(4500));
}

}  // namespace
}  // namespace marlovex::practice
