// Reading the board from a picture of the game window. Each of the 209 cells
// is cut out at its capture rectangle; cells equal to the blank template (the
// first easily compressible cell picture this process has seen) are blank,
// and the rest are grouped into tile types by exact pixel equality, numbered
// in order of first appearance.
#pragma once

#include "board/board.h"
#include "gamewin/snapshot.h"

namespace marlovex {

// TODO(recognition): BlankTemplate, TypeCounter, SnapshotBitmap.
struct RecognitionState;

// Takes a snapshot of `game_window` and rewrites every cell of `board`.
void CaptureBoard(Board& board, RecognitionState& state, SnapshotSource& source,
                  WindowHandle game_window);

}  // namespace marlovex
