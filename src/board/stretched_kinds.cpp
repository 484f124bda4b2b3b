#include "board/stretched_kinds.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "board/geometry.h"
#include "image/bmp_format.h"

namespace marlovex {
namespace {

constexpr std::size_t kHeader = bmp::kHeadersSize;
constexpr std::size_t kStride = (3 * kCellWidth + 3) / 4 * 4;
constexpr std::size_t kCellBytes = kHeader + kStride * kCellHeight;

// Eighths of a sample's slope that a change of phase may move it by.
constexpr int kSlopeShare = 2;

bool IsCellPicture(const CellImage& cell) { return cell.size() == kCellBytes; }

// Tiles of one phase that are nearly equal: the first tile met stands for
// the group, and every other is compared with it alone, so that small
// differences never add up along a chain.
struct Group {
  CellPhase phase;
  std::size_t first = 0;
  std::vector<std::size_t> tiles;
};

std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// `parent`: the groups joined wherever they lie within `join` of another.
void JoinWithin(const std::vector<std::int32_t>& distance, std::size_t n, std::int32_t join,
                std::vector<std::size_t>& parent) {
  parent.resize(n);
  std::iota(parent.begin(), parent.end(), std::size_t{0});
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (distance[i * n + j] <= join) parent[Root(parent, i)] = Root(parent, j);
    }
  }
}

// Whether the kinds `parent` makes hold no two groups of one phase, and lie
// at least twice as far apart as the farthest two groups of one kind.
bool ClearlyApart(const std::vector<std::int32_t>& distance, std::size_t n,
                  const std::vector<Group>& groups, std::vector<std::size_t>& parent) {
  std::int32_t within = 0;
  std::int32_t between = std::numeric_limits<std::int32_t>::max();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      const std::int32_t d = distance[i * n + j];
      if (Root(parent, i) == Root(parent, j)) {
        if (groups[i].phase == groups[j].phase) return false;
        within = std::max(within, d);
      } else {
        between = std::min(between, d);
      }
    }
  }
  return between >= std::max(kOtherKindDetail, 2 * within);
}

// PairOddKinds: `distances` measures the groups' distances up to twice the
// looser bound, called once and only when some kind is odd.
template <typename Distances>
void PairOddKinds(const std::vector<Group>& groups, std::size_t n, std::vector<std::size_t>& parent,
                  const Distances& distances) {
  const auto odd_kinds = [&] {
    std::vector<std::size_t> count(n, 0);
    for (std::size_t g = 0; g < n; ++g) count[Root(parent, g)] += groups[g].tiles.size();
    std::vector<std::size_t> odd;
    for (std::size_t r = 0; r < n; ++r) {
      if (count[r] % 2 == 1) odd.push_back(r);
    }
    return odd;
  };
  std::vector<std::size_t> odd = odd_kinds();
  if (odd.empty()) return;
  const std::vector<std::int32_t> distance = distances();
  // The least distance between the groups of two kinds.
  const auto apart = [&](std::size_t a, std::size_t b) {
    std::int32_t least = std::numeric_limits<std::int32_t>::max();
    for (std::size_t i = 0; i < n; ++i) {
      if (Root(parent, i) != a) continue;
      for (std::size_t j = 0; j < n; ++j) {
        if (Root(parent, j) == b) least = std::min(least, distance[i * n + j]);
      }
    }
    return least;
  };
  struct Join {
    std::int32_t d;
    std::size_t a, b;
  };
  std::vector<Join> joins;
  for (std::size_t i = 0; i < odd.size(); ++i) {
    for (std::size_t j = i + 1; j < odd.size(); ++j) {
      const std::int32_t d = apart(odd[i], odd[j]);
      if (d <= kLoosestSameKind) joins.push_back({d, odd[i], odd[j]});
    }
  }
  std::sort(joins.begin(), joins.end(), [](const Join& x, const Join& y) { return x.d < y.d; });
  std::vector<bool> joined(n, false);
  for (const Join& join : joins) {
    if (joined[join.a] || joined[join.b]) continue;
    const auto in = [&](std::size_t g) {
      const std::size_t r = Root(parent, g);
      return r == join.a || r == join.b;
    };
    std::int32_t within = 0;
    std::int32_t between = std::numeric_limits<std::int32_t>::max();
    bool clash = false;
    for (std::size_t i = 0; i < n; ++i) {
      if (!in(i)) continue;
      for (std::size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        const std::int32_t d = distance[i * n + j];
        if (!in(j)) {
          between = std::min(between, d);
        } else {
          within = std::max(within, d);
          clash = clash || groups[i].phase == groups[j].phase;
        }
      }
    }
    if (clash || between < std::max(kOtherKindDetail, 2 * within)) continue;
    joined[join.a] = joined[join.b] = true;
    parent[join.a] = join.b;
  }
}

}  // namespace

