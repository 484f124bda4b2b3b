// The run's evidence, gathered by pure code: what the bound window is, what
// a look at the game saw against the model, what a read of the picture
// found. Nothing here changes the state, calls the platform, logs or sets
// the status: the facts go to the rule table (decide.h), and the run
// carries out what it decides.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "assistant/decide.h"
#include "assistant/game_binding.h"
#include "assistant/model.h"
#include "board/cell_reader.h"
#include "board/live_check.h"
#include "board/placed_read.h"
#include "board/plausibility.h"
#include "gamewin/capture.h"
#include "gamewin/window_locator.h"
#include "image/image.h"
#include "solver/eliminate.h"

namespace marlovex {

// What the window Home bound is among `candidates` (the windows carrying
// the game's title, topmost first), and the window itself when it is there
// to be read.
struct WindowSeen {
  WindowFact fact = WindowFact::kNoGame;
  std::optional<WindowEntry> bound;
};
WindowSeen ObserveWindow(const GameBinding& binding, const std::vector<WindowEntry>& candidates);

// What the look saw, as the decision counts it: a cell the model holds a
// tile in that shows a picture of no tile of the round is a face marked
// (a selection drawn otherwise, a hint, a card back); elsewhere such a
// picture is drawing. The one tile framed is the game's selection; a frame
// on several tiles is a mark of the game's own (a hint), and no selection.
// Drawing over a cell the run saw empty (none of the run's removals is
// being drawn there: not a cell of the burst in flight, nor of a pair seen
// gone lately) covers it: a panel, text, a shine, another program's window.
// Such a cell is unseen, not changed.
LookSeen CountLook(const Board& model, const LiveComparison& seen, bool picture,
                   const std::vector<CellPos>& removing);

// The cells of the run's removals the game may still be drawing at `now_ms`:
// those of the burst in flight and of the pairs seen gone lately.
std::vector<CellPos> RemovalsBeingDrawn(const Model& model,
                                        const std::vector<RemovedPair>& in_flight,
                                        std::int64_t now_ms);

// The bound game read again from a picture, two ways, kept apart from the
// model until the run decides: with this round's pictures placed (a framed
// tile in its kind, anything else counted as unknown), and, when some cell
// shows a picture the round has not, as Home reads a new board.
struct GameRead {
  Board placed;
  RecognitionState placed_recognition;
  PlacedRead placed_read;
  Board fresh;
  RecognitionState fresh_recognition;
  ReadResult fresh_read;
  std::optional<CellPos> fresh_framed;
  ReadSeen seen;
  // How the system stretched the picture read.
  PictureStretch stretch;
  // The pairs of the burst neither cell of which shows a tile of the round:
  // each is empty, or drawn over (the removal drawn, or something over the
  // board). A pair's tiles go together, so the game took it.
  std::vector<RemovedPair> showing_no_tile;
  bool ShowsNoTile(const RemovedPair& pair) const;
  // The picture read, kept should the run give up on it.
  Capture capture;
};

// Reads `capture` (just taken of the bound window) against `model`, with
// this round's pictures and blank picture, the run's burst `in_flight`
// posted and not yet seen handled whole, at `now_ms`.
GameRead ObserveRead(const Model& model, const std::vector<RemovedPair>& in_flight,
                     std::int64_t now_ms, Capture capture);

// The tiles of the model, of kinds it holds in pairs, that `read` (read by
// `reader`) shows as other tiles of the round: a reshuffle, a new board. A
// face of a kind the model holds an odd number of is not counted: it may be
// a tile the game shows selected in a way not told at the read, and shown
// plainly now.
std::vector<CellPos> MovedTiles(const Model& model, const CellReader& reader, const Board& read);

// Facts on the burst's pairs in a read, shared by the look and the model.
bool PairGone(const Board& read, const RemovedPair& pair);
// A pair the model removed still shows both its tiles: the game has not
// taken it yet, or draws its removal by showing them.
bool ShownWhole(const Board& model, const Board& read, const RemovedPair& pair);
int PairsGoneIn(const std::vector<RemovedPair>& in_flight, const Board& read);

}  // namespace marlovex
