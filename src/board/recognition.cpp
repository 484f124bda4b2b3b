#include "board/recognition.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/cell_reader.h"
#include "board/geometry.h"
#include "board/stretched_kinds.h"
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

ReadResult ReadBoard(Board& board, RecognitionState& state, const Image& picture) {
  return ReadBoard(board, state, *ReaderFor(picture));
}

ReadResult ReadBoard(Board& board, RecognitionState& state, const CellReader& reader) {
  const bool on_trial = state.blank_template.empty();
  ReadResult result;
  result.last_type = ScanBoard(board, state, reader);
  result.summary = Summarise(board);
  result.blank = state.blank_template;
  // The cells read as blank stay blank for this read; only the next one
  // looks for a template again.
  if (on_trial && !result.summary.Plausible()) state.blank_template.clear();
  return result;
}

ReadResult ReadBoard(Board& board, RecognitionState& state, std::string snapshot) {
  // The picture takes the snapshot's buffer as it is instead of copying
  // 1.4 MB. Bytes that are not a picture (no window gives the empty
  // string) leave no image, which ScanBoard reads as a board without tiles:
  // that is the answer for them, so why they are not one does not matter.
  Image picture;
  static_cast<void>(picture.Load(std::move(snapshot)));
  return ReadBoard(board, state, picture);
}

TileType GiveStretchedKinds(Board& board, const std::vector<CellIndex>& cells,
                            const std::vector<StretchedTile>& tiles) {
  const std::vector<TileType> kinds = StretchedKinds(tiles);
  TileType last_type = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    board.at(cells[i]).type = kinds[i];
    last_type = std::max(last_type, kinds[i]);
  }
  return last_type;
}

CellImage CaptureCell(RecognitionState& state, const CellReader& reader, CellPos cell) {
  CellImage image = reader.Picture(cell);
  // Packing costs more than all the rest of a cell, and only matters until a
  // template exists, so it is not measured after that.
  if (state.blank_template.empty() && state.packer.PackedSize(image) < kBlankPackedLimit) {
    state.blank_template = image;
  }
  return image;
}

TileType ScanBoard(Board& board, RecognitionState& state, const CellReader& reader) {
  const std::unique_ptr<KindGrouping> kinds = reader.Grouping();
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    CellImage image = CaptureCell(state, reader, PosOf(k));
    // No picture means no snapshot: the cell is blank whatever the template.
    // Were it compared with a set template, all 209 empty pictures would
    // differ from it, match each other and become one tile type, and the
    // auto-run would click pairs that are not there.
    if (image.empty() ||
        (!state.blank_template.empty() && reader.Same(image, state.blank_template))) {
      BoardCell& cell = board.at(k);
      cell.type = kBlank;
      cell.image = std::move(image);
    } else {
      kinds->Add(board, k, std::move(image), true);
    }
  }
  return kinds->Finish(board);
}

CellImage CaptureCell(RecognitionState& state, const Image& picture, CellPos cell) {
  return CaptureCell(state, *ReaderFor(picture), cell);
}

void ClassifyCell(Board& board, TileType& last_type, EarlierPictures& earlier, CellIndex k,
                  CellImage image) {
  const std::uint64_t hash = PictureHash(image);
  const std::optional<CellIndex> first = earlier.Find(board, hash, image);
  BoardCell& cell = board.at(k);
  cell.image = std::move(image);
  if (first) {
    cell.type = board.at(*first).type;
  } else {
    cell.type = ++last_type;
    earlier.Add(hash, k);
  }
}

}  // namespace marlovex
