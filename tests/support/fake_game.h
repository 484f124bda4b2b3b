// A game window for the handlers to play against: the practice game's own
// rules (practice::GameBoard, written apart from the assistant's solver),
// its board drawn as a window picture (tools::BoardSnapshot), and the left
// clicks posted to it played once it gets to them, which is when its
// picture is next taken. It can be slow (a few presses played per picture),
// change its board after a given press (a new round or a reshuffle in the
// middle of a burst), ignore clicks, or draw the selected tile framed on
// its own pixels. Like real games it may also hold stones that never go,
// draw a panel over the board when a round is cleared, and draw, from a
// seed, shapes, texts and black rectangles over its cells at random times
// (the practice game's own chaos.h); each is off unless asked for.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "chaos.h"
#include "game_board.h"
#include "gamewin/mouse_click.h"
#include "overlays.h"
#include "solver/link_path.h"
#include "stones.h"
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
    Deal(kinds);
  }

  // Deals the practice game's board of `layout` for `seed` with `stones`
  // stones, one its own clearing clears around them.
  void DealWithStones(std::uint64_t seed, practice::LayoutKind layout, int stones) {
    Deal(practice::MakeLayoutWithStones(seed, layout, stones));
  }

  // Puts a stone on cell p, in place of whatever was there.
  void SetStone(CellPos p) { game_.Set({p.col, p.row}, practice::kStone); }

  // The tiles that can still go, stones not counted: 0 once the round is cleared.
  int TilesLeft() const { return game_.TilesLeft(); }
  int StonesLeft() const { return game_.StonesLeft(); }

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
    const std::vector<practice::Overlay> over = DrawnOver(time);
    if ((!frame_selection || !HasSelection()) && drawing_.empty() && !decorate &&
        game_.StonesLeft() == 0 && over.empty()) {
      return tools::BoardSnapshot(Tiles());
    }
    Image picture = tools::DrawBoard(Tiles());
    DrawStones(picture);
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
    for (const practice::Overlay& o : over) DrawOver(picture, o);
    if (decorate) decorate(picture, *this);
    return std::move(picture).Serialize();
  }

  // What is drawn over the board at `time`, in order: the panel of a
  // cleared round, then the seeded drawings that live then.
  std::vector<practice::Overlay> DrawnOver(std::int64_t time) {
    std::vector<practice::Overlay> over;
    if (cleared_at_ms_ &&
        (cleared_panel_ms == practice::kUntilRound || time < *cleared_at_ms_ + cleared_panel_ms)) {
      over.push_back(practice::ClearedPanel());
    }
    if (!chaos_seed) return over;
    if (!chaos_) chaos_.emplace(*chaos_seed);
    while (chaos_events_.empty() || chaos_events_.back().start_ms <= time) {
      const practice::ChaosEvent e = chaos_->Next();
      const std::int64_t start =
          (chaos_events_.empty() ? chaos_start_ms : chaos_events_.back().start_ms) + e.after_ms;
      chaos_events_.push_back({start, e});
    }
    for (const Drawn& d : chaos_events_) {
      // Only the drawings: the interruptions are the tests' own to set up.
      if (d.event.kind != practice::ChaosKind::kDraw || time < d.start_ms) continue;
      const bool until_round = d.event.ms == practice::kUntilRound;
      const bool dealt_since = std::any_of(deals_ms_.begin(), deals_ms_.end(), [&](std::int64_t t) {
        return t > d.start_ms && t <= time;
      });
      if (until_round ? !dealt_since : time < d.start_ms + d.event.ms) {
        over.push_back(d.event.overlay);
      }
    }
    return over;
  }

  // The player's own click on cell p.
  void Press(CellPos p) {
    const practice::Cell cell{p.col, p.row};
    presses.push_back({p, game_.At(cell)});
    // A press that removes a pair starts drawing its removal.
    const std::optional<practice::Cell> selected = game_.selection();
    const TileType kind = game_.At(cell);
    if (effect_ms > 0 && selected && kind != kBlank && kind != practice::kStone &&
        game_.At(*selected) == kind && !(selected->col == p.col && selected->row == p.row)) {
      const CellPos from{selected->col, selected->row};
      std::vector<CellPos> path = LinkPath(Tiles(), from, p);
      if (!path.empty()) drawing_.push_back({from, p, kind, std::move(path), now ? now() : 0});
    }
    const practice::PressResult result = game_.Press(cell);
    if (result.outcome == practice::PressOutcome::kRefused) ++refused_presses;
    if (result.outcome == practice::PressOutcome::kRemoved && game_.TilesLeft() == 0 &&
        cleared_panel_ms != 0) {
      cleared_at_ms_ = now ? now() : 0;
    }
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
  // Presses on a stone, which the game refused.
  std::size_t refused_presses = 0;
  // Above 0: the panel of a cleared round is drawn over the middle of the
  // board this long after the press that took the last pair;
  // practice::kUntilRound: until the next Deal. 0: none.
  std::int64_t cleared_panel_ms = 0;
  // Drawings over the board (practice::Chaos's, from this seed) at `now`,
  // their times counted from chaos_start_ms; some last until the next Deal.
  std::optional<std::uint64_t> chaos_seed;
  std::int64_t chaos_start_ms = 0;

 private:
  struct Drawn {
    std::int64_t start_ms;
    practice::ChaosEvent event;
  };

  void Deal(const practice::Kinds& kinds) {
    game_.Deal(kinds);
    cleared_at_ms_.reset();
    deals_ms_.push_back(now ? now() : 0);
  }

  void DrawStones(Image& picture) const {
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      const CellPos p = PosOf(k);
      if (game_.At({p.col, p.row}) != practice::kStone) continue;
      const PixelRect r = CaptureRect(p);
      for (std::int32_t y = 0; y < r.height; ++y) {
        for (std::int32_t x = 0; x < r.width; ++x) {
          const practice::Rgb c = practice::PixelAt(practice::StonePicture(), x, y);
          picture.SetPixel(r.x + x, r.y + y, Rgb(c.r, c.g, c.b));
        }
      }
    }
  }

  // A text's letters stand as strokes two pixels high across its middle,
  // as no font is at hand here.
  static void DrawOver(Image& picture, const practice::Overlay& o) {
    practice::DrawOverlayPixels(
        o, picture.width(), picture.height(),
        [&](int x, int y, practice::Rgb c) { picture.SetPixel(x, y, Rgb(c.r, c.g, c.b)); });
    if (o.shape != practice::OverlayShape::kText) return;
    for (std::int32_t y = o.rect.y + o.rect.height / 3; y < o.rect.y + 2 * o.rect.height / 3;
         y += 5) {
      tools::FillRect(picture, {o.rect.x + o.rect.width / 8, y, 3 * o.rect.width / 4, 2},
                      Rgb(o.colour.r, o.colour.g, o.colour.b));
    }
  }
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
  std::optional<std::int64_t> cleared_at_ms_;  // the press that cleared the round, with a panel
  std::vector<std::int64_t> deals_ms_;         // when each board was dealt
  std::optional<practice::Chaos> chaos_;
  std::vector<Drawn> chaos_events_;
};

}  // namespace marlovex::testing
