#include "board/live_check.h"

#include "board/geometry.h"

namespace marlovex {
namespace {

// A cell that does not show what the model expects there, cut out and
// looked up: a tile of this round (perhaps framed), blank, or neither.
LiveCell Unexpected(const BoardCell& cell, const CellImage& blank, const KnownPictures& known,
                    const CellImage& shown) {
  // No picture at all: the window went or shows nothing.
  if (shown.empty()) return LiveCell::kChanged;
  const bool holds_tile = cell.type != kBlank;
  const bool emptied = !holds_tile && cell.image != blank;
  if (holds_tile || emptied) {
    if (ShowsFramed(shown, cell.image)) return holds_tile ? LiveCell::kFramed : LiveCell::kPending;
  }
  // A tile where the model has none or another tile, or the model's tile
  // gone while the model still holds it.
  if (known.Contains(shown) || known.Unframed(shown) != nullptr) return LiveCell::kChanged;
  if (holds_tile && !blank.empty() && shown == blank) return LiveCell::kChanged;
  return LiveCell::kDrawn;
}

}  // namespace

LiveCell CompareCell(const Board& model, const CellImage& blank, const KnownPictures& known,
                     const Image& picture, CellPos p) {
  const PixelRect rect = CaptureRect(p);
  const BoardCell& cell = model.at(p);
  if (cell.type != kBlank) {
    if (picture.CutEquals(rect, cell.image)) return LiveCell::kAsModel;
    return Unexpected(cell, blank, known, picture.Cut(rect).Serialize());
  }
  // A cell read from no picture is empty with no picture of its own, and
  // stays as read while there is still no picture.
  if (cell.image.empty()) {
    return picture.CutEquals(rect, {}) ? LiveCell::kAsModel : LiveCell::kChanged;
  }
  if (!blank.empty() && picture.CutEquals(rect, blank)) return LiveCell::kAsModel;
  // Empty with a picture other than the blank one: a tile the model took off.
  if (cell.image != blank && picture.CutEquals(rect, cell.image)) return LiveCell::kPending;
  return Unexpected(cell, blank, known, picture.Cut(rect).Serialize());
}

LiveComparison CompareWithModel(const Board& model, const CellImage& blank,
                                const KnownPictures& known, const Image& picture) {
  LiveComparison result;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const CellPos p = PosOf(k);
    switch (CompareCell(model, blank, known, picture, p)) {
      case LiveCell::kAsModel:
        break;
      case LiveCell::kFramed:
        result.framed = p;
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
