// Reading a picture the system stretched smoothly. Each cell is read back at
// the game's own 26 x 30 from its stretched place, each game pixel the mean
// of what it covers; a cell read twice lies at the same fraction of a
// screen pixel (phase) each time, so its two pictures are equal but for
// rounding, and so are two cells of one kind at one phase. Pictures of one
// kind at different phases are told apart only by their local detail
// (board/stretched_kinds.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "board/cell_reader.h"
#include "board/stretched_kinds.h"
#include "image/image.h"
#include "image/resample.h"

namespace marlovex {

// A cell read twice from stretched pictures shows the same pixels but for
// a resampler's rounding: the look allows this much in any colour sample.
// A selection frame, a link's line or another tile changes some samples by
// far more.
inline constexpr std::int32_t kLookSlack = 8;

class StretchedReader final : public CellReader {
 public:
  // `picture` must outlive the reader.
  StretchedReader(const Image& picture, PictureStretch stretch);

  PictureStretch Stretch() const { return stretch_; }

  bool Exact() const override { return false; }
  CellImage Picture(CellPos p) const override;
  // Within kLookSlack.
  bool Same(std::string_view a, std::string_view b) const override;
  bool Framed(const CellImage& shown, const CellImage& tile) const override;
  // At any phase, by its local detail.
  const CellImage* Known(const KnownPictures& known, const CellImage& shown) const override;
  const CellImage* KnownFramed(const KnownPictures& known, const CellImage& shown) const override;
  // By phase and local detail (StretchedKinds).
  std::unique_ptr<KindGrouping> Grouping() const override;

  // What the grouping of kinds needs of a tile at p whose Picture is
  // `averaged`: its centre-sampled picture and its phase.
  StretchedTile Tile(CellPos p, const CellImage& averaged) const;

 private:
  const Image& picture_;
  PictureStretch stretch_;
};

}  // namespace marlovex
