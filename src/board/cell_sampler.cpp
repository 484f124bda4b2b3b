#include "board/cell_sampler.h"

#include <algorithm>

#include "board/geometry.h"

namespace marlovex {

Tolerance ToleranceFor(PictureStretch stretch) {
  return stretch.IsNone() ? Tolerance{} : Tolerance{kLookTolerance};
}

TileGroups GroupTiles(const std::vector<const CellImage*>& tiles, const CellImage& blank) {
  const std::size_t n = tiles.size();
  std::vector<std::int32_t> distance(n * n, 0);
  std::int32_t nearest_blank = kMaxMeanDifference;
  for (std::size_t i = 0; i < n; ++i) {
    if (!blank.empty()) nearest_blank = std::min(nearest_blank, MeanDifference(*tiles[i], blank));
    for (std::size_t j = i + 1; j < n; ++j) {
      const std::int32_t d = MeanDifference(*tiles[i], *tiles[j]);
      distance[i * n + j] = distance[j * n + i] = d;
    }
  }
  // Distances within a kind and between kinds form two clusters far apart
  // (the art tells kinds apart, resampling only blurs): the bound is the
  // middle of the widest gap between the distances found, counted from 0
  // (a tile and itself) up to half the least distance to the blank cell.
  const std::int32_t ceiling = nearest_blank / 2;
  std::vector<std::int32_t> found(1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (distance[i * n + j] < ceiling) found.push_back(distance[i * n + j]);
    }
  }
  found.push_back(ceiling);
  std::sort(found.begin(), found.end());
  TileGroups groups;
  std::int32_t widest = -1;
  for (std::size_t i = 1; i < found.size(); ++i) {
    if (found[i] - found[i - 1] > widest) {
      widest = found[i] - found[i - 1];
      groups.bound = found[i - 1] + widest / 2;
    }
  }
  groups.bound = std::max(groups.bound, kMinGroupingBound);

  // Each tile takes the kind of the first earlier tile it chains to: a walk
  // from each new kind's first tile over every tile within the bound.
  groups.kinds.assign(n, kBlank);
  TileType last = 0;
  std::vector<std::size_t> reached;
  for (std::size_t first = 0; first < n; ++first) {
    if (groups.kinds[first] != kBlank) continue;
    groups.kinds[first] = ++last;
    reached.assign(1, first);
    while (!reached.empty()) {
      const std::size_t i = reached.back();
      reached.pop_back();
      for (std::size_t j = 0; j < n; ++j) {
        if (groups.kinds[j] == kBlank && distance[i * n + j] <= groups.bound) {
          groups.kinds[j] = last;
          reached.push_back(j);
        }
      }
    }
  }
  return groups;
}

CellImage CellPicture(const Image& picture, CellPos p) {
  return Unstretch(picture, CaptureRect(p), StretchOf(picture)).Serialize();
}

bool SameTile(std::string_view a, std::string_view b, Tolerance tolerance) {
  if (tolerance.IsExact()) return a == b;
  return MeanDifference(a, b) <= tolerance.bound;
}

CellSample::CellSample(const Image& picture, CellPos p)
    : picture_(picture), cell_(p), tolerance_(ToleranceFor(StretchOf(picture))) {
  if (!tolerance_.IsExact()) sampled_ = CellPicture(picture, p);
}

bool CellSample::Shows(std::string_view expected) const {
  if (tolerance_.IsExact()) return picture_.CutEquals(CaptureRect(cell_), expected);
  return SameTile(sampled_, expected, tolerance_);
}

}  // namespace marlovex
