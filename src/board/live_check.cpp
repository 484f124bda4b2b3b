#include "board/live_check.h"

#include "board/cell_sampler.h"
#include "board/geometry.h"

namespace marlovex {

LiveCell CompareCell(const Board& model, const CellImage& blank, const Image& picture, CellPos p) {
  const CellSample seen(picture, p);
  const BoardCell& cell = model.at(p);
  if (cell.type != kBlank) {
    return seen.Shows(cell.image) ? LiveCell::kAsModel : LiveCell::kChanged;
  }
  // A cell read from no picture is empty with no picture of its own, and
  // stays as read while there is still no picture.
  if (cell.image.empty()) {
    return seen.Shows({}) ? LiveCell::kAsModel : LiveCell::kChanged;
  }
  if (!blank.empty() && seen.Shows(blank)) return LiveCell::kAsModel;
  // Empty with a picture other than the blank one: a tile the model took off.
  const bool still_shown = cell.image != blank && seen.Shows(cell.image);
  return still_shown ? LiveCell::kPending : LiveCell::kChanged;
}

LiveComparison CompareWithModel(const Board& model, const CellImage& blank, const Image& picture) {
  LiveComparison result;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const CellPos p = PosOf(k);
    switch (CompareCell(model, blank, picture, p)) {
      case LiveCell::kAsModel:
        break;
      case LiveCell::kPending:
        result.pending.push_back(p);
        break;
      case LiveCell::kChanged:
        result.changed.push_back(p);
        break;
    }
  }
  result.verdict = !result.changed.empty()   ? LiveVerdict::kChanged
                   : !result.pending.empty() ? LiveVerdict::kPendingOnly
                                             : LiveVerdict::kSame;
  return result;
}

std::string_view VerdictCode(LiveVerdict verdict) {
  switch (verdict) {
    case LiveVerdict::kSame:
      return "same";
    case LiveVerdict::kPendingOnly:
      return "pending";
    case LiveVerdict::kChanged:
      return "changed";
  }
  return "changed";
}

}  // namespace marlovex
