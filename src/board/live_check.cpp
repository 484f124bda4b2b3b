#include "board/live_check.h"

#include "board/cell_sampler.h"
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

// A picture the system stretched is read back to the game's size with a
// tolerance, and is no exact tile picture: there, what the model cannot
// explain is a change, as it was before drawing was told apart.
LiveCell Unexpected(const BoardCell& cell, const CellImage& blank, const KnownPictures& known,
                    const Image& picture, CellPos p) {
  if (!StretchOf(picture).IsNone()) return LiveCell::kChanged;
  return Unexpected(cell, blank, known, picture.Cut(CaptureRect(p)).Serialize());
}

}  // namespace

LiveCell CompareCell(const Board& model, const CellImage& blank, const KnownPictures& known,
                     const Image& picture, CellPos p) {
  const CellSample seen(picture, p);
  const BoardCell& cell = model.at(p);
  if (cell.type != kBlank) {
    if (seen.Shows(cell.image)) return LiveCell::kAsModel;
    return Unexpected(cell, blank, known, picture, p);
  }
  // A cell read from no picture is empty with no picture of its own, and
  // stays as read while there is still no picture.
  if (cell.image.empty()) {
    return seen.Shows({}) ? LiveCell::kAsModel : LiveCell::kChanged;
  }
  if (!blank.empty() && seen.Shows(blank)) return LiveCell::kAsModel;
  // Empty with a picture other than the blank one: a tile the model took off.
  if (cell.image != blank && seen.Shows(cell.image)) return LiveCell::kPending;
  return Unexpected(cell, blank, known, picture, p);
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
