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
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "game_board.h"
#include "gamewin/mouse_click.h"
#include "solver/link_path.h"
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
    const std::int64_t time = now ? now() : 0;
    std::erase_if(drawing_, [&](const Removal& r) { return time >= r.at_ms + effect_ms; });
    if ((!frame_selection || !HasSelection()) && drawing_.empty() && !decorate) {
      return tools::BoardSnapshot(Tiles());
    }
    Image picture = tools::DrawBoard(Tiles());
    // Removals still being drawn: the two tiles fading out, the path
    // between them.
    for (const Removal& r : drawing_) {
      // Flashing: the whole tile and the empty cell in turn.
      const bool shown = flash_phase_ms == 0 || (time - r.at_ms) / flash_phase_ms % 2 == 0;
      if (fade && shown) {
        for (const auto& [cell, kind] : {std::pair{r.first, r.kind}, std::pair{r.second, r.kind}}) {
          tools::DrawTile(picture, CaptureRect(cell), kind);
          if (flash_phase_ms == 0) tools::FadeCell(picture, cell);
        }
      }
      if (line) tools::DrawLinkLine(picture, r.path);
    }
    // The selected tile framed on its own outer pixels, as games that tell
    // the selection by a frame on the tile do.
    if (frame_selection && HasSelection()) {
      const practice::Cell selected = *game_.selection();
      tools::FrameCell(picture, {selected.col, selected.row});
    }
    if (decorate) decorate(picture, *this);
    return std::move(picture).Serialize();
  }

  // The player's own click on cell p.
  void Press(CellPos p) {
    const practice::Cell cell{p.col, p.row};
    presses.push_back({p, game_.At(cell)});
    // A press that removes a pair starts drawing its removal.
    const std::optional<practice::Cell> selected = game_.selection();
    const TileType kind = game_.At(cell);
    if (effect_ms > 0 && selected && kind != kBlank && game_.At(*selected) == kind &&
        !(selected->col == p.col && selected->row == p.row)) {
      const CellPos from{selected->col, selected->row};
      std::vector<CellPos> path = LinkPath(Tiles(), from, p);
      if (!path.empty()) drawing_.push_back({from, p, kind, std::move(path), now ? now() : 0});
    }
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
  // Whatever else the game draws over its board as the picture is taken: a
  // selection shown another way, a hint, card backs.
  std::function<void(Image&, const FakeGame&)> decorate;
  // The tile held selected, if any.
  std::optional<CellPos> Selection() const {
    const std::optional<practice::Cell> s = game_.selection();
    if (!s) return std::nullopt;
    return CellPos{s->col, s->row};
  }
  // How a removal is drawn, for effect_ms after the press that made it (0:
  // at once): its path as a line, its tiles fading out. Time is `now`.
  std::int64_t effect_ms = 0;
  bool line = true;
  bool fade = true;
  // Above 0: the removed tiles flash instead of fading, each phase this long.
  std::int64_t flash_phase_ms = 0;
  std::function<std::int64_t()> now;

 private:
  struct Removal {
    CellPos first;
    CellPos second;
    TileType kind;
    std::vector<CellPos> path;
    std::int64_t at_ms;
  };

  void Press(std::int64_t lparam) {
    if (const std::optional<CellPos> cell = CellClickedAt(lparam)) return Press(*cell);
    presses.push_back({{}, kBlank});  // off every cell
  }

  practice::GameBoard game_;
  std::size_t played_ = 0;
  std::size_t posted_presses_ = 0;
  std::vector<Removal> drawing_;
};

}  // namespace marlovex::testing
