// Reading the practice game's board from pictures a scaled display shows:
// stretched by repeating pixels or by smoothing, at the common scales.
#include "board/cell_sampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/geometry.h"
#include "board/live_check.h"
#include "board/recognition.h"
#include "board/stretched_kinds.h"
#include "support/icon_art.h"
#include "support/icon_board.h"
#include "support/stretched_board.h"

namespace marlovex {
namespace {

using practice::LayoutKind;
using testing::PracticeBoardPicture;
using testing::Smoothing;
using testing::StretchedPicture;

struct Scaled {
  std::int32_t percent;
  Smoothing smoothing;
};

std::string Name(const Scaled& s) {
  return std::to_string(s.percent) +
         (s.smoothing == Smoothing::kNearest ? "% repeated" : "% smoothed");
}

// Systems smooth what they stretch (Windows, and Wine 10: README,
// "Display scales"); at 200 % a system may double each pixel instead.
const Scaled kScales[] = {{125, Smoothing::kBilinear},
                          {150, Smoothing::kBilinear},
                          {175, Smoothing::kBilinear},
                          {200, Smoothing::kNearest},
                          {200, Smoothing::kBilinear}};

// The full board of seed 7 at each scale, drawn once for all the tests.
const Image& StretchedFullBoard(const Scaled& scaled) {
  static std::map<std::pair<std::int32_t, Smoothing>, Image> drawn;
  const auto key = std::make_pair(scaled.percent, scaled.smoothing);
  auto found = drawn.find(key);
  if (found == drawn.end()) {
    found = drawn
                .emplace(key, StretchedPicture(PracticeBoardPicture(7, LayoutKind::kFull),
                                               scaled.percent, scaled.smoothing))
                .first;
  }
  return found->second;
}

// The board read from the game's own pixels, the reference every stretched
// read must give.
Board ReadOwn(const Image& own) {
  Board board;
  RecognitionState state;
  ReadBoard(board, state, own);
  return board;
}

TEST(StretchTest, TheResolutionSaysTheStretchOnlyWithinTheScalesOfDisplays) {
  const struct {
    Image::Resolution resolution;
    PictureStretch stretch;
  } kCases[] = {
      {{0, 0}, {}},
      {{2835, 2835}, {}},  // 72 DPI, as many programs write
      {{3780, 3780}, {}},
      {{4725, 4725}, {{5, 4}, {5, 4}}},
      {{5670, 5670}, {{3, 2}, {3, 2}}},
      {{7560, 7560}, {{2, 1}, {2, 1}}},
      {{5670, 3780}, {}},    // one side unstretched: no display scales so
      {{23622, 23622}, {}},  // 600 DPI: a scan, not a display
      {{-5670, -5670}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.resolution.x);
    Image picture;
    picture.Create(4, 4, 24);
    picture.SetResolution(c.resolution);
    EXPECT_EQ(StretchOf(picture), c.stretch);
    Image loaded;
    ASSERT_EQ(loaded.Load(picture.Serialize()), BmpError::kNone);
    EXPECT_EQ(StretchOf(loaded), c.stretch) << "the stretch survives a file";
  }
}

TEST(StretchTest, UnstretchingExactDoublingGivesBackEveryCellByte) {
  const Image own = PracticeBoardPicture(3, LayoutKind::kFull);
  const Image seen = StretchedPicture(own, 200, Smoothing::kNearest);
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    ASSERT_EQ(CellPicture(seen, PosOf(k)), own.Cut(CaptureRect(PosOf(k))).Serialize()) << k;
  }
}

TEST(StretchTest, AreaAveragingWeighsEachPixelByHowMuchOfItIsCovered) {
  // 4 pixels stretched to 5 (125 %): game pixel 1 covers the last 3/4 of
  // picture pixel 1 and the first half of picture pixel 2.
  Image seen;
  seen.Create(5, 1, 24);
  const std::uint8_t reds[] = {0, 40, 200, 0, 0};
  for (std::int32_t x = 0; x < 5; ++x) seen.SetPixel(x, 0, Rgb(reds[x], 0, 0));
  const Image own = Unstretch(seen, {1, 0, 1, 1}, {{5, 4}, {1, 1}});
  EXPECT_EQ(own.pixel(0, 0), Rgb((3 * 40 + 2 * 200 + 2) / 5, 0, 0));
}

// Home on a stretched full board reads what the game's own pixels read:
// 208 tiles of 26 kinds, every cell of the same type.
TEST(StretchedReadTest, EveryScaleReadsTheBoardOfTheGamesOwnPixels) {
  const Board expected = ReadOwn(PracticeBoardPicture(7, LayoutKind::kFull));
  ASSERT_EQ(expected.TileCount(), 208);
  for (const Scaled& scaled : kScales) {
    SCOPED_TRACE(Name(scaled));
    Board board;
    RecognitionState state;
    const ReadResult read = ReadBoard(board, state, StretchedFullBoard(scaled));
    EXPECT_TRUE(read.summary.Plausible());
    EXPECT_EQ(read.summary.tiles, 208);
    EXPECT_EQ(read.last_type, 26);
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      ASSERT_EQ(board.at(k).type, expected.at(k).type) << "cell " << k;
    }
  }
}

