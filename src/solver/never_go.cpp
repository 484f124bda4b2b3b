#include "solver/never_go.h"

#include <algorithm>
#include <array>
#include <map>

#include "solver/link_grid.h"
#include "solver/tile_kinds.h"

namespace marlovex {
namespace {

using CellSet = std::array<bool, kCellCount + 1>;

std::size_t Slot(CellIndex k) { return static_cast<std::size_t>(k); }

// Tiles that might go, and the board with them gone.
struct MayGo {
  CellSet tiles{};
  LinkGrid open;
};

class NeverGoProof {
 public:
  NeverGoProof(const Board& board, std::int64_t step_limit)
      : start_(board), kinds_(board), step_limit_(step_limit) {}

  NeverGoResult Run() {
    CellSet every{};
    for (const CellIndex k : kinds_.tiles) every[Slot(k)] = true;
    MayGo may_go{CellSet{}, start_};
    NeverGoResult result;
    if (Grow(may_go, every, true)) {
      result.proved = std::any_of(kinds_.tiles.begin(), kinds_.tiles.end(),
                                  [&](CellIndex k) { return !may_go.tiles[Slot(k)]; });
    }
    result.steps = steps_;
    return result;
  }

 private:
  // Grows `set` to the fixed point over the tiles of `pool`, every other
  // tile standing throughout. `set` must hold only tiles that do belong
  // (none, or the fixed point over a smaller pool): growing from there
  // reaches the same point, so each partner's set below is kept and grown
  // as the outer one grows, not worked out anew. With `refine`, a join
  // through a partner already in the set is checked against the tiles
  // that might go while that partner stands (without refining those in
  // turn, which costs far more than it settles). False when out of steps.
  bool Grow(MayGo& set, const CellSet& pool, bool refine) {
    std::map<CellIndex, MayGo> while_standing;
    for (bool grew = true; grew;) {
      grew = false;
      for (const CellIndex k : kinds_.tiles) {
        if (!pool[Slot(k)] || set.tiles[Slot(k)]) continue;
        for (const CellIndex j : kinds_.SameKind(k)) {
          if (j == k || !pool[Slot(j)]) continue;
          if (steps_ >= step_limit_) return false;
          if (!set.tiles[Slot(j)]) {
            if (!Links(set.open, k, j)) continue;
            Add(set, j);
          } else {
            set.open.SetBlank(PosOf(j), false);
            const bool links = Links(set.open, k, j);
            set.open.SetBlank(PosOf(j), true);
            if (!links) continue;
            if (refine) {
              // Only tiles that might go at all can go before j does.
              CellSet before_j = set.tiles;
              before_j[Slot(j)] = false;
              auto known = while_standing.find(j);
              if (known == while_standing.end()) {
                known = while_standing.emplace(j, MayGo{CellSet{}, start_}).first;
              }
              MayGo& standing = known->second;
              if (!Grow(standing, before_j, false)) return false;
              if (!Links(standing.open, k, j)) continue;
            }
          }
          Add(set, k);
          grew = true;
          break;
        }
      }
    }
    return true;
  }

  static void Add(MayGo& set, CellIndex k) {
    set.tiles[Slot(k)] = true;
    set.open.SetBlank(PosOf(k), true);
  }

  bool Links(const LinkGrid& grid, CellIndex a, CellIndex b) {
    ++steps_;
    return grid.Links(PosOf(std::min(a, b)), PosOf(std::max(a, b)));
  }

  LinkGrid start_;
  TileKinds kinds_;
  std::int64_t steps_ = 0;
  std::int64_t step_limit_;
};

}  // namespace

NeverGoResult ProveSomeTileNeverGoes(const Board& board, std::int64_t step_limit) {
  return NeverGoProof(board, step_limit).Run();
}

}  // namespace marlovex
