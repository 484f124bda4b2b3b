#include "layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "greedy_clear.h"
#include "seeded_rng.h"

namespace marlovex::practice {
namespace {

constexpr std::uint64_t kLayoutPurpose = 10;

struct Plan {
  int pairs;      // shuffled pairs, the deadlock block not counted
  int kinds;      // pair i gets kind i % kinds + 1
  bool deadlock;  // add the "A B / B A" block of kinds kinds + 1 and kinds + 2
  bool decoy;     // and one more pair of kind kinds + 1, placed at random
};

Plan PlanOf(LayoutKind kind) {
  switch (kind) {
    case LayoutKind::kFull:
      return {104, 26, false, false};
    case LayoutKind::kSparse:
      return {36, 18, false, false};
    case LayoutKind::kStuck:
      return {102, 26, true, false};
    case LayoutKind::kTricky:
      return {101, 26, true, true};
  }
  assert(false);
  return {};
}

template <typename T>
void Shuffle(std::vector<T>& items, Rng& rng) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    std::swap(items[static_cast<std::size_t>(i)],
              items[static_cast<std::size_t>(rng.Below(i + 1))]);
  }
}

struct Drawn {
  Kinds kinds;
  std::optional<RemovedPair> decoy;  // in reading order
};

// One random board of the plan; it may or may not clear as promised.
Drawn Draw(const Plan& plan, Rng& rng) {
  GameBoard board;
  Drawn drawn;
  std::vector<Cell> free;
  if (plan.deadlock) {
    const Cell corner{1 + rng.Below(kColumns - 1), 1 + rng.Below(kRows - 1)};
    const TileKind a = plan.kinds + 1;
    const TileKind b = plan.kinds + 2;
    board.Set(corner, a);
    board.Set({corner.col + 1, corner.row}, b);
    board.Set({corner.col, corner.row + 1}, b);
    board.Set({corner.col + 1, corner.row + 1}, a);
  }
  for (int slot = 0; slot < kCellCount; ++slot) {
    if (board.IsBlank(CellOfSlot(slot))) free.push_back(CellOfSlot(slot));
  }
  Shuffle(free, rng);
  assert(static_cast<int>(free.size()) >= 2 * (plan.pairs + (plan.decoy ? 1 : 0)));
  for (int i = 0; i < plan.pairs; ++i) {
    const TileKind kind = i % plan.kinds + 1;
    board.Set(free[static_cast<std::size_t>(2 * i)], kind);
    board.Set(free[static_cast<std::size_t>(2 * i + 1)], kind);
  }
  if (plan.decoy) {
    Cell first = free[static_cast<std::size_t>(2 * plan.pairs)];
    Cell second = free[static_cast<std::size_t>(2 * plan.pairs + 1)];
    if (SlotOf(second) < SlotOf(first)) std::swap(first, second);
    board.Set(first, plan.kinds + 1);
    board.Set(second, plan.kinds + 1);
    drawn.decoy = RemovedPair{first, second};
  }
  drawn.kinds = board.kinds();
  return drawn;
}

// Whether the board clears as the layout promises. A tricky board must
// leave the block to the reading order, and be cleared completely when the
// same clearing never pairs the decoy tiles with each other: then they go
// with the block's own two, and the block opens.
bool KeepsPromise(LayoutKind kind, const Drawn& drawn) {
  GameBoard trial(drawn.kinds);
  ClearInReadingOrder(trial);
  if (trial.TilesLeft() != TilesLeftByReadingOrder(kind)) return false;
  if (!drawn.decoy) return true;
  GameBoard other_order(drawn.kinds);
  ClearInReadingOrder(other_order, drawn.decoy);
  return other_order.TilesLeft() == 0;
}

}  // namespace

std::optional<LayoutKind> ParseLayoutKind(std::string_view name) {
  if (name == "full") return LayoutKind::kFull;
  if (name == "sparse") return LayoutKind::kSparse;
  if (name == "stuck") return LayoutKind::kStuck;
  if (name == "tricky") return LayoutKind::kTricky;
  return std::nullopt;
}

std::string_view NameOf(LayoutKind kind) {
  switch (kind) {
    case LayoutKind::kFull:
      return "full";
    case LayoutKind::kSparse:
      return "sparse";
    case LayoutKind::kStuck:
      return "stuck";
    case LayoutKind::kTricky:
      return "tricky";
  }
  return "?";
}

int TilesLeftByReadingOrder(LayoutKind kind) { return PlanOf(kind).deadlock ? 4 : 0; }

TileKind HighestKind(LayoutKind kind) {
  const Plan plan = PlanOf(kind);
  return plan.kinds + (plan.deadlock ? 2 : 0);
}

// Draws boards until one clears as promised. About two draws in three
// succeed, so the bound is never reached in practice.
Kinds MakeLayout(std::uint64_t seed, LayoutKind kind) {
  constexpr std::uint64_t kMaxAttempts = 1000;
  const Plan plan = PlanOf(kind);
  Kinds kinds{};
  for (std::uint64_t attempt = 0; attempt < kMaxAttempts; ++attempt) {
    Rng rng(MixSeed(seed, kLayoutPurpose, attempt));
    const Drawn drawn = Draw(plan, rng);
    kinds = drawn.kinds;
    if (KeepsPromise(kind, drawn)) break;
  }
  return kinds;
}

}  // namespace marlovex::practice
