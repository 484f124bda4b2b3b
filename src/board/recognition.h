// Reading the board from a picture of the game window. Each of the 209 cells
// is read by the picture's reader (board/cell_reader.h): cut out at its
// capture rectangle at the game's own size. Cells that show the blank
// template (the first easily compressible cell picture this process has
// seen) are blank, and the rest are grouped into tile types, by exact pixel
// equality where the reader is exact, numbered in order of first appearance.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/plausibility.h"
#include "board/stretched_kinds.h"
#include "image/image.h"
#include "image/packed_size.h"

namespace marlovex {

class CellReader;

// A cell picture that packs below this many bytes is plain enough to be the
// picture of an empty cell; a tile picture packs to far more.
inline constexpr std::size_t kBlankPackedLimit = 80;

// What recognition keeps from one read to the next, for the life of the
// process; everything else a read makes comes back in its ReadResult.
struct RecognitionState {
  // The picture of an empty cell: the first cell picture that packs below
  // kBlankPackedLimit in a read that gave a plausible board. A scan without
  // one takes its first such picture on trial, and ReadBoard forgets it
  // again unless the board read with it is plausible, so that one misread
  // (a look-alike window, a covered or shrunken game) cannot spoil every
  // later read. Once kept, never changed, even when a later picture shows
  // another game.
  CellImage blank_template;
  // Working memory for measuring cell pictures, kept between cells and
  // reads; a copy starts without a stream of its own, so copying the state
  // costs no more than the template.
  Packer packer;
};

// What one read found.
struct ReadResult {
  BoardSummary summary;
  // The picture the read took for an empty cell: the template, or the one
  // it took on trial (kept here even when a doubtful read let it go, since
  // the board's empty cells are later checked against it). Empty when the
  // read had none.
  CellImage blank;
  // The last tile type handed out: the number of kinds read.
  TileType last_type = 0;
};

// Rewrites every cell of `board` from `picture` (the game window's outer
// rectangle): blank cells get type 0, tiles get types 1, 2, 3, ... by first
// appearance in CellIndex order, and every cell keeps the picture it was
// read from. With no picture every cell becomes blank with an empty picture
// and the template is left alone. A template taken on trial by this read is
// kept only when the board is plausible.
ReadResult ReadBoard(Board& board, RecognitionState& state, const Image& picture);

// The same, the cells read by `reader`.
ReadResult ReadBoard(Board& board, RecognitionState& state, const CellReader& reader);

// The same from a BMP file of the window (empty, or bytes that are not a
// BMP file, for none).
ReadResult ReadBoard(Board& board, RecognitionState& state, std::string snapshot);

// The steps of ReadBoard, each usable on its own.

// The tile pictures met so far in one scan, found by a hash of their bytes
// and confirmed against the board's stored picture byte for byte. It names
// cells, not pictures, so it is valid only while those cells keep the
// pictures this scan gave them.
class EarlierPictures {
 public:
  // The first cell before the ones not yet added whose stored image equals
  // `image`, or nothing.
  std::optional<CellIndex> Find(const Board& board, std::uint64_t hash,
                                const CellImage& image) const;
  // Records that cell k, whose stored image hashes to `hash`, holds a picture
  // not met before in this scan.
  void Add(std::uint64_t hash, CellIndex k);

 private:
  struct Slot {
    std::uint64_t hash = 0;
    CellIndex cell = 0;  // 0: free
  };
  // Open addressing, at most 209 of 512 slots in use.
  std::array<Slot, 512> slots_{};
};

// Reads every cell in CellIndex order from `picture`; returns the last tile
// type handed out.
TileType ScanBoard(Board& board, RecognitionState& state, const CellReader& reader);

// For a picture the system stretched: gives the tiles at `cells` (in
// CellIndex order, their pictures read) the kinds StretchedKinds finds for
// `tiles`, one for each; returns the last kind handed out.
TileType GiveStretchedKinds(Board& board, const std::vector<CellIndex>& cells,
                            const std::vector<StretchedTile>& tiles);

// Cuts the 26 x 30 picture of `cell` out of `picture` (pixels outside it
// read as black) and serializes it; empty when there is no picture. Founds
// the blank template when none exists and this picture packs below
// kBlankPackedLimit.
CellImage CaptureCell(RecognitionState& state, const Image& picture, CellPos cell);
// The same with the picture's reader (board/cell_reader.h).
CellImage CaptureCell(RecognitionState& state, const CellReader& reader, CellPos cell);

// Gives cell k the type of the first earlier cell of this scan with an equal
// picture, or the next new type (counting on `last_type`), and stores
// `image` in it. Cells 1..k-1 must have been read in the same scan, their
// tile pictures recorded in `earlier`.
void ClassifyCell(Board& board, TileType& last_type, EarlierPictures& earlier, CellIndex k,
                  CellImage image);

}  // namespace marlovex
