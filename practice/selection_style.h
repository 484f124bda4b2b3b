// How the game marks the selected tile. Games of this kind differ here, and
// an assistant reading the board must cope with each: a frame in the gaps
// round the tile (its own pixels untouched), a frame over the tile's edge,
// the whole tile lightened, darkened or inverted, or an edge of two colours
// in turn over the tile's outermost pixels.
//   --selection outside|inside|lighten|darken|invert|two-colour
#pragma once

#include <optional>
#include <string_view>

#include "tile_art.h"

namespace marlovex::practice {

enum class SelectionStyle { kOutside, kInside, kLighten, kDarken, kInvert, kTwoColour };

inline constexpr SelectionStyle kAllSelectionStyles[] = {
    SelectionStyle::kOutside, SelectionStyle::kInside, SelectionStyle::kLighten,
    SelectionStyle::kDarken,  SelectionStyle::kInvert, SelectionStyle::kTwoColour};

std::optional<SelectionStyle> ParseSelectionStyle(std::string_view name);
std::string_view NameOf(SelectionStyle style);

// The frame's colour, outside or inside.
inline constexpr Rgb kSelectionColour{0xFF, 0xD2, 0x00};

// The two-colour edge: dashes of each in turn along the tile's two
// outermost rows and columns, the inner row a dash out of step with the
// outer, so every stretch of the edge holds both.
inline constexpr Rgb kEdgeColourA{0xE8, 0x10, 0x10};
inline constexpr Rgb kEdgeColourB{0xFF, 0xFF, 0xFF};
inline constexpr int kEdgeDash = 3;
inline constexpr int kEdgeWidth = 2;

// The pixel (x, y) of a selected tile's 26 x 30 picture, drawn p unselected,
// as the style shows it; the frame outside leaves every tile pixel as it is.
Rgb SelectedPixel(SelectionStyle style, Rgb p, int x, int y);

}  // namespace marlovex::practice
