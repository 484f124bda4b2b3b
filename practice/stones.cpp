#include "stones.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "greedy_clear.h"
#include "seeded_rng.h"

namespace marlovex::practice {
namespace {

// Apart from the layouts' and reshuffles' purposes, so the stones do not
// follow the tiles' own draws.
constexpr std::uint64_t kStonePurpose = 12;

Kinds DrawStones(const Kinds& layout, int count, Rng& rng) {
  Kinds kinds = layout;
  std::vector<int> slots(kCellCount);
  for (int i = 0; i < kCellCount; ++i) slots[static_cast<std::size_t>(i)] = i;
  for (int i = kCellCount - 1; i > 0; --i) {
    std::swap(slots[static_cast<std::size_t>(i)],
              slots[static_cast<std::size_t>(rng.Below(i + 1))]);
  }
  for (int i = 0; i < count; ++i)
    kinds[static_cast<std::size_t>(slots[static_cast<std::size_t>(i)])] = kStone;
  // A kind the stones left odd loses its tile latest in the shuffled order,
  // one drawn at random.
  std::map<TileKind, int> last_slot;
  std::map<TileKind, int> counts;
  for (int i = count; i < kCellCount; ++i) {
    const int slot = slots[static_cast<std::size_t>(i)];
    const TileKind kind = kinds[static_cast<std::size_t>(slot)];
    if (kind == kBlank) continue;
    ++counts[kind];
    last_slot[kind] = slot;
  }
  for (const auto& [kind, n] : counts) {
    if (n % 2 != 0) kinds[static_cast<std::size_t>(last_slot[kind])] = kBlank;
  }
  return kinds;
}

bool ClearsAsPromised(const Kinds& kinds, LayoutKind kind) {
  GameBoard trial(kinds);
  ClearInReadingOrder(trial);
  return trial.TilesLeft() == TilesLeftByReadingOrder(kind);
}

// Many stones wall tiles in, and random kinds then seldom clear. The tiles'
// cells kept, their kinds are given again pair by pair in the order the
// clearing will take them: the first tile in reading order that links with
// any later one, with the earliest such, gets the next kind, and both go.
// Taking a pair never blocks another, so the clearing, looking for the
// first tile that links with a later one of its kind, finds exactly these
// pairs in this order. Tiles the stones wall in for good are left out.
void GiveKindsInClearingOrder(Kinds& kinds, TileKind kinds_used) {
  GameBoard board(kinds);
  std::vector<Cell> tiles;
  for (int slot = 0; slot < kCellCount; ++slot) {
    const Cell c = CellOfSlot(slot);
    if (!board.IsBlank(c) && !board.IsStone(c)) tiles.push_back(c);
  }
  TileKind next = 0;
  while (!tiles.empty()) {
    bool found = false;
    for (std::size_t a = 0; a < tiles.size() && !found; ++a) {
      for (std::size_t b = a + 1; b < tiles.size() && !found; ++b) {
        if (!board.CanLink(tiles[a], tiles[b])) continue;
        const TileKind kind = next % kinds_used + 1;
        ++next;
        kinds[static_cast<std::size_t>(SlotOf(tiles[a]))] = kind;
        kinds[static_cast<std::size_t>(SlotOf(tiles[b]))] = kind;
        board.Set(tiles[a], kBlank);
        board.Set(tiles[b], kBlank);
        tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(b));
        tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(a));
        found = true;
      }
    }
    if (!found) break;
  }
  for (const Cell c : tiles) kinds[static_cast<std::size_t>(SlotOf(c))] = kBlank;
}

}  // namespace

Kinds MakeLayoutWithStones(std::uint64_t seed, LayoutKind kind, int count) {
  assert(count >= 0 && count <= kMaxStones);
  const Kinds layout = MakeLayout(seed, kind);
  if (count == 0) return layout;
  // Random kinds clear a board with a few stones within a few draws; more
  // draws seldom help one with many.
  constexpr std::uint64_t kMaxAttempts = 50;
  Kinds kinds{};
  for (std::uint64_t attempt = 0; attempt < kMaxAttempts; ++attempt) {
    Rng rng(MixSeed(seed, kStonePurpose, attempt));
    kinds = DrawStones(layout, count, rng);
    if (ClearsAsPromised(kinds, kind)) return kinds;
  }
  // A stuck board's block and a tricky board's decoys must stay as they
  // are; any other board gets its kinds again, in the clearing's order.
  if (TilesLeftByReadingOrder(kind) != 0) return kinds;
  Rng rng(MixSeed(seed, kStonePurpose, 0));
  kinds = DrawStones(layout, count, rng);
  GiveKindsInClearingOrder(kinds, HighestKind(kind));
  return kinds;
}

const TilePicture& StonePicture() {
  static const TilePicture picture = [] {
    TilePicture p{};
    Rng rng(0x570E);
    for (int y = 0; y < kTileHeight; ++y) {
      for (int x = 0; x < kTileWidth; ++x) {
        const bool rim = x < 2 || y < 2 || x >= kTileWidth - 2 || y >= kTileHeight - 2;
        // Grain of up to 40 levels keeps the picture far from a blank
        // cell's; the cracks make it look like what it is.
        const int grain = rng.Below(40);
        const bool crack = (x + 2 * y) % 13 == 0 || (3 * x - y + 40) % 17 == 0;
        const int level = rim ? 40 + grain / 4 : crack ? 70 + grain / 4 : 120 + grain;
        const auto v = static_cast<std::uint8_t>(level);
        PixelAt(p, x, y) = Rgb{v, v, static_cast<std::uint8_t>(std::min(255, level + 8))};
      }
    }
    return p;
  }();
  return picture;
}

}  // namespace marlovex::practice
