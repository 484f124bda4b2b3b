/*
 * Builds a reader for each call, so the stretch is worked out anew.
 */
#include "board/cell_sampler.h"

namespace marlovex {

CellImage CellPicture(const Image& picture, CellPos p) { return ReaderFor(picture)->Picture(p); }

}  // namespace marlovex
