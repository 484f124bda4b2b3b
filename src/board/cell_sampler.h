// The picture of one cell as the game drew it, from a snapshot taken at any
// display scale, and whether two such pictures show the same tile. Where the
// system does not stretch the game, cells are cut out exactly and compared
// byte for byte; where it does, each cell is read back at the game's own
// 26 x 30 from its stretched place and pictures are compared by their mean
// difference, since resampling leaves two cells of one kind a little apart
// (each lies at its own fraction of a screen pixel).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "image/image.h"
#include "image/resample.h"

namespace marlovex {

// How far apart two cell pictures may be and still show the same tile, as
// a MeanDifference. Exact (0) means byte for byte.
struct Tolerance {
  std::int32_t bound = 0;

  constexpr bool IsExact() const { return bound == 0; }
  friend constexpr bool operator==(const Tolerance&, const Tolerance&) = default;
};

// One cell read twice from stretched pictures shows the same pixels, as it
// lies at the same fraction of a screen pixel each time: the look, which
// holds each cell against that cell's own earlier picture, allows only a
// mean of 8 levels for a stretch that differs in rounding. Two different
// tiles of the practice game differ by 28 levels or more however they are
// stretched.
inline constexpr std::int32_t kLookTolerance = 16 * 8;

// The tolerance of the look, and for blank cells, for a picture stretched
// by `stretch`: exact with no stretch.
Tolerance ToleranceFor(PictureStretch stretch);

// The serialized 26 x 30 picture of cell p of `picture` as the game drew
// it: its capture rectangle cut out when the picture is not stretched,
// its stretched place area-averaged back otherwise. Empty when there is no
// picture.
CellImage CellPicture(const Image& picture, CellPos p);

// Whether cell pictures `a` and `b` show the same tile under `tolerance`.
bool SameTile(std::string_view a, std::string_view b, Tolerance tolerance);

// Cell p of one picture, read once and compared with as many pictures as
// needed: the live look's comparisons. Unstretched it compares in place,
// cutting nothing.
class CellSample {
 public:
  CellSample(const Image& picture, CellPos p);
  // Whether the cell shows `expected` (a cell picture, or empty for the
  // cell of no picture).
  bool Shows(std::string_view expected) const;

 private:
  const Image& picture_;
  CellPos cell_;
  Tolerance tolerance_;
  CellImage sampled_;  // the stretched cell read back; empty when unstretched
};

}  // namespace marlovex
