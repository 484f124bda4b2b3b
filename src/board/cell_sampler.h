// Reading the cells of one picture of the game, at any display scale. Where
// the system does not stretch the game, cells are cut out exactly and
// compared byte for byte. Where it does, each cell is read back at the
// game's own 26 x 30 from its stretched place; a cell read twice lies at the
// same fraction of a screen pixel (phase) each time, so its two pictures are
// equal but for rounding, and so are two cells of one kind at one phase.
// Pictures of one kind at different phases are told apart only by their
// local detail (board/stretched_kinds.h). Every "is the picture stretched?"
// question of the reads and the look is answered here, once a picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "board/board.h"
#include "board/known_pictures.h"
#include "board/stretched_kinds.h"
#include "image/image.h"
#include "image/resample.h"

namespace marlovex {

// A cell read twice from stretched pictures shows the same pixels but for
// a resampler's rounding: the look allows this much in any colour sample.
// A selection frame, a link's line or another tile changes some samples by
// far more.
inline constexpr std::int32_t kLookSlack = 8;

// The serialized 26 x 30 picture of cell p of `picture` as the game drew
// it: its capture rectangle cut out when the picture is not stretched,
// its stretched place area-averaged back otherwise. Empty when there is no
// picture.
CellImage CellPicture(const Image& picture, CellPos p);

class CellReader {
 public:
  // `picture` must outlive the reader.
  explicit CellReader(const Image& picture);

  bool Stretched() const { return !stretch_.IsNone(); }
  PictureStretch Stretch() const { return stretch_; }

  // CellPicture of cell p.
  CellImage Picture(CellPos p) const;

  // What the grouping of kinds needs of a tile at p whose Picture is
  // `averaged`: its centre-sampled picture and its phase.
  StretchedTile Tile(CellPos p, const CellImage& averaged) const;

  // Cell p, read once and compared with as many pictures as needed.
  class Cell {
   public:
    // Whether the cell shows `expected`, a picture it gave before (or empty
    // for the cell of no picture). Unstretched, in place, cutting nothing.
    bool Shows(std::string_view expected) const;
    // Its picture, CellPicture.
    CellImage Picture() const;

   private:
    friend class CellReader;
    Cell(const CellReader& reader, CellPos p);
    const CellReader& reader_;
    CellPos p_;
    CellImage sampled_;  // the stretched cell read back; empty when unstretched
  };
  Cell At(CellPos p) const { return Cell(*this, p); }

  // Whether two pictures of one cell, or of two cells at one phase, show
  // the same: byte for byte, or within kLookSlack when stretched.
  bool Same(std::string_view a, std::string_view b) const;

  // Whether `shown` is `tile` wearing the game's selection frame.
  bool Framed(const CellImage& shown, const CellImage& tile) const;

  // The picture of this round's tiles that `shown` shows, or nothing:
  // exactly, or when stretched at any phase by its local detail.
  const CellImage* Known(const KnownPictures& known, const CellImage& shown) const;

  // The picture of this round's tiles that `shown` shows in a selection
  // frame, or nothing.
  const CellImage* KnownFramed(const KnownPictures& known, const CellImage& shown) const;

 private:
  const Image& picture_;
  PictureStretch stretch_;
};

}  // namespace marlovex
