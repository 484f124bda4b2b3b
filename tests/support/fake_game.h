// A game window for the handlers to play against: it shows its board as a
// window picture (tools::BoardSnapshot), and the left clicks posted to it
// play by the game's rules once it gets to them, which is when its picture
// is next taken. A press on a tile selects it; a press on a second tile of
// the same kind that links removes both; any other tile becomes the
// selection; a blank cell changes nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "solver/link.h"
#include "support/fakes.h"
#include "tools/board_picture.h"

namespace marlovex::testing {

class FakeGame {
 public:
  FakeGame() = default;
  explicit FakeGame(Board dealt) : board(std::move(dealt)) {}

  // Deals `dealt`: a new round, or the tiles moved about.
  void Deal(Board dealt) {
    board = std::move(dealt);
    selected.reset();
  }

  // Plays the presses among `messages` not played yet, then draws the board.
  std::string Picture(const std::vector<PostedMessage>& messages) {
    for (; played_ < messages.size(); ++played_) {
      if (messages[played_].message == kMsgLButtonDown && responds) {
        Press(messages[played_].lparam);
      }
    }
    return tools::BoardSnapshot(board);
  }

  // The player's own click on cell p.
  void Press(CellPos p) {
    presses.push_back({p, board.type(p)});
    if (board.IsBlank(p)) return;
    if (selected && *selected != p && board.type(*selected) == board.type(p)) {
      const CellPos first = IndexOf(*selected) < IndexOf(p) ? *selected : p;
      const CellPos second = first == p ? *selected : p;
      if (CanLink(board, first, second)) {
        board.SetType(first, kBlank);
        board.SetType(second, kBlank);
        selected.reset();
        return;
      }
    }
    selected = p;
  }

  struct Pressed {
    CellPos cell;
    TileType type;  // what the cell held when pressed; kBlank for an empty one
  };

  Board board;                   // tile types only
  std::vector<Pressed> presses;  // every press played, the player's too
  std::optional<CellPos> selected;
  bool responds = true;  // false: clicks are ignored

 private:
  void Press(std::int64_t lparam) {
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      const PixelPoint point = ClickPoint(PosOf(k));
      if (lparam == point.x + point.y * 65536) return Press(PosOf(k));
    }
    presses.push_back({{}, kBlank});  // off every cell
  }

  std::size_t played_ = 0;
};

}  // namespace marlovex::testing
