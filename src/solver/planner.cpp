#include "solver/planner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "solver/link_grid.h"
#include "solver/never_go.h"
#include "solver/tile_kinds.h"

namespace marlovex {
namespace {

// A copy of the types alone: the search never needs the pictures, and
// copying 208 of them would cost more than the search itself.
Board TypesOf(const Board& board) {
  Board types;
  for (CellIndex k = 1; k <= kCellCount; ++k) types.at(k).type = board.at(k).type;
  return types;
}

// The first turn of each search, times its weight; each later turn
// doubles it.
constexpr std::int64_t kFirstShare = 4'000;

// The proof by held tiles gets two tries, each from the start, with at
// most `steps` each once the searches have spent `after`: a short one
// before any search, which settles most of the dead boards it settles at
// all within a few thousand steps, and a long one for the few that take
// it hundreds of thousands. On a clearable board the proof spends all it
// is given in vain, so the long try waits until nearly every clearable
// board has been cleared.
struct HeldTry {
  std::int64_t after;
  std::int64_t steps;
};
constexpr std::array<HeldTry, 2> kHeldTries = {{{0, 25'000}, {500'000, 500'000}}};

std::size_t Slot(CellIndex k) { return static_cast<std::size_t>(k); }

// The searches' table keys: a well-spread 64-bit value for each cell and
// each pair, XORed together for a state (splitmix64's finaliser).
std::uint64_t Mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Depth-first search over the sets of pairs that clear the board. At each
// node it takes the first tile, in its scan order, that has a linkable
// partner and branches on each such partner, then on "none of these",
// which forbids those pairs in that subtree. Removing tiles only opens
// paths, so a pair that links now links after any other removal: any clear
// can play one of those pairs first, or pairs that tile later with a
// partner that does not link yet. Each set of pairs is thus reached once,
// not once per order; scanning as the fixed order does, the first line
// followed is the fixed order itself, so the search starts where that
// order gets stuck.
//
// Where a search first goes wrong decides how long it takes, and that
// differs with the scan: a board one scan takes millions of steps over,
// another mostly clears in thousands. So several scans take turns.
enum class Scan {
  kRowsFromFirstCell,  // the fixed order's: row by row, each left to right
  kRowsFromLastCell,   // the same, backwards
  kColumnsFromLeft,    // column by column from the left, each top down
  kColumnsFromRight,   // column by column from the right, each top down
};

class Searcher {
 public:
  Searcher(const Board& board, Scan scan)
      : grid_(board),
        kinds_(board),
        tiles_left_(static_cast<int>(kinds_.tiles.size())),
        later_partners_first_(scan != Scan::kRowsFromFirstCell) {
    for (CellIndex k = 1; k <= kCellCount; ++k) types_[Slot(k)] = board.at(k).type;
    if (scan == Scan::kColumnsFromLeft || scan == Scan::kColumnsFromRight) {
      for (std::int32_t i = 1; i <= kColumns; ++i) {
        const std::int32_t col = scan == Scan::kColumnsFromRight ? kColumns + 1 - i : i;
        for (std::int32_t row = 1; row <= kRows; ++row) order_.push_back(IndexOf({col, row}));
      }
    } else {
      for (CellIndex k = 1; k <= kCellCount; ++k) order_.push_back(k);
      if (scan == Scan::kRowsFromLastCell) std::reverse(order_.begin(), order_.end());
    }
    for (std::size_t at = 0; at < order_.size(); ++at) place_[Slot(order_[at])] = at;
  }

  enum class Result { kCleared, kStuck, kOutOfSteps };

  // Every type comes in pairs: an odd count can never be cleared.
  bool EvenCounts() const {
    return std::all_of(kinds_.cells.begin(), kinds_.cells.end(),
                       [](const std::vector<CellIndex>& cells) { return cells.size() % 2 == 0; });
  }

  // The tiles that might ever go, grown from none to a fixed point: a tile
  // joins when it links to a tile of its type (by a pair not forbidden) on
  // the board from which every tile already in the set has gone. Every
  // tile removed in any order is in the set, by induction over the order,
  // since the board at its removal has no more blanks than that one.
  bool MayClearNow() {
    open_ = grid_;
    std::array<bool, kCellCount + 1> may_go{};
    int unsettled = tiles_left_;
    std::vector<std::pair<CellIndex, CellIndex>> joined;
    // Whether k joins through partner j; a partner already in the set
    // stands on the board for the test.
    const auto try_join = [&](CellIndex k, CellIndex j) {
      if (IsBlank(k) || IsBlank(j) || Forbidden(k, j)) return false;
      if (may_go[Slot(k)] && may_go[Slot(j)]) return false;
      for (const CellIndex c : {k, j}) {
        if (may_go[Slot(c)]) open_.SetBlank(PosOf(c), false);
      }
      const bool links = Links(open_, std::min(k, j), std::max(k, j));
      for (const CellIndex c : {k, j}) {
        if (may_go[Slot(c)]) open_.SetBlank(PosOf(c), true);
      }
      if (!links) return false;
      for (const CellIndex c : {k, j}) {
        if (may_go[Slot(c)]) continue;
        may_go[Slot(c)] = true;
        open_.SetBlank(PosOf(c), true);
        --unsettled;
      }
      joined.emplace_back(k, j);
      return true;
    };
    // Sibling and child nodes differ by a pair or two, so the order in
    // which tiles joined last time mostly works again at one test a tile.
    for (const auto& [k, j] : last_joined_) try_join(k, j);
    // A tile that found no partner is tried again only once the board has
    // opened since: until then every test would fail as before.
    std::array<int, kCellCount + 1> failed_at{};
    failed_at.fill(-1);
    for (bool grew = true; grew && unsettled > 0;) {
      grew = false;
      for (CellIndex k = 1; k <= kCellCount; ++k) {
        if (IsBlank(k) || may_go[Slot(k)] || failed_at[Slot(k)] == unsettled) continue;
        bool joined_now = false;
        for (const CellIndex j : kinds_.SameKind(k)) {
          if (j != k && try_join(k, j)) {
            joined_now = true;
            break;
          }
        }
        grew = grew || joined_now;
        if (!joined_now) failed_at[Slot(k)] = unsettled;
      }
    }
    // A failed one leaves few joins: no use as a guide.
    if (unsettled == 0) last_joined_ = std::move(joined);
    return unsettled == 0;
  }

  // A transposition table keeps the states (tiles left and pairs
  // forbidden) already searched in vain.
  Result Search() {
    if (tiles_left_ == 0) return Result::kCleared;
    if (steps_ >= step_limit_) return Result::kOutOfSteps;
    if (failed_.count(hash_) != 0) return Result::kStuck;
    const Result result = Branch();
    if (result == Result::kStuck) failed_.insert(hash_);
    return result;
  }

  // Prunes the node when the relaxation shows a tile that can never go,
  // else branches on the first tile in the scan that has a linkable
  // partner. The tiles scanned before it have none, so they are not
  // tried as its partners.
  Result Branch() {
    if (!MayClearNow()) return Result::kStuck;
    CellIndex p = 0;
    std::vector<CellIndex> partners;
    for (std::size_t at = 0; partners.empty(); ++at) {
      if (at == order_.size()) return Result::kStuck;
      p = order_[at];
      if (IsBlank(p)) continue;
      for (const CellIndex j : kinds_.SameKind(p)) {
        if (place_[Slot(j)] <= at || IsBlank(j) || Forbidden(p, j)) continue;
        if (Links(grid_, std::min(p, j), std::max(p, j))) partners.push_back(j);
      }
    }
    if (later_partners_first_) std::reverse(partners.begin(), partners.end());

    for (const CellIndex q : partners) {
      Play(std::min(p, q), std::max(p, q));
      const Result result = Search();
      if (result == Result::kCleared) return result;
      Unplay();
      if (result == Result::kOutOfSteps) return result;
    }

    // None of these pairs: worth trying only if p and each of those
    // partners keep some partner they are still allowed to go with.
    for (const CellIndex q : partners) SetForbidden(p, q, true);
    Result result = Result::kStuck;
    const bool viable =
        HasAllowedPartner(p) && std::all_of(partners.begin(), partners.end(),
                                            [&](CellIndex q) { return HasAllowedPartner(q); });
    if (viable) result = Search();
    for (const CellIndex q : partners) SetForbidden(p, q, false);
    return result;
  }

  // Searches from the start again with `steps` more link tests to spend.
  // What the table learnt in earlier runs still holds, so a run picks up
  // about where the last one stopped.
  Result Run(std::int64_t steps) {
    step_limit_ = steps_ + steps;
    return Search();
  }

  std::vector<RemovedPair> TakePath() { return std::move(path_); }
  std::int64_t steps() const { return steps_; }

 private:
  bool Links(const LinkGrid& grid, CellIndex a, CellIndex b) {
    assert(a < b);
    ++steps_;
    return grid.Links(PosOf(a), PosOf(b));
  }

  bool IsBlank(CellIndex k) const { return types_[Slot(k)] == kBlank; }
  void SetType(CellIndex k, TileType type) {
    types_[Slot(k)] = type;
    grid_.SetBlank(PosOf(k), type == kBlank);
  }

  // Forbidden pairs count in the state only while both their tiles stand.
  void FlipForbiddenOf(CellIndex k) {
    for (const CellIndex j : kinds_.SameKind(k)) {
      if (j != k && !IsBlank(j) && Forbidden(k, j)) hash_ ^= PairKey(k, j);
    }
  }

  void Play(CellIndex p, CellIndex q) {
    FlipForbiddenOf(p);
    FlipForbiddenOf(q);
    hash_ ^= CellKey(p) ^ CellKey(q);
    path_.push_back(RemovedPair{PosOf(p), PosOf(q)});
    path_types_.push_back(types_[Slot(p)]);
    SetType(p, kBlank);
    SetType(q, kBlank);
    tiles_left_ -= 2;
  }
  void Unplay() {
    const RemovedPair pair = path_.back();
    const TileType type = path_types_.back();
    path_.pop_back();
    path_types_.pop_back();
    hash_ ^= CellKey(IndexOf(pair.first)) ^ CellKey(IndexOf(pair.second));
    SetType(IndexOf(pair.first), type);
    SetType(IndexOf(pair.second), type);
    tiles_left_ += 2;
    FlipForbiddenOf(IndexOf(pair.first));
    FlipForbiddenOf(IndexOf(pair.second));
  }

  bool HasAllowedPartner(CellIndex k) const {
    const std::vector<CellIndex>& cells = kinds_.SameKind(k);
    return std::any_of(cells.begin(), cells.end(),
                       [&](CellIndex j) { return j != k && !IsBlank(j) && !Forbidden(k, j); });
  }

  static std::size_t PairSlot(CellIndex a, CellIndex b) {
    return Slot(std::min(a, b)) * (kCellCount + 1) + Slot(std::max(a, b));
  }
  bool Forbidden(CellIndex a, CellIndex b) const { return forbidden_[PairSlot(a, b)]; }
  void SetForbidden(CellIndex a, CellIndex b, bool value) {
    forbidden_[PairSlot(a, b)] = value;
    hash_ ^= PairKey(a, b);
  }
  static std::uint64_t PairKey(CellIndex a, CellIndex b) { return Mix(PairSlot(a, b) + 0x100000); }

  static std::uint64_t CellKey(CellIndex k) { return Mix(Slot(k)); }

  std::array<TileType, kCellCount + 1> types_{};  // the board as the search stands
  LinkGrid grid_;                                 // its blank cells
  LinkGrid open_;                                 // the relaxation's board
  std::vector<std::pair<CellIndex, CellIndex>> last_joined_;
  TileKinds kinds_;
  std::vector<bool> forbidden_ = std::vector<bool>((kCellCount + 1) * (kCellCount + 1), false);
  std::vector<RemovedPair> path_;
  std::vector<TileType> path_types_;
  std::uint64_t hash_ = 0;
  std::unordered_set<std::uint64_t> failed_;
  int tiles_left_;
  std::int64_t steps_ = 0;
  std::int64_t step_limit_ = 0;
  bool later_partners_first_;                        // else partners in cell order
  std::vector<CellIndex> order_;                     // the scan
  std::array<std::size_t, kCellCount + 1> place_{};  // each cell's place in it
};

// Depth-first search over which partner each tile goes with, rather than
// over the order. Once every tile's partner is fixed the order needs no
// search: removals only open paths, so a fixed pair that links now still
// links after any other removal, and playing whichever fixed pair links
// first clears the board exactly when some order does. With some partners
// still open the same loop is a relaxation: a tile without a fixed partner
// may join through one that already joined with another tile, and that
// reuse is the only way it can be wrong. The search branches where the
// first reuse happens, on the reused tile's partner; in every branch that
// partner is fixed, so it can no longer serve two tiles. The dead boards
// the order search takes
// longest over have a few kinds whose tiles all compete for the same
// partners; here each such kind costs a handful of branches instead of
// every combination of the openings around it.
class MatchSearcher {
 public:
  explicit MatchSearcher(const Board& board) : start_(board), kinds_(board) {}

  using Result = Searcher::Result;

  Result Run(std::int64_t steps) {
    step_limit_ = steps_ + steps;
    return Search();
  }

  std::vector<RemovedPair> TakePath() { return std::move(path_); }
  std::int64_t steps() const { return steps_; }

 private:
  static constexpr CellIndex kNone = 0;

  Result Search() {
    if (steps_ >= step_limit_) return Result::kOutOfSteps;
    if (failed_.count(hash_) != 0) return Result::kStuck;
    const Result result = Branch();
    if (result == Result::kStuck) failed_.insert(hash_);
    return result;
  }

  Result Branch() {
    CellIndex reused = kNone;
    CellIndex first_with = kNone;
    CellIndex second_with = kNone;
    if (!Relax(reused, first_with, second_with)) return Result::kStuck;
    if (reused == kNone) return Result::kCleared;
    // The two tiles that shared it first, then the rest of its kind.
    std::vector<CellIndex> options = {first_with, second_with};
    for (const CellIndex j : kinds_.SameKind(reused)) {
      if (j != reused && j != first_with && j != second_with && partner_[Slot(j)] == kNone) {
        options.push_back(j);
      }
    }
    for (const CellIndex q : options) {
      const std::size_t mark = fixed_.size();
      Fix(reused, q);
      const Result result = Search();
      if (result == Result::kCleared) return result;
      while (fixed_.size() > mark) Unfix();
      if (result == Result::kOutOfSteps) return result;
    }
    return Result::kStuck;
  }

  // Fixes a and b as partners; when that leaves two tiles of the kind
  // open, they can only go with each other.
  void Fix(CellIndex a, CellIndex b) {
    partner_[Slot(a)] = b;
    partner_[Slot(b)] = a;
    hash_ ^= PairKey(a, b);
    fixed_.emplace_back(a, b);
    CellIndex open[3] = {kNone, kNone, kNone};
    int count = 0;
    for (const CellIndex j : kinds_.SameKind(a)) {
      if (partner_[Slot(j)] == kNone) {
        if (count < 3) open[count] = j;
        ++count;
      }
    }
    if (count == 2) Fix(open[0], open[1]);
  }
  void Unfix() {
    const auto [a, b] = fixed_.back();
    fixed_.pop_back();
    partner_[Slot(a)] = kNone;
    partner_[Slot(b)] = kNone;
    hash_ ^= PairKey(a, b);
  }

  // The loop above: pairs join while they link on the board from which
  // every tile that joined has gone. Joins that reuse nobody come first,
  // and only when none is left does one tile join through a partner that
  // already joined; that first reuse is reported. With no reuse the
  // joins are a clearing order, kept in path_. False when some tile can
  // never join, which proves no clear keeps the fixed partners.
  bool Relax(CellIndex& reused, CellIndex& first_with, CellIndex& second_with) {
    open_ = start_;
    std::array<bool, kCellCount + 1> joined{};
    std::array<CellIndex, kCellCount + 1> joined_with{};
    std::size_t left = kinds_.tiles.size();
    path_.clear();
    std::vector<std::pair<CellIndex, CellIndex>> order;
    const auto allowed = [&](CellIndex k, CellIndex j) {
      return partner_[Slot(k)] == j || (partner_[Slot(k)] == kNone && partner_[Slot(j)] == kNone);
    };
    // A pair of tiles neither of which joined yet.
    const auto try_pair = [&](CellIndex k, CellIndex j) {
      if (joined[Slot(k)] || joined[Slot(j)] || !allowed(k, j)) return false;
      if (!Links(std::min(k, j), std::max(k, j))) return false;
      for (const CellIndex c : {k, j}) {
        joined[Slot(c)] = true;
        open_.SetBlank(PosOf(c), true);
      }
      joined_with[Slot(k)] = j;
      joined_with[Slot(j)] = k;
      left -= 2;
      order.emplace_back(k, j);
      if (reused == kNone)
        path_.push_back(RemovedPair{PosOf(std::min(k, j)), PosOf(std::max(k, j))});
      return true;
    };
    // A tile joining through a partner that already joined with another.
    const auto try_reuse = [&](CellIndex k, CellIndex j) {
      if (joined[Slot(k)] || !joined[Slot(j)] || partner_[Slot(k)] != kNone ||
          partner_[Slot(j)] != kNone) {
        return false;
      }
      open_.SetBlank(PosOf(j), false);
      const bool links = Links(std::min(k, j), std::max(k, j));
      open_.SetBlank(PosOf(j), true);
      if (!links) return false;
      joined[Slot(k)] = true;
      open_.SetBlank(PosOf(k), true);
      --left;
      if (reused == kNone) {
        reused = j;
        first_with = joined_with[Slot(j)];
        second_with = k;
      }
      return true;
    };
    for (const auto& [k, j] : last_order_) try_pair(k, j);
    std::array<std::size_t, kCellCount + 1> failed_at{};
    failed_at.fill(kinds_.tiles.size() + 1);
    // Reuse waits until no pair joins, so it comes as late as it can; once
    // one is found the rest only decides whether every tile can join.
    bool reusing = false;
    std::vector<std::pair<CellIndex, CellIndex>> reuse_order;
    const auto join = [&](CellIndex k, CellIndex j) {
      if (!try_pair(k, j) && !try_reuse(k, j)) return false;
      reuse_order.emplace_back(k, j);
      return true;
    };
    const auto join_one = [&](CellIndex k) {
      for (const CellIndex j : kinds_.SameKind(k)) {
        if (j != k && (reusing ? join(k, j) : try_pair(k, j))) return true;
      }
      return false;
    };
    while (left > 0) {
      bool grew = false;
      for (const CellIndex k : kinds_.tiles) {
        if (joined[Slot(k)] || failed_at[Slot(k)] == left) continue;
        const bool now = join_one(k);
        grew = grew || now;
        if (!now) failed_at[Slot(k)] = left;
      }
      if (grew) continue;
      if (reusing) {
        last_reuse_order_ = std::move(reuse_order);
        return false;
      }
      reusing = true;
      // The reuse the search branches on is one in the kind with the
      // fewest tiles still open, so it branches as little as it can; then,
      // since siblings mostly join alike, the joins that went last time.
      std::size_t fewest = kinds_.tiles.size() + 1;
      std::pair<CellIndex, CellIndex> best{kNone, kNone};
      for (const CellIndex k : kinds_.tiles) {
        if (joined[Slot(k)] || partner_[Slot(k)] != kNone) continue;
        const std::vector<CellIndex>& kind = kinds_.SameKind(k);
        const auto options = static_cast<std::size_t>(std::count_if(
            kind.begin(), kind.end(), [&](CellIndex j) { return partner_[Slot(j)] == kNone; }));
        if (options >= fewest) continue;
        for (const CellIndex j : kind) {
          if (j == k || !joined[Slot(j)] || partner_[Slot(j)] != kNone) continue;
          open_.SetBlank(PosOf(j), false);
          const bool links = Links(std::min(k, j), std::max(k, j));
          open_.SetBlank(PosOf(j), true);
          if (links) {
            fewest = options;
            best = {k, j};
            break;
          }
        }
      }
      if (best.first != kNone) join(best.first, best.second);
      for (const auto& [k, j] : last_reuse_order_) join(k, j);
      failed_at.fill(kinds_.tiles.size() + 1);
    }
    last_reuse_order_ = std::move(reuse_order);
    if (reused == kNone) last_order_ = std::move(order);
    return true;
  }

  bool Links(CellIndex a, CellIndex b) {
    ++steps_;
    return open_.Links(PosOf(a), PosOf(b));
  }

  static std::uint64_t PairKey(CellIndex a, CellIndex b) {
    return Mix(Slot(std::min(a, b)) * (kCellCount + 1) + Slot(std::max(a, b)));
  }

  LinkGrid start_;
  TileKinds kinds_;
  LinkGrid open_;
  std::array<CellIndex, kCellCount + 1> partner_{};
  std::vector<std::pair<CellIndex, CellIndex>> fixed_;
  std::vector<std::pair<CellIndex, CellIndex>> last_order_;
  std::vector<std::pair<CellIndex, CellIndex>> last_reuse_order_;
  std::vector<RemovedPair> path_;
  std::uint64_t hash_ = 0;
  std::unordered_set<std::uint64_t> failed_;
  std::int64_t steps_ = 0;
  std::int64_t step_limit_ = 0;
};

// A set of up to 128 tiles of one group, by their places in it: on some
// dead boards the proof settles, a group grows past 64 tiles before the
// held tiles stop linking.
struct Tiles {
  std::array<std::uint64_t, 2> words{};

  static Tiles Bit(std::size_t i) {
    Tiles t;
    t.words[i / 64] = std::uint64_t{1} << (i % 64);
    return t;
  }
  bool Has(std::size_t i) const { return (words[i / 64] >> (i % 64) & 1u) != 0; }
  bool Any() const { return (words[0] | words[1]) != 0; }
  int Count() const { return std::popcount(words[0]) + std::popcount(words[1]); }
  friend Tiles operator|(Tiles a, Tiles b) {
    return {{a.words[0] | b.words[0], a.words[1] | b.words[1]}};
  }
  friend Tiles operator&(Tiles a, Tiles b) {
    return {{a.words[0] & b.words[0], a.words[1] & b.words[1]}};
  }
  friend Tiles operator~(Tiles a) { return {{~a.words[0], ~a.words[1]}}; }
  Tiles& operator|=(Tiles b) { return *this = *this | b; }
  friend bool operator==(const Tiles&, const Tiles&) = default;
  friend bool operator<(const Tiles& a, const Tiles& b) { return a.words < b.words; }
  struct Hash {
    std::size_t operator()(const Tiles& t) const {
      return static_cast<std::size_t>(t.words[0] * 0x9E3779B97F4A7C15ull ^ t.words[1]);
    }
  };
};

// A proof that a board is dead when most of its tiles can never go: tiles
// are split into those that may go (at first, those in a pair that links
// now) and the rest, held to stay. With the held tiles as walls, the tiles
// that may go fall into groups that cannot touch one another's routes, so
// each group's plays are searched alone, a few states each, instead of
// every combination of them. If no held tile links in any combination of
// group states around its routes, no play ever removes a held tile (the
// first to go would have to link in one of those states), so the board
// cannot be cleared. A held tile that does link joins those that may go,
// and the groups are worked out again.
class HeldProof {
 public:
  explicit HeldProof(const Board& board) : start_(board), kinds_(board) {
    for (const CellIndex k : kinds_.tiles) tile_[Slot(k)] = true;
  }

  // True when the board is proven dead within `steps` link tests.
  bool ProvesDead(std::int64_t steps) {
    step_limit_ = steps;
    for (const std::vector<CellIndex>& kind : kinds_.cells) {
      ForPairs(kind, [&](CellIndex a, CellIndex b) {
        if (Links(start_, a, b)) may_go_[Slot(a)] = may_go_[Slot(b)] = true;
      });
    }
    while (steps_ < step_limit_) {
      if (!FindGroups() || !SearchGroups()) return false;
      bool escaped = false;
      bool any_held = false;
      for (const std::vector<CellIndex>& kind : kinds_.cells) {
        ForPairs(kind, [&](CellIndex f, CellIndex x) {
          if (may_go_[Slot(f)] && may_go_[Slot(x)]) return;
          any_held = true;
          if (steps_ >= step_limit_ || (escapes_[Slot(f)] && escapes_[Slot(x)])) return;
          if (HeldPairMayLink(f, x)) escapes_[Slot(f)] = escapes_[Slot(x)] = true;
        });
      }
      if (!any_held || steps_ >= step_limit_) return false;
      for (CellIndex k = 1; k <= kCellCount; ++k) {
        if (escapes_[Slot(k)] && !may_go_[Slot(k)]) {
          may_go_[Slot(k)] = true;
          escaped = true;
        }
      }
      if (!escaped) return true;
    }
    return false;
  }

  std::int64_t steps() const { return steps_; }

 private:
  // Groups above this size, or with more states than this, are not
  // worth searching alone: the proof then gives up.
  static constexpr std::size_t kMaxGroupTiles = 128;
  static constexpr std::size_t kMaxGroupStates = 20'000;
  static constexpr std::size_t kMaxCombinations = 4'000;

  template <typename F>
  static void ForPairs(const std::vector<CellIndex>& kind, F&& f) {
    for (std::size_t i = 0; i < kind.size(); ++i) {
      for (std::size_t j = i + 1; j < kind.size(); ++j) f(kind[i], kind[j]);
    }
  }

  bool Links(const LinkGrid& grid, CellIndex a, CellIndex b) {
    ++steps_;
    return grid.Links(PosOf(std::min(a, b)), PosOf(std::max(a, b)));
  }

  bool Held(CellIndex k) const { return tile_[Slot(k)] && !may_go_[Slot(k)]; }

  // Every cell some path of at most two turns from a to b could cross,
  // with the held tiles (but a and b) as walls and every other cell open.
  std::vector<CellIndex> RouteCells(CellIndex a, CellIndex b) const {
    const auto open = [&](std::int32_t col, std::int32_t row) {
      const CellIndex k = IndexOf(CellPos{col, row});
      return k == a || k == b || !Held(k);
    };
    const CellPos p = PosOf(a);
    const CellPos q = PosOf(b);
    std::array<bool, kCellCount + 1> on{};
    const auto mark = [&](std::int32_t col, std::int32_t row) {
      on[Slot(IndexOf({col, row}))] = true;
    };
    // Middle piece along a row r: each tile walks its column to r.
    const auto leg_col = [&](std::int32_t col, std::int32_t from, std::int32_t to) {
      for (std::int32_t r = std::min(from, to); r <= std::max(from, to); ++r) {
        if (!open(col, r)) return false;
      }
      return true;
    };
    const auto leg_row = [&](std::int32_t row, std::int32_t from, std::int32_t to) {
      for (std::int32_t c = std::min(from, to); c <= std::max(from, to); ++c) {
        if (!open(c, row)) return false;
      }
      return true;
    };
    if (p.col != q.col) {
      for (std::int32_t r = 1; r <= kRows; ++r) {
        if (!leg_col(p.col, p.row, r) || !leg_col(q.col, q.row, r) || !leg_row(r, p.col, q.col))
          continue;
        for (std::int32_t i = std::min(p.row, r); i <= std::max(p.row, r); ++i) mark(p.col, i);
        for (std::int32_t i = std::min(q.row, r); i <= std::max(q.row, r); ++i) mark(q.col, i);
        for (std::int32_t i = std::min(p.col, q.col); i <= std::max(p.col, q.col); ++i) mark(i, r);
      }
    }
    if (p.row != q.row) {
      for (std::int32_t c = 1; c <= kColumns; ++c) {
        if (!leg_row(p.row, p.col, c) || !leg_row(q.row, q.col, c) || !leg_col(c, p.row, q.row))
          continue;
        for (std::int32_t i = std::min(p.col, c); i <= std::max(p.col, c); ++i) mark(i, p.row);
        for (std::int32_t i = std::min(q.col, c); i <= std::max(q.col, c); ++i) mark(i, q.row);
        for (std::int32_t i = std::min(p.row, q.row); i <= std::max(p.row, q.row); ++i) mark(c, i);
      }
    }
    std::vector<CellIndex> cells;
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      if (on[Slot(k)] && k != a && k != b && tile_[Slot(k)]) cells.push_back(k);
    }
    return cells;
  }

  std::size_t Root(std::size_t k) {
    while (parent_[k] != k) k = parent_[k] = parent_[parent_[k]];
    return k;
  }
  void Join(CellIndex a, CellIndex b) { parent_[Root(Slot(a))] = Root(Slot(b)); }

  // Tiles that may go, joined when of one kind or when one lies on a
  // route of a pair of the other's group.
  bool FindGroups() {
    for (std::size_t k = 0; k < parent_.size(); ++k) parent_[k] = k;
    for (const std::vector<CellIndex>& kind : kinds_.cells) {
      ForPairs(kind, [&](CellIndex a, CellIndex b) {
        if (!may_go_[Slot(a)] || !may_go_[Slot(b)]) return;
        Join(a, b);
        for (const CellIndex c : RouteCells(a, b)) Join(a, c);
      });
    }
    groups_.clear();
    group_of_.fill(kNoGroup);
    std::map<std::size_t, std::size_t> index;
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      if (!may_go_[Slot(k)]) continue;
      const auto [it, added] = index.emplace(Root(Slot(k)), groups_.size());
      if (added) groups_.emplace_back();
      Group& group = groups_[it->second];
      if (group.tiles.size() == kMaxGroupTiles) return false;
      group_of_[Slot(k)] = it->second;
      bit_of_[Slot(k)] = group.tiles.size();
      group.tiles.push_back(k);
    }
    return true;
  }

  struct Group {
    std::vector<CellIndex> tiles;
    std::vector<Tiles> widest;  // bit i set: tiles[i] gone
    std::vector<std::size_t> whole_kinds;
  };

  // A group's plays depend on its tiles alone (the cells around its
  // routes hold no tile of another group, and with the same tiles no new
  // one), so a group found again in a later round is not searched again.
  bool SearchGroups() {
    for (Group& group : groups_) {
      const auto known = searched_.find(group.tiles);
      if (known != searched_.end()) {
        group.widest = known->second;
        continue;
      }
      if (!SearchGroup(group)) return false;
      searched_.emplace(group.tiles, group.widest);
    }
    return true;
  }

  bool SearchGroup(Group& group) {
    {
      std::unordered_set<Tiles, Tiles::Hash> seen;
      // Several states and pairs lead to one state before the closing.
      std::unordered_map<Tiles, Tiles, Tiles::Hash> closed;
      group.whole_kinds.clear();
      for (const CellIndex k : group.tiles) {
        const std::vector<CellIndex>& kind = kinds_.SameKind(k);
        if (k == *std::find_if(kind.begin(), kind.end(),
                               [&](CellIndex j) { return may_go_[Slot(j)]; })) {
          group.whole_kinds.push_back(kinds_.kind_of[Slot(k)]);
        }
      }
      const Tiles first = Close(group, Tiles{});
      std::vector<Tiles> todo = {first};
      seen.insert(first);
      while (!todo.empty()) {
        const Tiles state = todo.back();
        todo.pop_back();
        LinkGrid grid = GridOf(group, state);
        for (std::size_t i = 0; i < group.tiles.size(); ++i) {
          if (state.Has(i)) continue;
          const CellIndex a = group.tiles[i];
          for (const CellIndex b : kinds_.SameKind(a)) {
            if (b <= a || !may_go_[Slot(b)] || state.Has(bit_of_[Slot(b)])) continue;
            if (steps_ >= step_limit_) return false;
            if (!Links(grid, a, b)) continue;
            const Tiles raw = state | Tiles::Bit(i) | (Tiles::Bit(bit_of_[Slot(b)]));
            const auto [known, added] = closed.emplace(raw, Tiles{});
            if (added) known->second = Close(group, raw);
            const Tiles next = known->second;
            if (seen.insert(next).second) todo.push_back(next);
          }
        }
        if (seen.size() > kMaxGroupStates) return false;
      }
      // Only the states no other contains matter, as removals only open
      // paths; the most removed come first, so each is checked against
      // those kept.
      std::vector<Tiles> states(seen.begin(), seen.end());
      std::sort(states.begin(), states.end(), [](Tiles a, Tiles b) {
        const int ca = a.Count();
        const int cb = b.Count();
        return ca != cb ? ca > cb : a < b;
      });
      group.widest.clear();
      for (const Tiles s : states) {
        if (std::none_of(group.widest.begin(), group.widest.end(),
                         [&](Tiles w) { return (w & s) == s; })) {
          group.widest.push_back(s);
        }
      }
    }
    return true;
  }

  // The state with every kind that may go whole (none of its tiles held)
  // and can go now by its own pairs gone: from any state, such a kind can
  // go first and leave every later play valid, so the states that contain
  // no others are the same with or without it, and they are all the proof
  // looks at. Kinds that go only in some other order of their pairs are
  // left alone.
  Tiles Close(const Group& group, Tiles state) {
    LinkGrid grid = GridOf(group, state);
    for (bool grew = true; grew;) {
      grew = false;
      for (const std::size_t kind : group.whole_kinds) {
        std::vector<CellIndex> left;
        for (const CellIndex k : kinds_.cells[kind]) {
          if (may_go_[Slot(k)] && !state.Has(bit_of_[Slot(k)])) left.push_back(k);
        }
        if (left.empty()) continue;
        LinkGrid trial = grid;
        Tiles gone;
        for (bool paired = true; paired && gone != AllOf(left);) {
          paired = false;
          ForPairs(left, [&](CellIndex a, CellIndex b) {
            const Tiles both = (Tiles::Bit(bit_of_[Slot(a)])) | (Tiles::Bit(bit_of_[Slot(b)]));
            if (paired || (gone & both).Any() || !Links(trial, a, b)) return;
            trial.SetBlank(PosOf(a), true);
            trial.SetBlank(PosOf(b), true);
            gone |= both;
            paired = true;
          });
        }
        if (gone != AllOf(left)) continue;
        state |= gone;
        grid = trial;
        grew = true;
      }
    }
    return state;
  }
  Tiles AllOf(const std::vector<CellIndex>& tiles) const {
    Tiles bits;
    for (const CellIndex k : tiles) bits |= Tiles::Bit(bit_of_[Slot(k)]);
    return bits;
  }

  LinkGrid GridOf(const Group& group, Tiles state) const {
    LinkGrid grid = start_;
    for (std::size_t i = 0; i < group.tiles.size(); ++i) {
      if (state.Has(i)) grid.SetBlank(PosOf(group.tiles[i]), true);
    }
    return grid;
  }

  // Whether f and x (one or both held) link in some combination of the
  // widest states of the groups around their routes. A tile of the two
  // that may go is put back in those states: a state in which it stands
  // lies inside some widest one, and with it put back that one still
  // contains it, so a link there shows up here too.
  bool HeldPairMayLink(CellIndex f, CellIndex x) {
    std::vector<std::size_t> around;
    for (const CellIndex c : RouteCells(f, x)) around.push_back(group_of_[Slot(c)]);
    for (const CellIndex c : {f, x}) {
      if (may_go_[Slot(c)]) around.push_back(group_of_[Slot(c)]);
    }
    std::sort(around.begin(), around.end());
    around.erase(std::unique(around.begin(), around.end()), around.end());
    if (!around.empty() && around.back() == kNoGroup) around.pop_back();
    std::vector<std::vector<Tiles>> options;
    std::size_t combinations = 1;
    for (const std::size_t g : around) {
      Tiles standing;
      for (const CellIndex c : {f, x}) {
        if (may_go_[Slot(c)] && group_of_[Slot(c)] == g) standing |= Tiles::Bit(bit_of_[Slot(c)]);
      }
      std::vector<Tiles> widest;
      for (const Tiles s : groups_[g].widest) widest.push_back(s & ~standing);
      std::sort(widest.begin(), widest.end());
      widest.erase(std::unique(widest.begin(), widest.end()), widest.end());
      combinations *= widest.size();
      if (combinations > kMaxCombinations) return true;
      options.push_back(std::move(widest));
    }
    std::vector<std::size_t> at(options.size(), 0);
    for (;;) {
      LinkGrid grid = start_;
      for (std::size_t i = 0; i < options.size(); ++i) {
        const Group& group = groups_[around[i]];
        for (std::size_t t = 0; t < group.tiles.size(); ++t) {
          if (options[i][at[i]].Has(t)) grid.SetBlank(PosOf(group.tiles[t]), true);
        }
      }
      if (Links(grid, f, x)) return true;
      std::size_t i = 0;
      while (i < at.size() && ++at[i] == options[i].size()) at[i++] = 0;
      if (i == at.size()) return false;
    }
  }

  static constexpr std::size_t kNoGroup = static_cast<std::size_t>(-1);

  LinkGrid start_;
  TileKinds kinds_;
  std::array<bool, kCellCount + 1> tile_{};
  std::array<bool, kCellCount + 1> may_go_{};
  std::array<bool, kCellCount + 1> escapes_{};
  std::array<std::size_t, kCellCount + 1> parent_{};
  std::array<std::size_t, kCellCount + 1> group_of_{};
  std::array<std::size_t, kCellCount + 1> bit_of_{};
  std::vector<Group> groups_;
  std::map<std::vector<CellIndex>, std::vector<Tiles>> searched_;
  std::int64_t steps_ = 0;
  std::int64_t step_limit_ = 0;
};

}  // namespace

std::vector<RemovedPair> ReadingOrderPairs(const Board& board) {
  Board work = TypesOf(board);
  std::vector<RemovedPair> pairs;
  while (const std::optional<RemovedPair> pair = FindFirstPair(work)) {
    work.SetType(pair->first, kBlank);
    work.SetType(pair->second, kBlank);
    pairs.push_back(*pair);
  }
  return pairs;
}

Plan PlanFullClear(const Board& board, std::int64_t step_limit) {
  Plan plan;
  plan.pairs = ReadingOrderPairs(board);
  if (plan.pairs.size() * 2 == static_cast<std::size_t>(board.TileCount())) return plan;

  // First the cheap proofs: odd counts, the plain relaxation, then the
  // proof that some tile never goes, which settles nine dead boards in ten
  // within a few thousand steps. Then four searches over orders, one from
  // each scan, and one over partners take turns with doubling shares of
  // the steps, and the proof by held tiles gets its two tries (above). The
  // backward row scan finds most of the clears the fixed order misses
  // within a few thousand steps; the column scans clear most of the boards
  // it takes long over within a few hundred thousand, and it clears most
  // of theirs; the forward row scan proves some dead boards sooner, and
  // the search over partners settles dead boards whose tiles compete for
  // the same partners. The proof by held tiles settles the dead boards
  // where only a few pairs can ever go, which none of the searches can
  // settle (each region of the board multiplies the others' states).
  // Clears weigh most in the shares: a board left unsettled keeps the
  // fixed order, which on a dead board is all a plan can do anyway, while
  // a clear missed loses the game. Turns keep any one from spending
  // everything on a board it cannot settle.
  std::array<Searcher, 4> searchers = {
      Searcher(board, Scan::kRowsFromLastCell), Searcher(board, Scan::kRowsFromFirstCell),
      Searcher(board, Scan::kColumnsFromLeft), Searcher(board, Scan::kColumnsFromRight)};
  MatchSearcher matcher(board);
  // Each turn: a search (an index into searchers, or the matcher) and its
  // weight.
  constexpr std::size_t kMatcher = searchers.size();
  constexpr std::array<std::pair<std::size_t, std::int64_t>, 5> kTurns = {
      {{0, 4}, {1, 2}, {kMatcher, 1}, {2, 4}, {3, 2}}};
  plan.outcome = PlanOutcome::kNoClear;
  std::int64_t held_steps = 0;
  NeverGoResult never_go;
  const auto may_clear = [&] {
    if (!searchers[0].EvenCounts() || !searchers[0].MayClearNow()) return false;
    never_go = ProveSomeTileNeverGoes(board, kNeverGoStepLimit);
    return !never_go.proved;
  };
  if (may_clear()) {
    plan.outcome = PlanOutcome::kGaveUp;
    std::int64_t spent = searchers[0].steps() + never_go.steps;
    std::size_t held_tries = 0;
    for (std::int64_t share = kFirstShare; spent < step_limit; share *= 2) {
      bool dead = false;
      while (!dead && held_tries < kHeldTries.size() && spent >= kHeldTries[held_tries].after) {
        HeldProof proof(board);
        dead = proof.ProvesDead(std::min(kHeldTries[held_tries++].steps, step_limit - spent));
        spent += proof.steps();
        held_steps += proof.steps();
      }
      if (dead) {
        plan.outcome = PlanOutcome::kNoClear;
        break;
      }
      for (const auto& [search, weight] : kTurns) {
        const std::int64_t budget = std::min(share * weight, step_limit - spent);
        if (budget <= 0) continue;
        const auto take_turn = [&](auto& searcher) {
          const std::int64_t before = searcher.steps();
          const Searcher::Result result = searcher.Run(budget);
          spent += searcher.steps() - before;
          if (result == Searcher::Result::kCleared) plan.pairs = searcher.TakePath();
          return result;
        };
        const Searcher::Result result =
            search == kMatcher ? take_turn(matcher) : take_turn(searchers[search]);
        if (result == Searcher::Result::kOutOfSteps) continue;
        if (result == Searcher::Result::kCleared) {
          plan.outcome = PlanOutcome::kSearchClears;
        } else {
          plan.outcome = PlanOutcome::kNoClear;
        }
        spent = step_limit;
        break;
      }
    }
  }
  plan.steps = matcher.steps() + never_go.steps + held_steps;
  for (const Searcher& searcher : searchers) plan.steps += searcher.steps();
  return plan;
}

bool MayClear(const Board& board) {
  Searcher searcher(board, Scan::kRowsFromFirstCell);
  return searcher.EvenCounts() && searcher.MayClearNow() &&
         !ProveSomeTileNeverGoes(board, kNeverGoStepLimit).proved;
}

}  // namespace marlovex
