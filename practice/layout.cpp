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
};

Plan PlanOf(LayoutKind kind) {
  switch (kind) {
    case LayoutKind::kFull:
      return {104, 26, false};
    case LayoutKind::kSparse:
      return {36, 18, false};
    case LayoutKind::kStuck:
      return {102, 26, true};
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

// One random board of the plan; it may or may not clear as promised.
Kinds Draw(const Plan& plan, Rng& rng) {
  GameBoard board;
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
  assert(static_cast<int>(free.size()) >= 2 * plan.pairs);
  for (int i = 0; i < plan.pairs; ++i) {
    const TileKind kind = i % plan.kinds + 1;
    board.Set(free[static_cast<std::size_t>(2 * i)], kind);
    board.Set(free[static_cast<std::size_t>(2 * i + 1)], kind);
  }
  return board.kinds();
}

}  // namespace

std::optional<LayoutKind> ParseLayoutKind(std::string_view name) {
  if (name == "full") return LayoutKind::kFull;
  if (name == "sparse") return LayoutKind::kSparse;
  if (name == "stuck") return LayoutKind::kStuck;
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
    kinds = Draw(plan, rng);
    GameBoard trial(kinds);
    ClearInReadingOrder(trial);
    if (trial.TilesLeft() == TilesLeftByReadingOrder(kind)) break;
  }
  return kinds;
}

}  // namespace marlovex::practice
