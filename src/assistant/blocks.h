// Kinds the game refuses to remove: stones, obstacles, tiles that never go.
// A pair that linked on the game's board when it was pressed, still shown
// whole once the game has had its time, was refused. A refusal is
// evidenced when the game was seen answering about it: it took a pair
// pressed after, or it took a pair since the kind's last refusal. A kind
// refused twice, once at least with that evidence, is a block for the rest
// of the round: never pressed again, each of its tiles a kind of its own,
// so that every path is planned around it. A kind the game takes is no
// block; a new round forgets them all.
//
// A block costs at most kRefusalsForBlock pairs pressed on it once the
// game has had a chance to answer: a kind refused is pressed again only
// after the game was seen answering since (so that the next refusal is
// evidenced and makes it a block), one pair at a time; a kind dealt odd
// (it can never all go) gets one pair at a time until it is seen taken.
// A kind the game has never refused, dealt even, is pressed as ever: the
// first burst of a round may press every pair of an even block it holds.
// A kind dealt odd is planned around from the start (PlanFor in model.h),
// its pairs pressed where they link among the others, so that the rest of
// the board clears whether it goes or not.
// F1's own pair, left untaken, is pressed as it was for kSamePairRetryMs
// first (run.h): it is the pair F3 showed, and a pause of the game ends.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <set>

#include "board/board.h"
#include "board/geometry.h"

namespace marlovex {

// How many refusals make a kind a block.
inline constexpr int kRefusalsForBlock = 2;

// No limit on the pairs of a kind a burst presses.
inline constexpr int kAnyPairs = std::numeric_limits<int>::max();

class Blocks {
 public:
  // A pair showing `picture` was refused; `with_evidence` when the game
  // took a pair pressed after it.
  void NoteRefused(const CellImage& picture, bool with_evidence);
  // A pair showing `picture` was seen taken: the game removes that kind.
  void NoteTaken(const CellImage& picture) {
    refused_.erase(picture);
    taken_.insert(picture);
  }
  // The game was seen taking a pair: it answers.
  void NoteAnswered();
  // The game was seen taking a pair pressed after the last refusal of the
  // kind `picture` shows.
  void NoteAnswered(const CellImage& picture);
  bool IsBlock(const CellImage& picture) const;
  // Refused at least once while the game was seen answering.
  bool Evidenced(const CellImage& picture) const;
  bool Any() const;
  // Whether some kind was refused and not seen taken since.
  bool AnyRefused() const { return !refused_.empty(); }
  // How many pairs showing `picture` may be pressed before the game's
  // answer to them is seen: none for a block, or for a kind refused with no
  // answer from the game since (a pause, or a refusal: another kind goes
  // first); one for a kind refused once the game has answered since, and
  // for one dealt odd (`dealt_odd`) never seen taken; else kAnyPairs.
  int PairsBeforeAnswer(const CellImage& picture, bool dealt_odd) const;
  void Clear() {
    refused_.clear();
    taken_.clear();
  }

 private:
  struct Refusals {
    int times = 0;
    bool evidenced = false;
    bool answered_since = false;  // the game took a pair since the last refusal
  };
  std::map<CellImage, Refusals> refused_;
  std::set<CellImage> taken_;  // kinds seen taken this round
};

// The pairs a burst presses, held to what Blocks allows each kind before
// the game's answer is seen. With no refusal and no kind dealt odd, every
// pair is allowed: the burst is what it would be with no blocks at all.
class BurstAllowance {
 public:
  BurstAllowance(const Board& board, const Blocks& blocks);
  // Whether another pair of the kind `tile` shows may be pressed in this
  // burst.
  bool Allows(const BoardCell& tile) const;
  // A pair of the kind `tile` shows is pressed.
  void Note(const BoardCell& tile);
  // Whether some pair may not be.
  bool Limits() const { return limits_; }

 private:
  const Blocks& blocks_;
  std::array<bool, kCellCount + 1> odd_{};  // kinds the board holds an odd number of
  std::map<CellImage, int> pressed_;
  bool limits_ = false;
};

// Gives each tile of `board` for which `apart` holds a kind of its own:
// the smallest kinds no other tile has, so that kinds stay within the
// cells' count, as a board's kinds are. None of them is ever paired, and
// each stays in the way of every path. Returns how many it set apart.
template <typename Apart>
int SetApart(Board& board, const Apart& apart) {
  std::array<bool, kCellCount + 1> taken{};
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& cell = board.at(k);
    if (cell.type > kBlank && cell.type <= kCellCount && !apart(cell)) {
      taken[static_cast<std::size_t>(cell.type)] = true;
    }
  }
  TileType next = kBlank;
  int set = 0;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    BoardCell& cell = board.at(k);
    if (cell.type == kBlank || !apart(cell)) continue;
    do {
      ++next;
    } while (taken[static_cast<std::size_t>(next)]);
    cell.type = next;
    ++set;
  }
  return set;
}

// Gives each tile of `board` that shows a block's picture a kind of its
// own, past every kind the board holds: never paired, and in the way of
// every path. Returns how many tiles it walled.
int WallBlocks(Board& board, const Blocks& blocks);

// Whether `board` holds tiles and every one of them shows a block's picture.
bool OnlyBlocksLeft(const Board& board, const Blocks& blocks);

}  // namespace marlovex