// 72 tiles, most kinds a single pair: few tiles lie at the same fraction
// of a screen pixel as another of their kind.
TEST(StretchedReadTest, ASparseBoardReadsAsItsOwnPixels) {
  const Image own = PracticeBoardPicture(5, LayoutKind::kSparse);
  const Board expected = ReadOwn(own);
  for (const Scaled& scaled : kScales) {
    SCOPED_TRACE(Name(scaled));
    Board board;
    RecognitionState state;
    ReadBoard(board, state, StretchedPicture(own, scaled.percent, scaled.smoothing));
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      ASSERT_EQ(board.at(k).type, expected.at(k).type) << "cell " << k;
    }
  }
}

// A board whose tiles do not pair stays a doubt when stretched: one tile
// drawn as another kind leaves two kinds with odd counts.
TEST(StretchedReadTest, AnUnpairedTileIsStillADoubt) {
  const practice::Kinds kinds = practice::MakeLayout(7, LayoutKind::kFull);
  practice::Kinds changed = kinds;
  changed[0] = kinds[0] == 1 ? 2 : 1;
  const Image own = PracticeBoardPicture(7, changed);
  for (const Scaled& scaled :
       {Scaled{150, Smoothing::kBilinear}, Scaled{200, Smoothing::kNearest}}) {
    SCOPED_TRACE(Name(scaled));
    Board board;
    RecognitionState state;
    const ReadResult read =
        ReadBoard(board, state, StretchedPicture(own, scaled.percent, scaled.smoothing));
    EXPECT_FALSE(read.summary.Plausible());
    EXPECT_TRUE(state.blank_template.empty()) << "a doubtful first read keeps no template";
  }
}

// Tiles that all differ are no kinds at all: the widest gap is then the one
// from 0 to the nearest two tiles, and nothing is grouped.
TEST(StretchedReadTest, TilesAllDifferentStayApart) {
  practice::Kinds kinds{};
  for (std::size_t i = 0; i < 26; ++i) kinds[i * 7] = static_cast<int>(i + 1);
  const Image own = PracticeBoardPicture(7, kinds);
  for (const Scaled& scaled :
       {Scaled{150, Smoothing::kBilinear}, Scaled{200, Smoothing::kNearest}}) {
    SCOPED_TRACE(Name(scaled));
    Board board;
    RecognitionState state;
    const ReadResult read =
        ReadBoard(board, state, StretchedPicture(own, scaled.percent, scaled.smoothing));
    EXPECT_EQ(read.summary.tiles, 26);
    EXPECT_EQ(read.last_type, 26);
    EXPECT_FALSE(read.summary.Plausible());
  }
}

