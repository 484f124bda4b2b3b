// The model: the game's board as the run holds it between reads, with what
// it takes to read the game again (the blank picture, the stretch, the
// round's tile pictures) and to play it (the plan, the selection the game
// holds, the removals it was seen making lately). Nothing outside changes
// it but through the few moves below, each named by what happened in the
// game or in the run: a read taken as the game's board, a pair pressed, the
// pairs the game left whole put back, pairs seen gone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "assistant/blocks.h"
#include "assistant/removals_seen.h"
#include "board/board.h"
#include "board/geometry.h"
#include "board/known_pictures.h"
#include "board/recognition.h"
#include "image/resample.h"
#include "solver/eliminate.h"
#include "solver/planned_step.h"

namespace marlovex {

// A read the run takes as the game's board.
struct ModelRead {
  Board board;
  RecognitionState recognition;      // what outlives the read: the blank template
  CellImage blank;                   // the picture the read took for an empty cell
  PictureStretch stretch;            // how the system stretched the picture read
  std::optional<CellPos> selection;  // the tile the read found framed
  // A board dealt anew (Home's read, a new round): the round's pictures are
  // learnt from it. Otherwise a read within the round, which places only
  // pictures the round has shown.
  bool new_round = false;
};

class Model {
 public:
  const Board& board() const { return board_; }
  const CellImage& blank() const { return blank_; }
  // A picture of the game at another scale is read afresh (capture_choice.h).
  const PictureStretch& stretch() const { return stretch_; }
  const RecognitionState& recognition() const { return recognition_; }
  const KnownPictures& known() const { return known_; }
  // The tile the game was last seen holding selected (its frame on it): the
  // next click must not pair with it by chance.
  const std::optional<CellPos>& selection() const { return selection_; }
  const PlanCursor& plan() const { return plan_; }
  const RemovalsSeen& removals_seen() const { return removals_seen_; }

  // Takes `read` as the game's board, planned afresh while `planning` is on.
  // Every tile of a block's picture is a kind of its own, in the way of
  // every path. Within the round, the faces the read could not place are
  // each a kind of their own too (two of them drawn alike, under one panel,
  // are never a pair), and a cell the read shows empty that a removal seen
  // lately emptied keeps that tile's picture, as the model keeps those of
  // its own removals: a look then tells its flash from a tile come back.
  void Adopt(ModelRead read, const Blocks& blocks, bool planning, std::int64_t now_ms);

  // A look told which tile the game holds selected: none is an answer too.
  void AdoptSelection(std::optional<CellPos> cell) { selection_ = cell; }

  // The run pressed `pair`, a pair that links on the model: its cells are
  // empty now, keeping the pictures of the tiles taken off, the plan moves
  // on past it, and the presses leave the game holding nothing selected.
  void Remove(const RemovedPair& pair);

  // The game left `pairs` whole for good: their tiles go back, each in the
  // kind of a tile held with the same picture or a kind of its own, and the
  // board is planned again.
  void PutBack(const std::vector<RemovedPair>& pairs, const Blocks& blocks, bool planning);

  // The game was seen to remove `pairs` at `now_ms`: for a while it may still
  // be drawing them.
  void SeenGone(const std::vector<RemovedPair>& pairs, std::int64_t now_ms) {
    removals_seen_.Note(pairs, now_ms);
  }

  // The plan made again for the board as it stands, or none.
  void Replan(bool planning);

  // The game is shown at another scale: the blank picture and the round's
  // pictures were another size's, and are learnt again.
  void ForgetPictures();

  // Back to the model before any read.
  void Forget() { *this = Model{}; }

  // Whether cell `p` is one the run's removals emptied: it keeps the picture
  // of the tile taken off.
  bool EmptiedByRun(CellPos p) const;

 private:
  Board board_;  // all blank until the first read
  CellImage blank_;
  PictureStretch stretch_;
  RecognitionState recognition_;
  KnownPictures known_;
  std::optional<CellPos> selection_;
  PlanCursor plan_;
  RemovalsSeen removals_seen_;
};

// The plan for a board read afresh: nothing while planning is off, so the
// step takes the fixed order. A board as the game `dealt` it (Home, a new
// round) with a kind of an odd count, three tiles or more, is planned
// around that kind where the rest clears so: it can never all go, and may
// be stones that never go at all. Within the round an odd count is more
// often a picture caught mid-change, and the board is planned as it reads.
std::vector<RemovedPair> PlanFor(bool planning, const Board& board, bool dealt);

}  // namespace marlovex
