// Reading the game again within a round already read. The game may be in
// the middle of drawing (a link's path, tiles fading out, the selected tile
// framed), so a read again takes only what it can place: blank, a tile
// picture this round has shown, or one of those wearing the selection
// frame, which is placed in the kind of the picture inside it. Anything else
// is counted, for the caller to wait on, never taken for a new kind.
#pragma once

#include <optional>

#include "board/board.h"
#include "board/cell_reader.h"
#include "board/known_pictures.h"
#include "board/recognition.h"

namespace marlovex {

struct PlacedRead {
  ReadResult read;
  // Cells that show neither blank nor a picture of this round: something
  // drawn for a while, or a round of new pictures. Each is read as a kind
  // of its own picture, as a first read would.
  int unknown = 0;
  // Cells whose picture is known: tiles placed in a kind of this round.
  int known = 0;
  // The tile the game shows selected, placed in its kind.
  std::optional<CellPos> framed;
};

// Rewrites `board` from `picture` as ReadBoard does, each cell's picture
// placed as above; in a picture the system stretched, a tile of this round
// is found at any phase by its local detail. A framed tile keeps the
// picture without its frame, so that later looks hold the game's picture
// against the tile's own.
PlacedRead ReadPlaced(Board& board, RecognitionState& state, const KnownPictures& known,
                      const Image& picture);

// The same, the cells read by `reader`.
PlacedRead ReadPlaced(Board& board, RecognitionState& state, const KnownPictures& known,
                      const CellReader& reader);

// A first read has no pictures of the round yet, so a tile drawn selected
// reads as a kind of one. When exactly one tile alone in its kind shows
// another kind's picture wearing the selection frame, it is put in that
// kind (with that kind's picture) and the kinds are numbered again in order
// of first appearance; returns the tile. Otherwise the board is left as it
// was.
std::optional<CellPos> PlaceFramedTile(Board& board);

}  // namespace marlovex