// The look at a stretched game, cell by cell, with the model of its Home
// read: unchanged cells, a pair the model cleared that the game still
// shows, and that pair gone on both sides, as on an unstretched picture.
TEST(StretchedLookTest, SamePendingAndChangedAsUnstretched) {
  const practice::Kinds kinds = practice::MakeLayout(7, LayoutKind::kFull);
  // A pair of one kind, and a third cell of another kind.
  CellIndex first = 0, second = 0, other = 0;
  for (CellIndex k = 1; k <= kCellCount && second == 0; ++k) {
    const int kind = kinds[static_cast<std::size_t>(k - 1)];
    if (kind == 0) continue;
    if (first == 0) {
      first = k;
    } else if (kind == kinds[static_cast<std::size_t>(first - 1)]) {
      second = k;
    } else if (other == 0) {
      other = k;
    }
  }
  practice::Kinds without = kinds;
  without[static_cast<std::size_t>(first - 1)] = 0;
  without[static_cast<std::size_t>(second - 1)] = 0;
  practice::Kinds swapped = kinds;
  std::swap(swapped[static_cast<std::size_t>(first - 1)],
            swapped[static_cast<std::size_t>(other - 1)]);

  for (const Scaled& scaled :
       {Scaled{150, Smoothing::kBilinear}, Scaled{200, Smoothing::kNearest}}) {
    SCOPED_TRACE(Name(scaled));
    const auto stretched = [&](const practice::Kinds& k) {
      return StretchedPicture(PracticeBoardPicture(7, k), scaled.percent, scaled.smoothing);
    };
    Board model;
    RecognitionState state;
    const ReadResult home = ReadBoard(model, state, StretchedFullBoard(scaled));
    ASSERT_TRUE(home.summary.Plausible());
    EXPECT_EQ(CompareWithModel(model, home.blank, StretchedFullBoard(scaled)).verdict,
              LiveVerdict::kSame);

    model.SetType(PosOf(first), kBlank);  // the model clears the pair
    model.SetType(PosOf(second), kBlank);
    const LiveComparison before = CompareWithModel(model, home.blank, StretchedFullBoard(scaled));
    EXPECT_EQ(before.verdict, LiveVerdict::kPendingOnly);
    EXPECT_EQ(before.pending, (std::vector<CellPos>{PosOf(first), PosOf(second)}));
    EXPECT_EQ(CompareWithModel(model, home.blank, stretched(without)).verdict, LiveVerdict::kSame);

    const LiveComparison moved = CompareWithModel(model, home.blank, stretched(swapped));
    EXPECT_EQ(moved.verdict, LiveVerdict::kChanged);
    EXPECT_EQ(moved.changed, (std::vector<CellPos>{PosOf(first), PosOf(other)}));
  }
}

}  // namespace
}  // namespace marlovex

