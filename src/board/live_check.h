// Whether a new picture of the game still shows the board the model holds.
// The game handles posted clicks in its own time, so a tile the model has
// cleared may still be on screen for a while: that alone is a removal still
// pending, not a change. Anything else that differs (a tile not where the
// model has it, a tile where the model has none, another picture) means the
// game's board is no longer the model's: a new round, a reshuffle, the
// player's own moves, or clicks the game did not act on.
#pragma once

#include <string_view>
#include <vector>

#include "board/board.h"
#include "image/image.h"

namespace marlovex {

enum class LiveVerdict {
  kSame,         // every cell shows what the model holds
  kPendingOnly,  // as the model, but for tiles it cleared that are still shown
  kChanged,      // some cell shows what the model cannot explain
};

// How one cell of the picture stands against the model.
enum class LiveCell {
  kAsModel,  // the model's tile, or empty where the model is empty
  kPending,  // the tile the model cleared from this cell, still shown
  kChanged,  // anything else
};

struct LiveComparison {
  LiveVerdict verdict = LiveVerdict::kSame;
  std::vector<CellPos> pending;  // in CellIndex order
  std::vector<CellPos> changed;  // in CellIndex order
};

// How cell p of `picture` (a picture of the whole game window) stands against
// the model's cell p. `blank` is the picture the model's read took for an
// empty cell; empty when it had none, and then no cell can be seen empty.
// A model cell that is empty and holds a picture other than `blank` is one
// the model cleared: its picture is the tile that was there.
LiveCell CompareCell(const Board& model, const CellImage& blank, const Image& picture, CellPos p);

// CompareCell over the whole board. Cheap: each cell is compared in place,
// nothing is cut out, serialized or packed.
LiveComparison CompareWithModel(const Board& model, const CellImage& blank, const Image& picture);

std::string_view VerdictCode(LiveVerdict verdict);  // "same", "pending", "changed"

}  // namespace marlovex
