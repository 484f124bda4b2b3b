// Reading the cells of one picture of the game. Every question the reads and
// the look ask of a picture goes through one reader, chosen once from the
// picture (ReaderFor):
//  - an exact reader where the cells can be had as the game drew them: a
//    picture at the game's own size, or one the system stretched by
//    repeating pixels (image/repeated_pixels.h), read at the places the
//    scale fixes. Cells are compared byte for byte and grouped into kinds
//    by equality.
//  - a stretched reader where the system smoothed what it stretched: each
//    cell read back at the game's size from its stretched place, compared
//    within rounding, grouped by phase and local detail
//    (board/stretched_kinds.h).
#pragma once

#include <memory>
#include <string_view>

#include "board/board.h"
#include "board/known_pictures.h"
#include "image/image.h"
#include "image/resample.h"

namespace marlovex {

// The tiles of one read, handed over one by one in CellIndex order and then
// given their kinds.
class KindGrouping {
 public:
  virtual ~KindGrouping() = default;
  // Stores `image` in cell k of `board` as a tile of this read. `read_here`
  // is false for a picture read from another cell than k (the known picture
  // inside a selection frame), which lies at that cell's place.
  virtual void Add(Board& board, CellIndex k, CellImage image, bool read_here) = 0;
  // Gives every tile added its kind, 1, 2, 3, ... by first appearance;
  // returns the last kind handed out.
  virtual TileType Finish(Board& board) = 0;
};

class CellReader {
 public:
  virtual ~CellReader() = default;

  // Whether cells read as the game drew them, byte for byte.
  virtual bool Exact() const = 0;

  // The serialized 26 x 30 picture of cell p as the game drew it (or as
  // near as the picture allows); empty when there is no picture.
  virtual CellImage Picture(CellPos p) const = 0;

  // Cell p, read once and compared with as many pictures as needed.
  class Cell {
   public:
    // Whether the cell shows `expected`, a picture it gave before (or empty
    // for the cell of no picture).
    bool Shows(std::string_view expected) const;
    // Its picture, Picture(p).
    CellImage Picture() const;

   private:
    friend class CellReader;
    Cell(const CellReader& reader, CellPos p);
    const CellReader& reader_;
    CellPos p_;
    bool in_place_;
    CellImage read_;  // the cell's picture, unless compared in place
  };
  Cell At(CellPos p) const { return Cell(*this, p); }

  // Whether two pictures of one cell, or of two cells of one kind at one
  // place within a screen pixel, show the same.
  virtual bool Same(std::string_view a, std::string_view b) const = 0;

  // Whether `shown` is `tile` wearing the game's selection frame.
  virtual bool Framed(const CellImage& shown, const CellImage& tile) const = 0;

  // The picture of this round's tiles that `shown` shows, or nothing.
  virtual const CellImage* Known(const KnownPictures& known, const CellImage& shown) const = 0;

  // The picture of this round's tiles that `shown` shows in a selection
  // frame, or nothing.
  virtual const CellImage* KnownFramed(const KnownPictures& known,
                                       const CellImage& shown) const = 0;

  // A grouping of this picture's tiles into kinds.
  virtual std::unique_ptr<KindGrouping> Grouping() const = 0;

 protected:
  // Whether cell p is compared where it lies, without being read out.
  virtual bool InPlace() const { return false; }
  // Whether cell p shows `expected`, compared in place; only when InPlace.
  virtual bool ShowsInPlace(CellPos p, std::string_view expected) const;
};

// The reader for `picture`, stretched by `stretch`; the picture must
// outlive it.
std::unique_ptr<const CellReader> ReaderFor(const Image& picture, PictureStretch stretch);

// The same for a picture read from a file, its stretch in the BMP's
// resolution fields (StretchOf).
std::unique_ptr<const CellReader> ReaderFor(const Image& picture);

}  // namespace marlovex
