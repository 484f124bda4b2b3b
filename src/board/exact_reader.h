// Reading a picture whose cells can be had as the game drew them: one at the
// game's own size, each cell cut out at its capture rectangle, or one the
// system stretched by repeating pixels, each game pixel read from a screen
// pixel that copies it. Either way two tiles of one kind give equal
// pictures wherever they lie, so cells are compared byte for byte, and the
// tiles of a read are grouped into kinds by equality.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "board/cell_reader.h"
#include "image/image.h"
#include "image/repeated_pixels.h"

namespace marlovex {

class ExactReader final : public CellReader {
 public:
  // `picture` at the game's own size (no repetition), or stretched as
  // `repetition` says. `picture` must outlive the reader.
  ExactReader(const Image& picture, std::optional<PixelRepetition> repetition);

  bool Exact() const override { return true; }
  CellImage Picture(CellPos p) const override;
  bool Same(std::string_view a, std::string_view b) const override { return a == b; }
  bool Framed(const CellImage& shown, const CellImage& tile) const override;
  const CellImage* Known(const KnownPictures& known, const CellImage& shown) const override;
  const CellImage* KnownFramed(const KnownPictures& known, const CellImage& shown) const override;
  std::unique_ptr<KindGrouping> Grouping() const override;

 protected:
  bool InPlace() const override { return !repetition_; }
  bool ShowsInPlace(CellPos p, std::string_view expected) const override;

 private:
  const Image& picture_;
  std::optional<PixelRepetition> repetition_;
};

}  // namespace marlovex
