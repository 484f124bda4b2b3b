// Boards of icon art, the hard case for a stretched read: every tile shares
// one face (a bevelled plate), icons are drawn with smooth edges and one-pixel
// strokes as icon themes draw them, and every icon has a look-alike that
// differs from it only in a small mark or only in the colour of one part.
// Icon n (0-based) and icon n ^ 1 are such a look-alike pair.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "image/image.h"

namespace marlovex::testing {

enum class IconSet {
  kFaces,    // round faces in a few colours, told apart by eyes and mouth
  kGlossy,   // shaded shapes with outlines and highlights
  kLineArt,  // thin strokes and small glyphs on a light plate
};

inline constexpr IconSet kIconSets[] = {IconSet::kFaces, IconSet::kGlossy, IconSet::kLineArt};
inline constexpr int kIconsPerSet = 40;

std::string_view NameOf(IconSet set);

// One tile picture, 26 x 30, rows from the top.
using IconPicture = std::array<Colour, 26 * 30>;

// The pictures of `set`, drawn once per process.
const std::vector<IconPicture>& IconPictures(IconSet set);

// A board dealt from `seed` whose types name icons (type t shows icon t - 1):
// `kinds` < 26 deals two tiles of each kind, look-alike pairs of icons
// together where the count allows; 26 deals a full board, eight of each.
Board IconBoardKinds(std::uint64_t seed, int kinds);

// The 640 x 600 window of a game showing `board` in the icons of `set`: the
// practice game's background, each tile at its capture rectangle.
Image IconBoardPicture(IconSet set, const Board& board);

}  // namespace marlovex::testing
