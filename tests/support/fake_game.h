// A game window for the handlers to play against: the practice game's own
// rules (practice::GameBoard, written apart from the assistant's solver),
// its board drawn as a window picture (tools::BoardSnapshot), and the left
// clicks posted to it played once it gets to them, which is when its
// picture is next taken.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "game_board.h"
#include "support/fakes.h"
#include "tools/board_picture.h"

namespace marlovex::testing {

class FakeGame {
 public:
  FakeGame() = default;
  explicit FakeGame(const Board& dealt) { Deal(dealt); }

  // Deals `dealt` (its tile types): a new round, or the tiles moved about.
  void Deal(const Board& dealt) {
    practice::Kinds kinds{};
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      kinds[static_cast<std::size_t>(k - 1)] = dealt.at(k).type;
    }
    game_.Deal(kinds);
  }

  // The tiles the game holds, as a board of types.
  Board Tiles() const {
    Board board;
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      board.at(k).type = game_.kinds()[static_cast<std::size_t>(k - 1)];
    }
    return board;
  }

  bool HasSelection() const { return game_.selection().has_value(); }

  // Plays the presses among `messages` not played yet, then draws the board.
  std::string Picture(const std::vector<PostedMessage>& messages) {
    for (; played_ < messages.size(); ++played_) {
      if (messages[played_].message == kMsgLButtonDown && responds) {
        Press(messages[played_].lparam);
      }
    }
    return tools::BoardSnapshot(Tiles());
  }

  // The player's own click on cell p.
  void Press(CellPos p) {
    const practice::Cell cell{p.col, p.row};
    presses.push_back({p, game_.At(cell)});
    game_.Press(cell);
  }

  struct Pressed {
    CellPos cell;
    TileType type;  // what the cell held when pressed; kBlank for an empty one
  };

  std::vector<Pressed> presses;  // every press played, the player's too
  bool responds = true;          // false: clicks are ignored

 private:
  void Press(std::int64_t lparam) {
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      const PixelPoint point = ClickPoint(PosOf(k));
      if (lparam == point.x + point.y * 65536) return Press(PosOf(k));
    }
    presses.push_back({{}, kBlank});  // off every cell
  }

  practice::GameBoard game_;
  std::size_t played_ = 0;
};

}  // namespace marlovex::testing
