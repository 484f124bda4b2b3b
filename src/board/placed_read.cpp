#include "board/placed_read.h"

#include <array>
#include <utility>

#include "board/geometry.h"

namespace marlovex {
namespace {

// Numbers the kinds 1, 2, 3, ... again in order of first appearance, as a
// read hands them out; returns the last.
TileType Renumber(Board& board) {
  std::array<TileType, kCellCount + 1> renamed{};
  TileType last = 0;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    BoardCell& cell = board.at(k);
    if (cell.type == kBlank) continue;
    const auto old = static_cast<std::size_t>(cell.type);
    if (old >= renamed.size()) continue;  // never: a read hands out at most 209 kinds
    if (renamed[old] == 0) renamed[old] = ++last;
    cell.type = renamed[old];
  }
  return last;
}

}  // namespace

PlacedRead ReadPlaced(Board& board, RecognitionState& state, const KnownPictures& known,
                      const Image& picture) {
  const bool on_trial = state.blank_template.empty();
  PlacedRead placed;
  EarlierPictures earlier;
  TileType last_type = 0;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const CellPos p = PosOf(k);
    CellImage image = CaptureCell(state, picture, p);
    // No picture, or the empty cell's: blank, as a first read takes them.
    if (image.empty() || image == state.blank_template) {
      BoardCell& cell = board.at(k);
      cell.type = kBlank;
      cell.image = std::move(image);
      continue;
    }
    if (known.Contains(image)) {
      ++placed.known;
    } else if (const CellImage* inside = known.Unframed(image)) {
      ++placed.known;
      placed.framed = p;
      image = *inside;
    } else {
      ++placed.unknown;
    }
    ClassifyCell(board, last_type, earlier, k, std::move(image));
  }
  placed.read.last_type = last_type;
  placed.read.summary = Summarise(board);
  placed.read.blank = state.blank_template;
  if (on_trial && !placed.read.summary.Plausible()) state.blank_template.clear();
  return placed;
}

std::optional<CellPos> PlaceFramedTile(Board& board) {
  std::array<int, kCellCount + 1> count{};
  std::array<CellIndex, kCellCount + 1> first{};
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType t = board.at(k).type;
    if (t <= kBlank || t > kCellCount) continue;
    const auto at = static_cast<std::size_t>(t);
    if (count[at]++ == 0) first[at] = k;
  }
  std::optional<CellIndex> lone;
  for (std::size_t t = 1; t < count.size(); ++t) {
    if (count[t] != 1) continue;
    if (lone) return std::nullopt;  // two kinds of one: not one selection
    lone = first[t];
  }
  if (!lone) return std::nullopt;
  BoardCell& tile = board.at(*lone);
  for (std::size_t t = 1; t < count.size(); ++t) {
    if (count[t] == 0 || static_cast<TileType>(t) == tile.type) continue;
    const CellImage& kind_picture = board.at(first[t]).image;
    if (!ShowsFramed(tile.image, kind_picture)) continue;
    tile.type = static_cast<TileType>(t);
    tile.image = kind_picture;
    Renumber(board);
    return PosOf(*lone);
  }
  return std::nullopt;
}

}  // namespace marlovex
