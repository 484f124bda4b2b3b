#include "board/live_check.h"

#include <memory>

#include "board/cell_reader.h"
#include "board/geometry.h"

namespace marlovex {
namespace {

// A cell that does not show what the model expects there, read and looked
// up: a tile of this round (perhaps framed), blank, or neither.
LiveCell Unexpected(const CellReader& reader, const BoardCell& cell, const CellImage& blank,
                    const KnownPictures& known, const CellReader::Cell& seen) {
  const CellImage shown = seen.Picture();
  // No picture at all: the window went or shows nothing.
  if (shown.empty()) return LiveCell::kChanged;
  const bool holds_tile = cell.type != kBlank;
  const bool emptied = !holds_tile && cell.image != blank;
  if (holds_tile || emptied) {
    if (reader.Framed(shown, cell.image))
      return holds_tile ? LiveCell::kFramed : LiveCell::kPending;
  }
  // A tile where the model has none or another tile, or the model's tile
  // gone while the model still holds it.
  if (reader.Known(known, shown) != nullptr || reader.KnownFramed(known, shown) != nullptr) {
    return LiveCell::kChanged;
  }
  if (holds_tile && !blank.empty() && reader.Same(shown, blank)) return LiveCell::kChanged;
  return LiveCell::kDrawn;
}

LiveCell Compare(const CellReader& reader, const Board& model, const CellImage& blank,
                 const KnownPictures& known, CellPos p) {
  const BoardCell& cell = model.at(p);
  const CellReader::Cell seen = reader.At(p);
  if (cell.type != kBlank) {
    if (seen.Shows(cell.image)) return LiveCell::kAsModel;
    return Unexpected(reader, cell, blank, known, seen);
  }
  // A cell read from no picture is empty with no picture of its own, and
  // stays as read while there is still no picture.
  if (cell.image.empty()) {
    return seen.Shows({}) ? LiveCell::kAsModel : LiveCell::kChanged;
  }
  if (!blank.empty() && seen.Shows(blank)) return LiveCell::kAsModel;
  // Empty with a picture other than the blank one: a tile the model took off.
  if (cell.image != blank && seen.Shows(cell.image)) return LiveCell::kPending;
  return Unexpected(reader, cell, blank, known, seen);
}

}  // namespace

LiveCell CompareCell(const Board& model, const CellImage& blank, const KnownPictures& known,
                     const Image& picture, CellPos p) {
  return Compare(*ReaderFor(picture), model, blank, known, p);
}

LiveCell CompareCell(const Board& model, const CellImage& blank, const KnownPictures& known,
                     const CellReader& reader, CellPos p) {
  return Compare(reader, model, blank, known, p);
}

LiveComparison CompareWithModel(const Board& model, const CellImage& blank,
                                const KnownPictures& known, const Image& picture) {
  return CompareWithModel(model, blank, known, *ReaderFor(picture));
}

LiveComparison CompareWithModel(const Board& model, const CellImage& blank,
                                const KnownPictures& known, const CellReader& reader) {
  LiveComparison result;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const CellPos p = PosOf(k);
    switch (Compare(reader, model, blank, known, p)) {
      case LiveCell::kAsModel:
        break;
      case LiveCell::kFramed:
        result.framed = p;
        ++result.framed_count;
        break;
      case LiveCell::kPending:
        result.pending.push_back(p);
        break;
      case LiveCell::kDrawn:
        result.drawn.push_back(p);
        break;
      case LiveCell::kChanged:
        result.changed.push_back(p);
        break;
    }
  }
  result.verdict = !result.changed.empty()   ? LiveVerdict::kChanged
                   : !result.drawn.empty()   ? LiveVerdict::kDrawing
                   : !result.pending.empty() ? LiveVerdict::kPendingOnly
                                             : LiveVerdict::kSame;
  return result;
}

LiveComparison CompareWithModel(const Board& model, const CellImage& blank, const Image& picture) {
  return CompareWithModel(model, blank, KnownPictures::FromBoard(model, blank), picture);
}

std::string_view VerdictCode(LiveVerdict verdict) {
  switch (verdict) {
    case LiveVerdict::kSame:
      return "same";
    case LiveVerdict::kPendingOnly:
      return "pending";
    case LiveVerdict::kDrawing:
      return "drawing";
    case LiveVerdict::kChanged:
      return "changed";
  }
  return "changed";
}

}  // namespace marlovex
