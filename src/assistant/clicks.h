// Clicking a pair in the game: the only way the assistant acts on it.
#pragma once

#include <optional>
#include <vector>

#include "board/board.h"
#include "gamewin/message_poster.h"
#include "gamewin/window_handle.h"
#include "solver/eliminate.h"

namespace marlovex {

// Left clicks at the click points of the pair's cells, the earlier first.
// Stops at the first click the system refuses.
PostResult ClickPair(MessagePoster& poster, WindowHandle game, RemovedPair pair);

// Left clicks at the click points of `cells`, in order, up to the first the
// system refuses.
PostResult ClickCells(MessagePoster& poster, WindowHandle game, const std::vector<CellPos>& cells);

// The cells to press to remove `pair` from a game that holds `selected`
// selected, `before` being the board before the pair goes. A game takes a
// press on a tile that links with its selection's kind as the second half
// of a pair, so the pair's tiles are pressed in an order that never pairs
// one with the selection by chance:
// - the selection is one of the pair: only the other is pressed;
// - neither of the pair links with the selection, or the selection is of
//   another kind: the pair, the earlier first, as ever;
// - the earlier links with it and the later not: the later first;
// - both link with it: the pair as ever (the look after sees what became of
//   it); a tile of another kind is never pressed to move the selection.
std::vector<CellPos> PressesForPair(const Board& before, std::optional<CellPos> selected,
                                    RemovedPair pair);

}  // namespace marlovex
