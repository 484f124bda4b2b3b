#include "assistant/model.h"

#include <algorithm>
#include <array>
#include <utility>

#include "assistant/blocks.h"
#include "solver/eliminate.h"
#include "solver/link.h"
#include "solver/planner.h"

namespace marlovex {
namespace {

// The tile a removal took off cell `p`, put back: its kind is that of a
// tile still held with the same picture, or a kind of its own.
void PutBackTile(Board& board, CellPos p, TileType own_kind) {
  BoardCell& cell = board.at(p);
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& other = board.at(k);
    if (other.type != kBlank && other.image == cell.image) {
      cell.type = other.type;
      return;
    }
  }
  cell.type = own_kind;
}

TileType LastKind(const Board& board) {
  TileType last = kBlank;
  for (CellIndex k = 1; k <= kCellCount; ++k) last = std::max(last, board.at(k).type);
  return last;
}

// The faces a read within the round could not place each become a kind of
// their own: two of them drawn alike (cells under one panel, one colour of
// a covered capture) are never a pair to press.
void KeepUnplacedApart(Board& board, const KnownPictures& known) {
  const auto unplaced = [&](const BoardCell& cell) {
    return !known.Contains(cell.image) && known.Resembling(cell.image) == nullptr;
  };
  int faces = 0;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    faces += board.at(k).type != kBlank && unplaced(board.at(k));
  }
  if (faces >= 2) SetApart(board, unplaced);
}

}  // namespace

std::vector<RemovedPair> PlanFor(bool planning, const Board& board, bool dealt) {
  if (!planning) return {};
  if (!dealt) return PlanFullClear(board).pairs;
  std::array<int, kCellCount + 1> count{};
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType type = board.at(k).type;
    if (type > kBlank && type <= kCellCount) ++count[static_cast<std::size_t>(type)];
  }
  const auto dealt_odd = [&](TileType type) {
    if (type <= kBlank || type > kCellCount) return false;
    const int n = count[static_cast<std::size_t>(type)];
    return n >= 3 && n % 2 != 0;
  };
  std::vector<CellIndex> odd_tiles;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    if (dealt_odd(board.at(k).type)) odd_tiles.push_back(k);
  }
  if (odd_tiles.empty()) return PlanFullClear(board).pairs;

  // A kind dealt odd can never all go, and may not go at all (a stone): the
  // rest is planned around it, so that no other pair needs it gone. Its
  // pairs are played as soon as they link, among the others: there they
  // cost the plan nothing, and the game's answer to them shows while other
  // kinds still go.
  Board around = board;
  SetApart(around, [&](const BoardCell& cell) { return dealt_odd(cell.type); });
  const std::vector<RemovedPair> rest = PlanFullClear(around).pairs;
  // Where the rest does not clear around it, walls would cost more pairs
  // than they save: the board is planned as it reads.
  if (2 * rest.size() + odd_tiles.size() != static_cast<std::size_t>(board.TileCount())) {
    return PlanFullClear(board).pairs;
  }
  std::vector<RemovedPair> pairs;
  Board now = board;
  const auto odd_pairs_that_link = [&] {
    for (bool found = true; found;) {
      found = false;
      for (std::size_t i = 0; i < odd_tiles.size() && !found; ++i) {
        const CellPos a = PosOf(odd_tiles[i]);
        if (now.type(a) == kBlank) continue;
        for (std::size_t j = i + 1; j < odd_tiles.size() && !found; ++j) {
          const CellPos b = PosOf(odd_tiles[j]);
          if (now.type(b) != now.type(a) || !CanLink(now, a, b)) continue;
          pairs.push_back({a, b});
          RemovePair(now, pairs.back());
          found = true;  // a pair gone may open a path for an earlier tile
        }
      }
    }
  };
  odd_pairs_that_link();
  for (const RemovedPair& pair : rest) {
    pairs.push_back(pair);
    RemovePair(now, pair);
    odd_pairs_that_link();
  }
  return pairs;
}

bool Model::EmptiedByRun(CellPos p) const {
  const BoardCell& held = board_.at(p);
  return held.type == kBlank && !held.image.empty() && held.image != blank_;
}

void Model::Adopt(ModelRead read, const Blocks& blocks, bool planning, std::int64_t now_ms) {
  Board& board = read.board;
  if (!read.new_round) KeepUnplacedApart(board, known_);
  WallBlocks(board, blocks);
  std::vector<RemovedPair> plan = PlanFor(planning, board, read.new_round);
  if (read.stretch == stretch_) {
    for (const RemovedPair& pair : removals_seen_.Lately(now_ms)) {
      for (const CellPos p : {pair.first, pair.second}) {
        BoardCell& cell = board.at(p);
        if (cell.type == kBlank && EmptiedByRun(p)) cell.image = board_.at(p).image;
      }
    }
  }
  board_ = std::move(board);
  recognition_ = std::move(read.recognition);
  blank_ = std::move(read.blank);
  stretch_ = read.stretch;
  plan_.Reset(std::move(plan));
  // A new board starts the round's pictures afresh. A read within the round
  // placed only pictures the round has shown; the faces it could not place
  // are never learnt as tiles, or a mark drawn for good would become a kind.
  if (read.new_round) known_ = KnownPictures::FromBoard(board_, blank_);
  selection_ = read.selection;
}

void Model::Remove(const RemovedPair& pair) {
  TakePlannedPair(board_, plan_, pair);
  selection_.reset();
}

void Model::PutBack(const std::vector<RemovedPair>& pairs, const Blocks& blocks, bool planning) {
  if (pairs.empty()) return;
  TileType own_kind = LastKind(board_);
  for (const RemovedPair& pair : pairs) {
    ++own_kind;
    PutBackTile(board_, pair.first, own_kind);
    PutBackTile(board_, pair.second, own_kind);
  }
  WallBlocks(board_, blocks);
  Replan(planning);
}

void Model::Replan(bool planning) { plan_.Reset(PlanFor(planning, board_, false)); }

void Model::ForgetPictures() {
  recognition_.blank_template.clear();
  known_.Clear();
}

}  // namespace marlovex
