// A cell's picture as the reads take it, for callers that read one cell of
// a picture (board/cell_reader.h reads many).
#pragma once

#include "board/board.h"
#include "board/cell_reader.h"
#include "board/stretched_kinds.h"
#include "image/image.h"
#include "image/resample.h"

namespace marlovex {

// The serialized 26 x 30 picture of cell p of `picture` as the reader for
// the picture takes it: cut out when the picture is not stretched, read
// from the screen pixels that copy the game's where the system repeated
// pixels, area-averaged back from its stretched place where it smoothed
// them. Empty when there is no picture.
CellImage CellPicture(const Image& picture, CellPos p);

}  // namespace marlovex