namespace marlovex {
namespace {

using testing::IconSet;

// Whether `read` puts the tiles of `truth` (types naming icons) into the
// same kinds, the kinds' numbers aside.
::testing::AssertionResult SameKinds(const Board& read, const Board& truth) {
  std::map<TileType, TileType> to_truth, to_read;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType a = read.at(k).type;
    const TileType b = truth.at(k).type;
    if ((a == kBlank) != (b == kBlank)) return ::testing::AssertionFailure() << "cell " << k;
    if (a == kBlank) continue;
    if (to_truth.emplace(a, b).first->second != b || to_read.emplace(b, a).first->second != a) {
      return ::testing::AssertionFailure() << "cell " << k << " read as kind " << a;
    }
  }
  return ::testing::AssertionSuccess();
}

// Icon art on one tile face, every icon beside its look-alike (a small mark
// or one part's colour apart), at each scale and by each resampler: the
// kinds are the icons, never two look-alikes taken for one. Two kinds of
// two tiles each is where one bound learned from the board went wrong;
// a full board puts most kinds at several phases. The practice game's real
// emoji and icon themes on full boards only, which hold their look-alikes
// at several phases (the survey reads every board on them), to keep the
// table quick under the sanitizers.
TEST(StretchedReadTest, IconArtReadsAsItsIconsAtEveryScale) {
  const Scaled kDisplays[] = {{125, Smoothing::kBilinear},
                              {150, Smoothing::kBicubic},
                              {175, Smoothing::kNearest},
                              {200, Smoothing::kBilinear},
                              {250, Smoothing::kBicubic}};
  struct Art {
    std::string name;
    std::function<Board(std::uint64_t, int)> deal;
    std::function<Image(const Board&)> draw;
    std::vector<int> kind_counts;
  };
  std::vector<Art> arts;
  for (const IconSet set : testing::kIconSets) {
    arts.push_back({std::string(testing::NameOf(set)),
                    testing::IconBoardKinds,
                    [set](const Board& b) { return testing::IconBoardPicture(set, b); },
                    {2, 26}});
  }
  for (const practice::ArtStyle style :
       {practice::ArtStyle::kEmoji, practice::ArtStyle::kTango, practice::ArtStyle::kOxygen}) {
    arts.push_back({std::string(practice::NameOf(style)),
                    [style](std::uint64_t seed, int kinds) {
                      return testing::SetBoardKinds(style, seed, kinds);
                    },
                    [style](const Board& b) { return testing::SetBoardPicture(style, b); },
                    {26}});
  }
  for (const Art& art : arts) {
    for (const int kinds : art.kind_counts) {
      const Board truth = art.deal(static_cast<std::uint64_t>(100 + kinds), kinds);
      const Image own = art.draw(truth);
      for (const Scaled& display : kDisplays) {
        SCOPED_TRACE(::testing::Message()
                     << art.name << ", " << kinds << " kinds, " << display.percent << "% "
                     << testing::NameOf(display.smoothing));
        Board board;
        RecognitionState state;
        const ReadResult read =
            ReadBoard(board, state, StretchedPicture(own, display.percent, display.smoothing));
        EXPECT_TRUE(read.summary.Plausible());
        EXPECT_EQ(read.last_type, kinds);
        EXPECT_TRUE(SameKinds(board, truth));
      }
    }
  }
}

// A stretch that repeats pixels holds the game's own pixels, which a read
// takes where the scale puts them, at any scale and wherever the system
// samples within a screen pixel: every cell's picture byte for byte the one
// the game drew, so the kinds are the game's, and a model read at the
// game's own size looks the same as the stretched picture.
TEST(StretchedReadTest, RepeatedPixelsReadAsTheGameDrewThem) {
  struct Art {
    const char* name;
    std::function<Image()> draw;
  };
  const auto real = [](practice::ArtStyle style) {
    return
        [style] { return testing::SetBoardPicture(style, testing::SetBoardKinds(style, 126, 26)); };
  };
  const Art blocks{"blocks", [] { return PracticeBoardPicture(7, LayoutKind::kFull); }};
  const Art emoji{"emoji", real(practice::ArtStyle::kEmoji)};
  const Art tango{"tango", real(practice::ArtStyle::kTango)};
  const Art oxygen{"oxygen", real(practice::ArtStyle::kOxygen)};
  const Art emoji_sparse{"emoji, a round's sparse deal", [] {
                           return testing::IconBoardPicture(practice::ArtStyle::kEmoji, 3,
                                                            LayoutKind::kSparse, 40);
                         }};
  const Art glossy{
      "glossy",
      [] { return testing::IconBoardPicture(IconSet::kGlossy, testing::IconBoardKinds(126, 26)); }};
  const struct {
    const Art& art;
    std::int32_t percent;
    Smoothing smoothing;
  } kCases[] = {
      {blocks, 125, Smoothing::kNearestCorner}, {blocks, 250, Smoothing::kNearest},
      {emoji, 125, Smoothing::kNearestCorner},  {emoji, 150, Smoothing::kNearest},
      {emoji, 175, Smoothing::kNearestCorner},  {tango, 125, Smoothing::kNearest},
      {tango, 250, Smoothing::kNearestCorner},  {oxygen, 150, Smoothing::kNearestCorner},
      {oxygen, 175, Smoothing::kNearest},       {emoji_sparse, 125, Smoothing::kNearestCorner},
      {emoji_sparse, 200, Smoothing::kNearest}, {glossy, 125, Smoothing::kNearestCorner},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message()
                 << c.art.name << ", " << c.percent << "% " << testing::NameOf(c.smoothing));
    const Image own = c.art.draw();
    Board expected;
    RecognitionState own_state;
    const ReadResult own_read = ReadBoard(expected, own_state, own);
    ASSERT_TRUE(own_read.summary.Plausible());
    const Image seen = StretchedPicture(own, c.percent, c.smoothing);
    Board board;
    RecognitionState state;
    const ReadResult read = ReadBoard(board, state, seen);
    EXPECT_TRUE(read.summary.Plausible());
    EXPECT_EQ(read.last_type, own_read.last_type);
    EXPECT_EQ(read.blank, own_read.blank);
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      ASSERT_EQ(board.at(k).type, expected.at(k).type) << "cell " << k;
      ASSERT_EQ(board.at(k).image, expected.at(k).image) << "cell " << k;
    }
    EXPECT_EQ(CompareWithModel(expected, own_read.blank, seen).verdict, LiveVerdict::kSame);
  }
}