CellPhase PhaseOf(CellPos p, PictureStretch stretch) {
  const PixelRect r = CaptureRect(p);
  return CellPhase{static_cast<std::int32_t>(std::int64_t{r.x} * stretch.x.seen % stretch.x.own),
                   static_cast<std::int32_t>(std::int64_t{r.y} * stretch.y.seen % stretch.y.own)};
}

bool NearlyEqual(std::string_view a, std::string_view b, std::int32_t slack) {
  if (a.size() != b.size()) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(a.data());
  const auto* q = reinterpret_cast<const unsigned char*>(b.data());
  // Counted over the whole picture rather than stopping at the first
  // difference: the compiler adds up many samples at a time.
  int over = 0;
  for (std::size_t i = 0; i < a.size(); ++i) over += std::abs(p[i] - q[i]) > slack;
  return over == 0;
}

CellDetail::CellDetail(const CellImage& cell) {
  if (!IsCellPicture(cell)) return;
  valid_ = true;
  const auto* bytes = reinterpret_cast<const unsigned char*>(cell.data()) + kHeader;
  // Sums of 3 pixels across, then of 3 such down: rows from the top.
  std::array<std::int16_t, kCellHeight * 24 * 3> across{};
  for (std::int32_t y = 0; y < kCellHeight; ++y) {
    const unsigned char* row = bytes + static_cast<std::size_t>(kCellHeight - 1 - y) * kStride;
    for (std::size_t x = 1; x + 1 < kCellWidth; ++x) {
      for (std::size_t c = 0; c < 3; ++c) {
        across[(static_cast<std::size_t>(y) * 24 + x - 1) * 3 + c] =
            static_cast<std::int16_t>(row[3 * (x - 1) + c] + row[3 * x + c] + row[3 * (x + 1) + c]);
      }
    }
  }
  constexpr std::size_t kRow = 24 * 3;
  for (std::size_t y = 1; y + 1 < kCellHeight; ++y) {
    for (std::size_t i = 0; i < kRow; ++i) {
      sums_[(y - 1) * kRow + i] = static_cast<std::int16_t>(
          across[(y - 1) * kRow + i] + across[y * kRow + i] + across[(y + 1) * kRow + i]);
    }
  }
  constexpr std::size_t kSmoothedRows = 28;
  for (std::size_t y = 0; y < kSmoothedRows; ++y) {
    for (std::size_t i = 0; i < kRow; ++i) {
      const std::size_t at = y * kRow + i;
      int step = 0;
      const auto to = [&](std::size_t other) {
        step = std::max(step, std::abs(sums_[at] - sums_[other]));
      };
      if (i >= 3) to(at - 3);
      if (i + 3 < kRow) to(at + 3);
      if (y > 0) to(at - kRow);
      if (y + 1 < kSmoothedRows) to(at + kRow);
      slopes_[at] = static_cast<std::int16_t>(step);
    }
  }
}

std::int32_t CellDetail::Distance(const CellDetail& other, std::int32_t enough,
                                  std::int32_t margin) const {
  if (!valid_ || !other.valid_) return 255;
  // A row of samples at a time, looking for the largest only between rows.
  const std::int32_t stop = std::min(enough, 255) * 9;
  std::int32_t largest = 0;
  constexpr std::size_t kRow = 24 * 3;
  const auto m = static_cast<std::size_t>(std::clamp(margin, 0, 10));
  for (std::size_t y = m; y + m < 28; ++y) {
    for (std::size_t i = y * kRow + 3 * m; i < (y + 1) * kRow - 3 * m; ++i) {
      // A sample on an edge in both pictures may move by a share of the
      // edge's step when the cell lies at another phase.
      const int shift = std::min(slopes_[i], other.slopes_[i]) * kSlopeShare / 8;
      largest = std::max(largest, std::abs(sums_[i] - other.sums_[i]) - shift);
    }
    if (largest > stop) break;
  }
  return (largest + 4) / 9;
}

namespace {

// The details of a tile's readings, DetailDistance's way.
struct Readings {
  explicit Readings(const StretchedTile& tile)
      : of{CellDetail(*tile.averaged), CellDetail(tile.centres), CellDetail(tile.corner_averaged),
           CellDetail(tile.corner_centres)} {}
  std::array<CellDetail, 4> of;
};

std::int32_t Nearest(const Readings& a, const Readings& b, std::int32_t enough) {
  // Each reading measured only as far as the nearest so far.
  std::int32_t nearest = 255;
  for (std::size_t i = 0; i < a.of.size(); ++i) {
    nearest = std::min(nearest, a.of[i].Distance(b.of[i], std::min(enough, nearest)));
  }
  return nearest;
}

}  // namespace

