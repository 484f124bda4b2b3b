// Pixel positions and rectangles of a picture: 0-based, x to the right and y
// downwards from the top-left corner.
#pragma once

#include <algorithm>
#include <cstdint>

namespace marlovex {

struct PixelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend constexpr bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
  std::int32_t x = 0;  // left column, inclusive
  std::int32_t y = 0;  // top row, inclusive
  std::int32_t width = 0;
  std::int32_t height = 0;

  constexpr bool Contains(PixelPoint p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pixels in both; empty (at a corner of `a`'s or `b`'s) when none.
constexpr PixelRect Intersection(PixelRect a, PixelRect b) {
  const std::int32_t left = std::max(a.x, b.x);
  const std::int32_t top = std::max(a.y, b.y);
  const std::int32_t right = std::max(left, std::min(a.x + a.width, b.x + b.width));
  const std::int32_t bottom = std::max(top, std::min(a.y + a.height, b.y + b.height));
  return PixelRect{left, top, right - left, bottom - top};
}

// The smallest rectangle holding both.
constexpr PixelRect Union(PixelRect a, PixelRect b) {
  const std::int32_t left = std::min(a.x, b.x);
  const std::int32_t top = std::min(a.y, b.y);
  const std::int32_t right = std::max(a.x + a.width, b.x + b.width);
  const std::int32_t bottom = std::max(a.y + a.height, b.y + b.height);
  return PixelRect{left, top, right - left, bottom - top};
}

}  // namespace marlovex
