// A game window for the handlers to play against: the practice game's own
// rules (practice::GameBoard, written apart from the assistant's solver),
// its board drawn as a window picture (tools::BoardSnapshot), and the left
// clicks posted to it played once it gets to them, which is when its
// picture is next taken. It can be slow (a few presses played per picture),
// change its board after a given press (a new round or a reshuffle in the
// middle of a burst), ignore clicks, or draw the selected tile framed on
// its own pixels.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "game_board.h"
#include "gamewin/mouse_click.h"
#include "support/fakes.h"
#include "tools/board_picture.h"

namespace marlovex::testing {

// The cell whose click point a posted click's lParam names, if any.
inline std::optional<CellPos> CellClickedAt(std::int64_t lparam) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const PixelPoint point = ClickPoint(PosOf(k));
    if (lparam == PackPointParam(point.x, point.y)) return PosOf(k);
  }
  return std::nullopt;
}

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

  // Plays the presses among `messages` not played yet (at most
  // presses_per_picture of them), then draws the board.
  std::string Picture(const std::vector<PostedMessage>& messages) {
    std::size_t budget = presses_per_picture;
    for (; played_ < messages.size() && budget > 0; ++played_) {
      if (messages[played_].message != kMsgLButtonDown) continue;
      --budget;
      if (!responds) continue;
      Press(messages[played_].lparam);
      ++posted_presses_;
      if (after_press) after_press(posted_presses_);
    }
    if (!frame_selection || !HasSelection()) return tools::BoardSnapshot(Tiles());
    // The selected tile drawn unlike its partners: one pixel of it changed.
    Image picture = tools::DrawBoard(Tiles());
    const practice::Cell selected = *game_.selection();
    const PixelRect rect = CaptureRect({selected.col, selected.row});
    picture.SetPixel(rect.x, rect.y, picture.pixel(rect.x, rect.y) ^ 0xFFFFFF);
    return std::move(picture).Serialize();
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
  // A slow game plays only so many of the presses waiting per picture.
  std::size_t presses_per_picture = std::numeric_limits<std::size_t>::max();
  // Called after each posted press played, with how many have been.
  std::function<void(std::size_t)> after_press;
  bool frame_selection = false;  // the selected tile drawn on its own pixels

 private:
  void Press(std::int64_t lparam) {
    if (const std::optional<CellPos> cell = CellClickedAt(lparam)) return Press(*cell);
    presses.push_back({{}, kBlank});  // off every cell
  }

  practice::GameBoard game_;
  std::size_t played_ = 0;
  std::size_t posted_presses_ = 0;
};

}  // namespace marlovex::testing