std::int32_t DetailDistance(const StretchedTile& a, const StretchedTile& b) {
  return Nearest(Readings(a), Readings(b), 255);
}

std::vector<TileType> StretchedKinds(const std::vector<StretchedTile>& tiles) {
  std::vector<Group> groups;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      return g.phase == tiles[i].phase && NearlyEqual(*tiles[g.first].averaged, *tiles[i].averaged);
    });
    if (found == groups.end()) {
      groups.push_back(Group{tiles[i].phase, i, {}});
      found = groups.end() - 1;
    }
    found->tiles.push_back(i);
  }

  const std::size_t n = groups.size();
  std::vector<Readings> readings;
  readings.reserve(n);
  for (const Group& g : groups) readings.emplace_back(tiles[g.first]);
  std::vector<std::int32_t> distance(n * n, 0);
  const auto measure = [&](std::int32_t enough) {
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 1; j < n; ++j) {
        const std::int32_t d = Nearest(readings[i], readings[j], enough);
        distance[i * n + j] = distance[j * n + i] = d;
      }
    }
  };
  measure(kOtherKindDetail);
  std::vector<std::size_t> parent;
  std::vector<bool> doubtful;
  JoinWithin(distance, n, kSameKindDetail, parent);
  bool any_doubt = false;
  // The partition stands only when every two groups are clearly one kind or
  // clearly two: a kind joined by a chain must hold no two groups that are
  // clearly apart, nor two groups of one phase (which would be nearly equal
  // were they one kind), and two kinds no two groups that are not.
  doubtful.assign(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      const std::int32_t d = distance[i * n + j];
      const std::size_t a = Root(parent, i);
      const std::size_t b = Root(parent, j);
      const bool clear = a == b ? d < kOtherKindDetail && groups[i].phase != groups[j].phase
                                : d >= kOtherKindDetail;
      if (!clear) {
        doubtful[a] = doubtful[b] = true;
        any_doubt = true;
      }
    }
  }
  // A system that blurs more than the resamplers the bounds were measured
  // on spreads one kind's groups further apart. The picture then shows its
  // own spread: a partition stands that joins groups up to a looser bound,
  // holds no two groups of one phase in a kind, and leaves every two kinds
  // at least twice as far apart as any two groups of one kind. Evidence
  // short of that stays a doubt.
  if (any_doubt) {
    measure(2 * kLoosestSameKind + 1);
    std::vector<std::int32_t> joins;
    for (std::size_t i = 0; i < n * n; ++i) {
      if (distance[i] > kSameKindDetail && distance[i] <= kLoosestSameKind) {
        joins.push_back(distance[i]);
      }
    }
    std::sort(joins.begin(), joins.end());
    joins.erase(std::unique(joins.begin(), joins.end()), joins.end());
    std::vector<std::size_t> loose;
    for (const std::int32_t join : joins) {
      JoinWithin(distance, n, join, loose);
      if (ClearlyApart(distance, n, groups, loose)) {
        parent = loose;
        doubtful.assign(n, false);
        break;
      }
    }
  }

  // A game deals its tiles in pairs, so a kind of an odd count is part of a
  // kind: of two such kinds nearest each other, both parts of one kind if
  // the two hold no groups of one phase and lie within the looser bound, and
  // every other kind at least twice as far from them as any two of their
  // groups lie apart (as the picture's own spread above).
  if (std::none_of(doubtful.begin(), doubtful.end(), [](bool d) { return d; })) {
    PairOddKinds(groups, n, parent, [&] {
      measure(2 * kLoosestSameKind + 1);
      return distance;
    });
  }

  std::vector<std::size_t> group_of(tiles.size());
  for (std::size_t g = 0; g < n; ++g) {
    for (const std::size_t t : groups[g].tiles) group_of[t] = g;
  }
  std::vector<TileType> kind_of_root(n, kBlank);
  std::vector<TileType> kinds(tiles.size(), kBlank);
  TileType last = 0;
  for (std::size_t t = 0; t < tiles.size(); ++t) {
    const std::size_t root = Root(parent, group_of[t]);
    if (doubtful[root]) {
      kinds[t] = ++last;
    } else {
      if (kind_of_root[root] == kBlank) kind_of_root[root] = ++last;
      kinds[t] = kind_of_root[root];
    }
  }
  return kinds;
}

}  // namespace marlovex
