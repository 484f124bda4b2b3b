#include "assistant/hint.h"

#include <algorithm>
#include <cassert>

#include "solver/link_path.h"

namespace marlovex {
namespace {

// The four bands of a frame `width` thick just inside `outer`.
void AddFrame(std::vector<PixelRect>& strokes, PixelRect outer, std::int32_t width) {
  strokes.push_back({outer.x, outer.y, outer.width, width});
  strokes.push_back({outer.x, outer.y + outer.height - width, outer.width, width});
  strokes.push_back({outer.x, outer.y + width, width, outer.height - 2 * width});
  strokes.push_back(
      {outer.x + outer.width - width, outer.y + width, width, outer.height - 2 * width});
}

// A straight line from a to b (one row or one column of pixels), `width`
// thick and centred on it, its ends included.
PixelRect Line(PixelPoint a, PixelPoint b, std::int32_t width) {
  assert(a.x == b.x || a.y == b.y);
  const std::int32_t half = width / 2;
  const std::int32_t left = std::min(a.x, b.x) - half;
  const std::int32_t top = std::min(a.y, b.y) - half;
  return PixelRect{left, top, std::max(a.x, b.x) + half + 1 - left,
                   std::max(a.y, b.y) + half + 1 - top};
}

}  // namespace

HintPicture MakeHint(const Board& board, RemovedPair pair) {
  HintPicture hint;
  hint.pair = pair;
  const CellPos cells[] = {pair.first, pair.second};
  for (std::size_t i = 0; i < 2; ++i) {
    const PixelRect tile = CaptureRect(cells[i]);
    hint.frames[i] = PixelRect{tile.x - kHintFrameWidth, tile.y - kHintFrameWidth,
                               tile.width + 2 * kHintFrameWidth, tile.height + 2 * kHintFrameWidth};
    AddFrame(hint.strokes, hint.frames[i], kHintFrameWidth);
  }
  for (const CellPos p : LinkPath(board, pair.first, pair.second)) {
    hint.route.push_back(CellCentre(p));
  }
  for (std::size_t i = 0; i + 1 < hint.route.size(); ++i) {
    hint.strokes.push_back(Line(hint.route[i], hint.route[i + 1], kHintLineWidth));
  }
  hint.bounds = hint.strokes.front();
  for (const PixelRect& r : hint.strokes) hint.bounds = Union(hint.bounds, r);
  return hint;
}

}  // namespace marlovex