// A smooth resampler stepping through the source from each screen pixel's
// corner moves the picture by a fraction of a pixel that differs from the
// centred stretch's: boards where that spread one kind's phases apart
// (a sparse deal read one kind as two, plausibly; a kind of two tiles read
// as two kinds of one; a full board as 33 kinds), read as their kinds.
TEST(StretchedReadTest, ACornerSteppingSmoothStretchReadsAsItsKinds) {
  const auto set_board = [](practice::ArtStyle style, std::uint64_t seed, int kinds) {
    return testing::SetBoardPicture(style, testing::SetBoardKinds(style, seed, kinds));
  };
  const struct {
    const char* name;
    Image own;
    std::int32_t percent;
  } kCases[] = {
      {"oxygen, a round's sparse deal",
       testing::IconBoardPicture(practice::ArtStyle::kOxygen, 3, LayoutKind::kSparse, 40), 150},
      {"emoji, 10 kinds", set_board(practice::ArtStyle::kEmoji, 210, 10), 150},
      {"oxygen, full", set_board(practice::ArtStyle::kOxygen, 526, 26), 125},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.name << ", " << c.percent << "%");
    const Board expected = ReadOwn(c.own);
    Board board;
    RecognitionState state;
    const ReadResult read =
        ReadBoard(board, state, StretchedPicture(c.own, c.percent, Smoothing::kBilinearCorner));
    EXPECT_TRUE(read.summary.Plausible());
    EXPECT_TRUE(SameKinds(board, expected));
  }
}

