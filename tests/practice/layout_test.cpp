#include "layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include "greedy_clear.h"

namespace marlovex::practice {
namespace {

constexpr LayoutKind kAllKinds[] = {LayoutKind::kFull, LayoutKind::kSparse, LayoutKind::kStuck,
                                    LayoutKind::kTricky};
constexpr std::uint64_t kSeeds[] = {0, 1, 2, 7, 12345, std::numeric_limits<std::uint64_t>::max()};

struct Expected {
  LayoutKind kind;
  int tiles;
  int blanks;
};
constexpr Expected kExpected[] = {
    {LayoutKind::kFull, 208, 1},
    {LayoutKind::kSparse, 72, 137},
    {LayoutKind::kStuck, 208, 1},
    {LayoutKind::kTricky, 208, 1},
};

// Every layout the tests look at, made once and only when first asked for:
// drawing a layout replays its clearing, which is slow in a sanitized debug
// build, and each test runs in a process of its own.
const Kinds& Layout(std::uint64_t seed, LayoutKind kind) {
  static std::map<std::pair<std::uint64_t, LayoutKind>, Kinds> made;
  const auto key = std::pair(seed, kind);
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, MakeLayout(seed, kind)).first;
  return it->second;
}

std::map<TileKind, int> CountKinds(const Kinds& kinds) {
  std::map<TileKind, int> counts;
  for (TileKind k : kinds) ++counts[k];
  return counts;
}

TEST(PracticeLayoutTest, CountsAndKindsPerLayout) {
  for (const Expected& e : kExpected) {
    for (std::uint64_t seed : kSeeds) {
      SCOPED_TRACE(testing::Message() << NameOf(e.kind) << " seed " << seed);
      const std::map<TileKind, int> counts = CountKinds(Layout(seed, e.kind));
      EXPECT_EQ(counts.count(kBlank) ? counts.at(kBlank) : 0, e.blanks);
      int tiles = 0;
      for (const auto& [kind, n] : counts) {
        if (kind == kBlank) continue;
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, HighestKind(e.kind));
        EXPECT_EQ(n % 2, 0) << "kind " << kind << " has an unpaired tile";
        tiles += n;
      }
      EXPECT_EQ(tiles, e.tiles);
    }
  }
}

TEST(PracticeLayoutTest, ReadingOrderClearsFullAndSparseBoardsAndStopsAtTheBlock) {
  for (LayoutKind kind : kAllKinds) {
    for (std::uint64_t seed : kSeeds) {
      SCOPED_TRACE(testing::Message() << NameOf(kind) << " seed " << seed);
      GameBoard board(Layout(seed, kind));
      const int before = board.TilesLeft();
      const std::vector<RemovedPair> removed = ClearInReadingOrder(board);
      EXPECT_EQ(board.TilesLeft(), TilesLeftByReadingOrder(kind));
      EXPECT_EQ(static_cast<int>(removed.size()) * 2, before - board.TilesLeft());
    }
  }
}

// What stays of a stuck board is the block A B / B A, and no order of play
// could ever clear it: on an otherwise empty board neither pair links.
TEST(PracticeLayoutTest, StuckBlockIsDeadlockedForGood) {
  for (std::uint64_t seed : kSeeds) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    GameBoard board(Layout(seed, LayoutKind::kStuck));
    ClearInReadingOrder(board);
    std::vector<Cell> left;
    for (int slot = 0; slot < kCellCount; ++slot) {
      if (!board.IsBlank(CellOfSlot(slot))) left.push_back(CellOfSlot(slot));
    }
    ASSERT_EQ(left.size(), 4u);
    const Cell top_left = left[0];
    const Cell a2{top_left.col + 1, top_left.row + 1};
    const Cell b1{top_left.col + 1, top_left.row};
    const Cell b2{top_left.col, top_left.row + 1};
    ASSERT_TRUE(OnBoard(a2));
    EXPECT_EQ(board.At(top_left), board.At(a2));
    EXPECT_EQ(board.At(b1), board.At(b2));
    EXPECT_NE(board.At(top_left), board.At(b1));
    EXPECT_FALSE(board.CanLink(top_left, a2));
    EXPECT_FALSE(board.CanLink(b1, b2));

    const std::map<TileKind, int> counts = CountKinds(Layout(seed, LayoutKind::kStuck));
    EXPECT_EQ(counts.at(board.At(top_left)), 2) << "the block's kinds appear nowhere else";
    EXPECT_EQ(counts.at(board.At(b1)), 2);
  }
}

TEST(PracticeLayoutTest, SeedFixesTheBoard) {
  for (LayoutKind kind : kAllKinds) {
    SCOPED_TRACE(NameOf(kind));
    EXPECT_EQ(MakeLayout(7, kind), Layout(7, kind));
    for (std::size_t i = 0; i < std::size(kSeeds); ++i) {
      for (std::size_t j = i + 1; j < std::size(kSeeds); ++j) {
        EXPECT_NE(Layout(kSeeds[i], kind), Layout(kSeeds[j], kind))
            << "seeds " << kSeeds[i] << " and " << kSeeds[j];
      }
    }
  }
}

// The same seed must give the same board on every platform the game is
// built for (a test compares the board it shows with one it printed), so
// the first row of seed 1 is pinned here.
TEST(PracticeLayoutTest, SignatureOfSeedOne) {
  const Kinds full = MakeLayout(1, LayoutKind::kFull);
  const std::vector<TileKind> first_row(full.begin(), full.begin() + kColumns);
  EXPECT_EQ(first_row, (std::vector<TileKind>{2, 19, 23, 19, 13, 25, 26, 15, 25, 10, 19, 14, 18, 10,
                                              4, 17, 24, 25, 1}));
}

TEST(PracticeLayoutTest, NamesRoundTrip) {
  for (LayoutKind kind : kAllKinds) EXPECT_EQ(ParseLayoutKind(NameOf(kind)), kind);
  EXPECT_EQ(ParseLayoutKind("Full"), std::nullopt);
  EXPECT_EQ(ParseLayoutKind(""), std::nullopt);
}

}  // namespace
}  // namespace marlovex::practice
