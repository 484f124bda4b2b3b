// The practice game's tile sets for tests that draw boards of real icon art
// (see tile_sets.h): every picture of a set, one picture as the assistant
// cuts a cell out of a capture, and a whole board dealt in a set.
#pragma once

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board_view.h"
#include "image/image.h"
#include "layout.h"
#include "support/stretched_board.h"
#include "tile_sets.h"

namespace marlovex::testing {

// Pictures 1..PictureCount(style), picture 1 first; blocks drawn for `seed`.
std::vector<practice::TilePicture> SetPictures(practice::ArtStyle style, std::uint64_t seed = 1);

// A 26 x 30 24-bit picture, as a cell of a capture is stored.
Image CellPicture(const practice::TilePicture& picture);

// The practice game's client area (a 24-bit picture) with the board of
// `seed` and `layout` in `style`: kind k showing picture k, or with a
// picture set the subset the game deals for `seed`'s round. Other boards:
// PracticeBoardPicture(TileArt, kinds) of support/stretched_board.h.
Image IconBoardPicture(practice::ArtStyle style, std::uint64_t seed, practice::LayoutKind layout,
                       int picture_set = 0);

// A board dealt from `seed` whose types name pictures of `style` (type t
// shows picture t): `kinds` < 26 deals two tiles of each kind, every
// picture beside the one it imitates where the count allows; 26 deals a
// full board, eight of each, as many look-alike pairs as the set holds.
Board SetBoardKinds(practice::ArtStyle style, std::uint64_t seed, int kinds);

// The practice game's client area showing `board` (types naming pictures
// of `style`), as a 24-bit picture.
Image SetBoardPicture(practice::ArtStyle style, const Board& board);

}  // namespace marlovex::testing
