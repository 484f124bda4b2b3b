// The sets of tile pictures the practice game can deal from: its own
// procedural blocks, or real icon art (emoji, the Tango and Oxygen icon
// themes) drawn at build time, which is far harder to read: the icons share
// one face, and each set holds look-alikes, recoloured or marked copies.
//
// With a picture set of N, a round's kinds show N pictures' worth of
// variety: each round maps its kinds to its own subset of the set's first N
// pictures, drawn from the round's seed, so a new round brings pictures not
// seen before, as a real game's levels do.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game_board.h"
#include "icon_set_data.h"
#include "tile_art.h"

namespace marlovex::practice {

enum class ArtStyle { kBlocks, kEmoji, kTango, kOxygen };
inline constexpr ArtStyle kAllArtStyles[] = {ArtStyle::kBlocks, ArtStyle::kEmoji, ArtStyle::kTango,
                                             ArtStyle::kOxygen};

std::optional<ArtStyle> ParseArtStyle(std::string_view name);
std::string_view NameOf(ArtStyle style);

// The pictures a style has, numbered 1..PictureCount: blocks as many as
// its bar code tells apart (kMaxKind), an icon set its drawn pictures.
int PictureCount(ArtStyle style);

// Picture 1..PictureCount(style). Blocks are drawn for `seed`; icons are the
// same for every seed.
TilePicture PictureOf(ArtStyle style, int picture, std::uint64_t seed);

// What picture 1..PictureCount imitates: always kNone for blocks.
IconNote NoteOf(ArtStyle style, int picture);

struct ArtChoice {
  ArtStyle style = ArtStyle::kBlocks;
  int picture_set = 0;  // 0: kind k shows picture k, every round
};

// The pictures of kinds 1..highest, in kind order: 1..highest when no
// picture set is chosen, otherwise `highest` distinct pictures of
// 1..picture_set drawn from round_seed. picture_set must be 0 or at least
// highest.
std::vector<int> PicturesOfKinds(int picture_set, TileKind highest, std::uint64_t round_seed);

}  // namespace marlovex::practice
