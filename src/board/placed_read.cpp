#include "board/placed_read.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "board/cell_reader.h"
#include "board/geometry.h"
#include "image/resample.h"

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
  return ReadPlaced(board, state, known, *ReaderFor(picture));
}

PlacedRead ReadPlaced(Board& board, RecognitionState& state, const KnownPictures& known,
                      const CellReader& reader) {
  PlacedRead placed;
  const std::unique_ptr<KindGrouping> kinds = reader.Grouping();
  const bool on_trial = state.blank_template.empty();
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const CellPos p = PosOf(k);
    CellImage image = CaptureCell(state, reader, p);
    // No picture, or the empty cell's: blank, as a first read takes them.
    if (image.empty() ||
        (!state.blank_template.empty() && reader.Same(image, state.blank_template))) {
      BoardCell& cell = board.at(k);
      cell.type = kBlank;
      cell.image = std::move(image);
      continue;
    }
    // A framed tile takes the known picture inside its frame, which was
    // read from another cell than this one.
    bool read_here = true;
    if (reader.Known(known, image) != nullptr) {
      ++placed.known;
    } else if (const CellImage* inside = reader.KnownFramed(known, image)) {
      ++placed.known;
      placed.framed = p;
      image = *inside;
      read_here = false;
    } else {
      ++placed.unknown;
    }
    kinds->Add(board, k, std::move(image), read_here);
  }
  placed.read.last_type = kinds->Finish(board);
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
  // The tiles alone in their kind that show another kind's picture in a
  // frame; one such is the selection, more are no selection. Two tiles that
  // each show the other in a frame differ only in a ring of one colour (a
  // tile drawn with an outline of its own, the other selected): the frame
  // is the ring whose colour fewer tiles have at their corner, as tiles
  // share an outline and a selection frame stands out from them.
  struct Candidate {
    CellIndex cell;
    std::size_t kind;
  };
  std::vector<Candidate> candidates;
  for (std::size_t lone = 1; lone < count.size(); ++lone) {
    if (count[lone] != 1) continue;
    const CellImage& picture = board.at(first[lone]).image;
    for (std::size_t t = 1; t < count.size(); ++t) {
      if (t == lone || count[t] == 0) continue;
      if (!ShowsFramed(picture, board.at(first[t]).image)) continue;
      candidates.push_back({first[lone], t});
      break;
    }
  }
  const auto corner_count = [&](CellIndex k) {
    const std::optional<std::uint32_t> colour = CornerColour(board.at(k).image);
    int n = 0;
    for (CellIndex j = 1; j <= kCellCount; ++j) {
      if (board.at(j).type != kBlank && CornerColour(board.at(j).image) == colour) ++n;
    }
    return n;
  };
  std::optional<CellIndex> framed;
  std::size_t framed_kind = 0;
  if (candidates.size() == 1) {
    framed = candidates[0].cell;
    framed_kind = candidates[0].kind;
  } else if (candidates.size() == 2 && first[candidates[0].kind] == candidates[1].cell &&
             first[candidates[1].kind] == candidates[0].cell) {
    const int a = corner_count(candidates[0].cell);
    const int b = corner_count(candidates[1].cell);
    if (a == b) return std::nullopt;
    const Candidate& pick = a < b ? candidates[0] : candidates[1];
    framed = pick.cell;
    framed_kind = pick.kind;
  }
  if (!framed) return std::nullopt;
  BoardCell& tile = board.at(*framed);
  tile.type = static_cast<TileType>(framed_kind);
  tile.image = board.at(first[framed_kind]).image;
  Renumber(board);
  return PosOf(*framed);
}

}  // namespace marlovex
