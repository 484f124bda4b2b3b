/*
 * Tries one spot on each side of a rectangle, drops those that leave the work area, and keeps the
 * one with the shortest move. The search runs around the game first and around the board only if
 * that finds nothing.
 */
#include "assistant/placement.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace marlovex {
namespace {

bool Overlaps(PixelRect a, PixelRect b) { return !Intersection(a, b).IsEmpty(); }

bool Inside(PixelRect inner, PixelRect outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// A window larger than the work area gives high < low, which std::clamp does not allow; low is
// returned and Inside later rejects the spot.
std::int32_t Clamp(std::int32_t value, std::int32_t low, std::int32_t high) {
  return high < low ? low : std::clamp(value, low, high);
}

// The nearest place beside `keep_clear` (left, right, above or below it),
// sliding along that side to stay in the work area.
std::optional<PixelPoint> NearestBeside(PixelRect own, PixelRect keep_clear, PixelRect work) {
  // With a work area from 0 to 1920 and a window 400 wide at x 1700, slide_x is 1520.
  const std::int32_t slide_x = Clamp(own.x, work.x, work.x + work.width - own.width);
  const std::int32_t slide_y = Clamp(own.y, work.y, work.y + work.height - own.height);
  const PixelPoint candidates[] = {
      {keep_clear.x - kPlacementGap - own.width, slide_y},
      {keep_clear.x + keep_clear.width + kPlacementGap, slide_y},
      {slide_x, keep_clear.y - kPlacementGap - own.height},
      {slide_x, keep_clear.y + keep_clear.height + kPlacementGap},
  };
  std::optional<PixelPoint> best;
  long long best_distance = 0;
  for (const PixelPoint at : candidates) {
    const PixelRect moved{at.x, at.y, own.width, own.height};
    if (!Inside(moved, work) || Overlaps(moved, keep_clear)) continue;
    const long long dx = at.x - own.x;
    const long long dy = at.y - own.y;
    const long long distance = dx * dx + dy * dy;
    // The strict comparison keeps the earlier candidate on a tie, in the order left, right, above,
    // below.
    if (!best || distance < best_distance) {
      best = at;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace

std::optional<PixelPoint> PlaceClearOfBoard(PixelRect own, PixelRect game, PixelRect board,
                                            PixelRect work_area) {
  if (!Overlaps(own, board)) return std::nullopt;
  if (const auto beside_game = NearestBeside(own, game, work_area)) return beside_game;
  return NearestBeside(own, board, work_area);
}

}  // namespace marlovex
