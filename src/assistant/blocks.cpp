/*
 * Keeps a refusal record per tile picture and turns it into limits on what a burst may press and
 * how a board is planned. Refusals and answers reported through the Note methods decide whether a
 * picture is a block. BurstAllowance asks for that verdict at each check and adds its own count of
 * pairs, so Note has to follow each press for Allows to hold the limit. WallBlocks and
 * OnlyBlocksLeft apply the verdict to a whole board.
 */
#include "assistant/blocks.h"

#include <algorithm>

#include "board/geometry.h"

namespace marlovex {

void Blocks::NoteRefused(const CellImage& picture, bool with_evidence) {
  Refusals& refusals = refused_[picture];
  ++refusals.times;
  // Reads answered_since before the reset below: an answer between two refusals makes the second
  // one evidence. Refused, another pair taken, refused again: times is 2, evidenced is true, and
  // the kind is a block.
  refusals.evidenced = refusals.evidenced || with_evidence || refusals.answered_since;
  refusals.answered_since = false;
}

void Blocks::NoteAnswered() {
  for (auto& [picture, refusals] : refused_) refusals.answered_since = true;
}

void Blocks::NoteAnswered(const CellImage& picture) {
  const auto found = refused_.find(picture);
  if (found != refused_.end()) found->second.answered_since = true;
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

int Blocks::PairsBeforeAnswer(const CellImage& picture, bool dealt_odd) const {
  const auto found = refused_.find(picture);
  if (found == refused_.end()) return dealt_odd && !taken_.contains(picture) ? 1 : kAnyPairs;
  const Refusals& refusals = found->second;
  if (refusals.evidenced && refusals.times >= kRefusalsForBlock) return 0;
  // Refused but not yet a block: without evidence this stays 0, however many refusals, until
  // NoteAnswered sets the flag.
  return refusals.evidenced || refusals.answered_since ? 1 : 0;
}

BurstAllowance::BurstAllowance(const Board& board, const Blocks& blocks) : blocks_(blocks) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType type = board.at(k).type;
    if (type > kBlank && type <= kCellCount) {
      // Flips once per tile: three tiles of a kind leave true, four leave false.
      bool& odd = odd_[static_cast<std::size_t>(type)];
      odd = !odd;
    }
  }
  // Fixed for the burst: while false, Allows passes every pair and Note counts none.
  limits_ = blocks.AnyRefused() || std::find(odd_.begin(), odd_.end(), true) != odd_.end();
}

bool BurstAllowance::Allows(const BoardCell& cell) const {
  if (!limits_) return true;
  const bool odd =
      cell.type > kBlank && cell.type <= kCellCount && odd_[static_cast<std::size_t>(cell.type)];
  const int allowed = blocks_.PairsBeforeAnswer(cell.image, odd);
  if (allowed == kAnyPairs) return true;
  const auto found = pressed_.find(cell.image);
  return (found == pressed_.end() ? 0 : found->second) < allowed;
}

void BurstAllowance::Note(const BoardCell& cell) {
  if (limits_) ++pressed_[cell.image];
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
