#include "board/recognition.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>
#include <utility>

#include "board/geometry.h"
#include "image/packed_size.h"

namespace marlovex {
namespace {

// A fast, non-cryptographic hash of a cell picture, to find earlier equal
// pictures without comparing against each. It reads one 32-byte block in
// four: equality is always decided on all the bytes, so the hash only has to
// spread pictures over the table, and different tiles differ almost
// everywhere. Pictures equal in the blocks read cost a comparison each.
std::uint64_t PictureHash(const CellImage& image) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  constexpr std::size_t kBlock = 32;
  constexpr std::size_t kStep = 4 * kBlock;
  std::uint64_t lanes[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                            0x082EFA98EC4E6C89ull};
  const char* p = image.data();
  const std::size_t n = image.size();
  for (std::size_t i = 0; i + kBlock <= n; i += kStep) {
    for (std::size_t lane = 0; lane < 4; ++lane) {
      std::uint64_t word;
      std::memcpy(&word, p + i + 8 * lane, 8);
      lanes[lane] = (lanes[lane] ^ word) * kMul;
    }
  }
  std::uint64_t h = n;
  for (const std::uint64_t lane : lanes) h = (h ^ lane ^ (h >> 29)) * kMul;
  return h ^ (h >> 32);
}

// cell(i, j) = snapshot(rect.x + i, rect.y + j), with pixels outside the
// snapshot reading as 0. `cell` is freshly created: all 0, same depth.
void CopyCellPixels(const Image& snapshot, PixelRect rect, Image& cell) {
  // Pixels outside the snapshot are black, which a new cell already holds at
  // every depth (black is entry 0 of the table of a created picture), so
  // only the part inside the snapshot is written.
  const std::int32_t x_begin = std::max(rect.x, 0);
  const std::int32_t x_end = std::min(rect.x + rect.width, snapshot.width());
  const std::int32_t y_begin = std::max(rect.y, 0);
  const std::int32_t y_end = std::min(rect.y + rect.height, snapshot.height());
  if (x_begin >= x_end || y_begin >= y_end) return;
  if (snapshot.depth() != 24) {
    for (std::int32_t y = y_begin; y < y_end; ++y) {
      for (std::int32_t x = x_begin; x < x_end; ++x) {
        cell.SetPixel(x - rect.x, y - rect.y, snapshot.pixel(x, y));
      }
    }
    return;
  }
  // A 24-bit pixel reads and writes as its three bytes unchanged, so whole
  // runs of a row are copied.
  const auto run = static_cast<std::size_t>(3 * (x_end - x_begin));
  for (std::int32_t y = y_begin; y < y_end; ++y) {
    std::memcpy(cell.RowBytes(y - rect.y) + 3 * (x_begin - rect.x),
                snapshot.RowBytes(y) + 3 * x_begin, run);
  }
}

}  // namespace

std::optional<CellIndex> EarlierPictures::Find(const Board& board, std::uint64_t hash,
                                               const CellImage& image) const {
  for (std::size_t at = hash % slots_.size();; at = (at + 1) % slots_.size()) {
    const Slot& slot = slots_[at];
    if (slot.cell == 0) return std::nullopt;
    if (slot.hash == hash && board.at(slot.cell).image == image) return slot.cell;
  }
}

void EarlierPictures::Add(std::uint64_t hash, CellIndex k) {
  assert(IsValidIndex(k));
  std::size_t at = hash % slots_.size();
  while (slots_[at].cell != 0) at = (at + 1) % slots_.size();
  slots_[at] = Slot{hash, k};
}

BoardSummary CaptureBoard(Board& board, RecognitionState& state, SnapshotSource& source,
                          WindowHandle game_window) {
  // The snapshot bytes go to the bitmap, which keeps a snapshot's buffer as
  // it is instead of copying 1.4 MB. A failed load (no window gives the empty
  // string) leaves no image, which ScanBoard reads as a board without tiles.
  state.snapshot_bitmap.Load(source.WindowSnapshot(game_window));
  state.type_counter = 0;
  const bool on_trial = state.blank_template.empty();
  ScanBoard(board, state);
  const BoardSummary summary = Summarise(board);
  // The cells read as blank stay blank for this read; only the next one
  // looks for a template again.
  if (on_trial && !summary.Plausible()) state.blank_template.clear();
  return summary;
}

void ScanBoard(Board& board, RecognitionState& state) {
  EarlierPictures earlier;
  for (std::int32_t row = 1; row <= kRows; ++row) {
    for (std::int32_t col = 1; col <= kColumns; ++col) {
      const CellIndex k = IndexOf({col, row});
      CellImage image = CaptureCell(state, {col, row});
      // No picture means no snapshot: the cell is blank whatever the template.
      // Were it compared with a set template, all 209 empty pictures would
      // differ from it, match each other and become one tile type, and the
      // auto-run would click pairs that are not there.
      if (image.empty() || image == state.blank_template) {
        BoardCell& cell = board.at(k);
        cell.type = kBlank;
        cell.image = std::move(image);
      } else {
        ClassifyCell(board, state, earlier, k, std::move(image));
      }
    }
  }
}

CellImage CaptureCell(RecognitionState& state, CellPos cell) {
  const Image& snapshot = state.snapshot_bitmap;
  Image picture;
  picture.Create(kCellWidth, kCellHeight, snapshot.depth());
  if (picture.depth() != -1) CopyCellPixels(snapshot, CaptureRect(cell), picture);
  CellImage image = std::move(picture).Serialize();
  // Packing costs more than all the rest of a cell, and only matters until a
  // template exists, so it is not measured after that.
  if (state.blank_template.empty() && state.packer.PackedSize(image) < kBlankPackedLimit) {
    state.blank_template = image;
  }
  return image;
}

void ClassifyCell(Board& board, RecognitionState& state, EarlierPictures& earlier, CellIndex k,
                  CellImage image) {
  const std::uint64_t hash = PictureHash(image);
  const std::optional<CellIndex> first = earlier.Find(board, hash, image);
  BoardCell& cell = board.at(k);
  cell.image = std::move(image);
  if (first) {
    cell.type = board.at(*first).type;
  } else {
    cell.type = ++state.type_counter;
    earlier.Add(hash, k);
  }
}

}  // namespace marlovex
