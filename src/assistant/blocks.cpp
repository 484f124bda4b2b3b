#include "assistant/blocks.h"

#include <algorithm>

#include "board/geometry.h"

namespace marlovex {

void Blocks::NoteRefused(const CellImage& picture, bool with_evidence) {
  Refusals& refusals = refused_[picture];
  ++refusals.times;
  refusals.evidenced = refusals.evidenced || with_evidence || refusals.answered_since;
  refusals.answered_since = false;
}

void Blocks::NoteAnswered() {
  for (auto& [picture, refusals] : refused_) refusals.answered_since = true;
}

bool Blocks::IsBlock(const CellImage& picture) const {
  const auto found = refused_.find(picture);
  return found != refused_.end() && found->second.evidenced &&
         found->second.times >= kRefusalsForBlock;
}

bool Blocks::Evidenced(const CellImage& picture) const {
  const auto found = refused_.find(picture);
  return found != refused_.end() && found->second.evidenced;
}

bool Blocks::Any() const {
  return std::any_of(refused_.begin(), refused_.end(), [&](const auto& entry) {
    return entry.second.evidenced && entry.second.times >= kRefusalsForBlock;
  });
}

int WallBlocks(Board& board, const Blocks& blocks) {
  if (!blocks.Any()) return 0;
  return SetApart(board, [&](const BoardCell& cell) { return blocks.IsBlock(cell.image); });
}

bool OnlyBlocksLeft(const Board& board, const Blocks& blocks) {
  int tiles = 0;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& cell = board.at(k);
    if (cell.type == kBlank) continue;
    if (!blocks.IsBlock(cell.image)) return false;
    ++tiles;
  }
  return tiles > 0;
}

}  // namespace marlovex