// The evidence for a kind: groups of one phase that are not nearly equal
// are two kinds, however alike their details; groups whose details are
// neither clearly alike nor clearly apart leave the read doubtful, each
// tile a kind of its own.
TEST(StretchedKindsTest, UnclearEvidenceGivesEveryTileItsOwnKind) {
  const auto& icons = testing::IconPictures(IconSet::kGlossy);
  const auto picture = [&](std::size_t icon, Colour shift) {
    Image cell;
    cell.Create(kCellWidth, kCellHeight, 24);
    for (std::int32_t y = 0; y < kCellHeight; ++y) {
      for (std::int32_t x = 0; x < kCellWidth; ++x) {
        cell.SetPixel(x, y, icons[icon][static_cast<std::size_t>(y * kCellWidth + x)] ^ shift);
      }
    }
    return cell.Serialize();
  };
  // An icon, the same with the low bit of green flipped (rounding), and a
  // stronger shift that lies between one kind and two.
  const CellImage a = picture(0, 0);
  const CellImage rounded = picture(0, Rgb(0, 1, 0));
  const CellImage between = picture(0, Rgb(0, 16, 0));
  const CellImage other = picture(2, 0);
  const auto kinds = [](std::vector<std::pair<const CellImage*, CellPhase>> tiles) {
    std::vector<StretchedTile> in;
    for (const auto& [image, phase] : tiles) in.push_back({image, *image, phase});
    return StretchedKinds(in);
  };
  const CellPhase p{0, 0}, q{1, 0}, r{2, 0};
  EXPECT_EQ(kinds({{&a, p}, {&other, p}, {&rounded, p}, {&other, q}}),
            (std::vector<TileType>{1, 2, 1, 2}));
  // One kind spread as far as the bounds call unclear, every other kind
  // more than twice as far: the picture's own spread, one kind.
  EXPECT_EQ(kinds({{&a, p}, {&between, q}, {&other, p}, {&other, q}}),
            (std::vector<TileType>{1, 1, 2, 2}));
  // Spread so that another kind lies within twice the spread: a doubt.
  const CellImage nearer = picture(0, Rgb(0, 24, 0));
  EXPECT_EQ(kinds({{&a, p}, {&between, q}, {&nearer, r}, {&nearer, q}}),
            (std::vector<TileType>{1, 2, 3, 4}));
  // Alike in detail but not nearly equal at one phase: two kinds joined
  // by a third group would be a contradiction, so none of them is a kind.
  EXPECT_EQ(kinds({{&a, p}, {&rounded, q}, {&between, p}}), (std::vector<TileType>{1, 2, 3}));
}

// Tiles come in pairs: two kinds of one tile each, apart by more than the
// bound for one kind but within the looser one, are one kind when every
// other kind lies at least twice as far; otherwise the read stays odd.
TEST(StretchedKindsTest, TwoOddKindsNearEachOtherAreOneKind) {
  const auto& icons = testing::IconPictures(IconSet::kGlossy);
  const auto picture = [&](std::size_t icon, int greener) {
    Image cell;
    cell.Create(kCellWidth, kCellHeight, 24);
    for (std::int32_t y = 0; y < kCellHeight; ++y) {
      for (std::int32_t x = 0; x < kCellWidth; ++x) {
        const Colour c = icons[icon][static_cast<std::size_t>(y * kCellWidth + x)];
        const int green = std::min(255, static_cast<int>(c >> 8 & 0xFF) + greener);
        cell.SetPixel(x, y, (c & 0xFF00FF) | static_cast<Colour>(green) << 8);
      }
    }
    return cell.Serialize();
  };
  const auto kinds = [](std::vector<std::pair<const CellImage*, CellPhase>> tiles) {
    std::vector<StretchedTile> in;
    for (const auto& [image, phase] : tiles) in.emplace_back(image, *image, phase);
    return StretchedKinds(in);
  };
  const CellPhase p{0, 0}, q{1, 0}, r{2, 0};
  const CellImage a = picture(0, 0);
  const CellImage spread = picture(0, 22);
  const CellImage other = picture(2, 0);
  EXPECT_EQ(kinds({{&a, p}, {&other, p}, {&spread, q}, {&other, q}}),
            (std::vector<TileType>{1, 2, 1, 2}));
  // Another kind nearer than twice the spread: no evidence, the odd kinds
  // stay.
  const CellImage near = picture(0, 50);
  EXPECT_EQ(kinds({{&a, p}, {&near, p}, {&spread, q}, {&near, r}}),
            (std::vector<TileType>{1, 2, 3, 2}));
}

}  // namespace
}  // namespace marlovex
