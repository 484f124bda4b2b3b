// Pixel positions and rectangles of a picture: 0-based, x to the right and y
// downwards from the top-left corner.
#pragma once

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
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace marlovex
