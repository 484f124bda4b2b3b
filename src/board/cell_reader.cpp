/*
 * Settles once per picture how its cells are read, then lets callers compare a cell with several
 * pictures. ReaderFor tries the byte-exact ways first and falls back to smoothed reading; a Cell
 * from At either holds its picture or asks the reader in place.
 */
#include "board/cell_reader.h"

#include <optional>

#include "board/exact_reader.h"
#include "board/geometry.h"
#include "board/stretched_reader.h"
#include "image/repeated_pixels.h"
#include "image/resample.h"

namespace marlovex {

CellReader::Cell::Cell(const CellReader& reader, CellPos p)
    : reader_(reader), p_(p), in_place_(reader.InPlace()) {
  // Read up front so that repeated Shows calls share one reading; in place, read_ stays empty and
  // must not be compared.
  if (!in_place_) read_ = reader.Picture(p);
}

bool CellReader::Cell::Shows(std::string_view expected) const {
  if (in_place_) return reader_.ShowsInPlace(p_, expected);
  return reader_.Same(read_, expected);
}

CellImage CellReader::Cell::Picture() const { return in_place_ ? reader_.Picture(p_) : read_; }

bool CellReader::ShowsInPlace(CellPos p, std::string_view expected) const {
  return Same(Picture(p), expected);
}

std::unique_ptr<const CellReader> ReaderFor(const Image& picture) {
  return ReaderFor(picture, StretchOf(picture));
}

std::unique_ptr<const CellReader> ReaderFor(const Image& picture, PictureStretch stretch) {
  if (stretch.IsNone()) return std::make_unique<ExactReader>(picture, std::nullopt);
  // Only the cells are read, so only they need to repeat the game's pixels.
  if (const std::optional<PixelRepetition> repetition =
          FindPixelRepetition(picture, stretch, kBoardArea)) {
    return std::make_unique<ExactReader>(picture, repetition);
  }
  return std::make_unique<StretchedReader>(picture, stretch);
}

}  // namespace marlovex
