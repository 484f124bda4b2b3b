// Whether a new picture of the game still shows the board the model holds.
// The game handles posted clicks in its own time and may take a while to
// draw a removal: it may show the link's path for a moment, let the two
// tiles fade or flash before they go, and frame the tile it holds selected.
// So a cell the model has emptied may still show its tile, a picture on its
// way to blank, or blank; an empty cell may show a passing line. None of
// that is a change of board, only a removal still being drawn. A change is
// a cell showing a tile picture of this round other than the model's, a
// tile where the model has none, or no tile where the model has one: a new
// round, a reshuffle, the player's own moves, or clicks the game did not
// act on.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/cell_reader.h"
#include "board/known_pictures.h"
#include "image/image.h"

namespace marlovex {

enum class LiveVerdict {
  kSame,         // every cell shows what the model holds
  kPendingOnly,  // as the model, but for tiles it cleared that are still shown
  kDrawing,      // as the model once the game has finished drawing its removals
  kChanged,      // some cell shows what the model cannot explain
};

// How one cell of the picture stands against the model.
enum class LiveCell {
  kAsModel,  // the model's tile, or empty where the model is empty
  kFramed,   // the model's tile wearing the game's selection frame
  kPending,  // the tile the model cleared from this cell, still shown (framed or not)
  kDrawn,    // no picture of this round's tiles where the model has emptied or empty
             // cells, or has a tile: something the game draws for a while
  kChanged,  // anything else
};

struct LiveComparison {
  LiveVerdict verdict = LiveVerdict::kSame;
  std::vector<CellPos> pending;  // in CellIndex order
  std::vector<CellPos> drawn;    // in CellIndex order
  std::vector<CellPos> changed;  // in CellIndex order
  // The model's tile the game shows selected, if any, and how many tiles
  // wear the frame (more than one is no selection).
  std::optional<CellPos> framed;
  int framed_count = 0;
};

// How cell p of `picture` (a picture of the whole game window) stands against
// the model's cell p. `blank` is the picture the model's read took for an
// empty cell; empty when it had none, and then no cell can be seen empty.
// A model cell that is empty and holds a picture other than `blank` is one
// the model cleared: its picture is the tile that was there. `known` holds
// the tile pictures of this round, which tell a tile from passing drawing.
// A cell that shows just what the model expects costs one comparison in
// place; only the others are cut out and looked up.
LiveCell CompareCell(const Board& model, const CellImage& blank, const KnownPictures& known,
                     const Image& picture, CellPos p);
// The same, the cell read by `reader`.
LiveCell CompareCell(const Board& model, const CellImage& blank, const KnownPictures& known,
                     const CellReader& reader, CellPos p);

// CompareCell over the whole board.
LiveComparison CompareWithModel(const Board& model, const CellImage& blank,
                                const KnownPictures& known, const Image& picture);
LiveComparison CompareWithModel(const Board& model, const CellImage& blank,
                                const KnownPictures& known, const CellReader& reader);

// The same with this round's pictures taken from the model alone, for tools
// that hold nothing else.
LiveComparison CompareWithModel(const Board& model, const CellImage& blank, const Image& picture);

// "same", "pending", "drawing", "changed"
std::string_view VerdictCode(LiveVerdict verdict);

}  // namespace marlovex
