#include "board/cell_sampler.h"

#include <algorithm>

#include "board/geometry.h"

namespace marlovex {

Tolerance ToleranceFor(PictureStretch stretch) {
  return stretch.IsNone() ? Tolerance{} : Tolerance{kLookTolerance};
}

CellImage CellPicture(const Image& picture, CellPos p) {
  return Unstretch(picture, CaptureRect(p), StretchOf(picture)).Serialize();
}

bool SameTile(std::string_view a, std::string_view b, Tolerance tolerance) {
  if (tolerance.IsExact()) return a == b;
  return MeanDifference(a, b) <= tolerance.bound;
}

CellSample::CellSample(const Image& picture, CellPos p)
    : picture_(picture), cell_(p), tolerance_(ToleranceFor(StretchOf(picture))) {
  if (!tolerance_.IsExact()) sampled_ = CellPicture(picture, p);
}

bool CellSample::Shows(std::string_view expected) const {
  if (tolerance_.IsExact()) return picture_.CutEquals(CaptureRect(cell_), expected);
  return SameTile(sampled_, expected, tolerance_);
}

}  // namespace marlovex
