/*
 * Pure arithmetic on two measurements of one window: offsets scale by seen size over own size,
 * each axis separately, before the seen corner is added.
 */
#include "gamewin/window_scale.h"

#include <cstdint>

namespace marlovex {
namespace {

// `offset` * `seen` / `own`, rounded half away from zero, in 64 bits: a
// window side times an offset fits easily.
std::int32_t Scale(std::int32_t offset, std::int32_t own, std::int32_t seen) {
  const std::int64_t product = std::int64_t{offset} * seen;
  const std::int64_t half = own / 2;
  // Division truncates toward zero, so the half follows the sign: -1 at 600 to 900 gives -1200 /
  // 600 = -2.
  const std::int64_t rounded = product >= 0 ? (product + half) / own : (product - half) / own;
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

PixelRect ToScreen(PixelRect area, PixelRect own_outer, PixelRect seen_outer) {
  if (own_outer.width <= 0 || own_outer.height <= 0) {
    return {seen_outer.x + area.x, seen_outer.y + area.y, area.width, area.height};
  }
  const std::int32_t left = Scale(area.x, own_outer.width, seen_outer.width);
  // Scaling the width alone would overlap neighbours: at 600 to 900, x 1 and 2 start at 2 and 3,
  // yet width 1 rounds to 2.
  const std::int32_t right = Scale(area.x + area.width, own_outer.width, seen_outer.width);
  const std::int32_t top = Scale(area.y, own_outer.height, seen_outer.height);
  const std::int32_t bottom = Scale(area.y + area.height, own_outer.height, seen_outer.height);
  return {seen_outer.x + left, seen_outer.y + top, right - left, bottom - top};
}

bool ShownSmaller(PixelRect own_outer, PixelRect seen_outer) {
  // An empty rectangle on either side counts as not smaller.
  if (own_outer.IsEmpty() || seen_outer.IsEmpty()) return false;
  return seen_outer.width < own_outer.width || seen_outer.height < own_outer.height;
}

}  // namespace marlovex
