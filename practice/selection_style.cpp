/*
 * Turns selection styles into option names and back, and recolours a selected tile's picture one
 * pixel at a time. The names, kAllSelectionStyles and the enum's values share one order, so a
 * position in one serves as an index into another.
 */
#include "selection_style.h"

#include <algorithm>
#include <iterator>

#include "grid.h"

namespace marlovex::practice {
namespace {

constexpr std::string_view kNames[] = {"outside", "inside", "lighten",
                                       "darken",  "invert", "two-colour"};
// Catches a missing name, not a wrong order: two swapped names would still compile.
static_assert(std::size(kNames) == std::size(kAllSelectionStyles));

std::uint8_t Halfway(std::uint8_t from, std::uint8_t to) {
  // Rounds down: 100 towards 255 gives 177.
  return static_cast<std::uint8_t>((static_cast<int>(from) + to) / 2);
}

}  // namespace

std::optional<SelectionStyle> ParseSelectionStyle(std::string_view name) {
  const auto found = std::find(std::begin(kNames), std::end(kNames), name);
  if (found == std::end(kNames)) return std::nullopt;
  return kAllSelectionStyles[found - std::begin(kNames)];
}

std::string_view NameOf(SelectionStyle style) { return kNames[static_cast<std::size_t>(style)]; }

Rgb SelectedPixel(SelectionStyle style, Rgb p, int x, int y) {
  // Distance to the nearest side, 0 on the outermost pixels.
  const int from_edge = std::min({x, y, kTileWidth - 1 - x, kTileHeight - 1 - y});
  switch (style) {
    case SelectionStyle::kOutside:
      return p;
    case SelectionStyle::kInside:
      return from_edge < kEdgeWidth ? kSelectionColour : p;
    case SelectionStyle::kLighten:
      return Rgb{Halfway(p.r, 255), Halfway(p.g, 255), Halfway(p.b, 255)};
    case SelectionStyle::kDarken:
      return Rgb{Halfway(p.r, 0), Halfway(p.g, 0), Halfway(p.b, 0)};
    case SelectionStyle::kInvert:
      return Rgb{static_cast<std::uint8_t>(255 - p.r), static_cast<std::uint8_t>(255 - p.g),
                 static_cast<std::uint8_t>(255 - p.b)};
    case SelectionStyle::kTwoColour: {
      if (from_edge >= kEdgeWidth) return p;
      // Dashes counted along the edge: across on the top and bottom rows,
      // down on the side columns.
      const bool across = y < kEdgeWidth || y >= kTileHeight - kEdgeWidth;
      const int along = across ? x : y;
      // On row 0, x 0..2 is colour A and x 3..5 is B; on row 1, from_edge adds one, so x 3..5
      // turns to A.
      return (along / kEdgeDash + from_edge) % 2 == 0 ? kEdgeColourA : kEdgeColourB;
    }
  }
  return p;
}

}  // namespace marlovex::practice
