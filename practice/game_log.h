// The text the game leaves for whoever watches it (a test, a demo script):
// lines of space-separated words, the first word naming the line.
//
// The log, appended to and never rewritten:
//   start 1718000000123 seed 7 layout full tiles 208
//   layout 3 17 0 5 ...            (11 lines, row 1 first, 19 kinds each, 0 blank)
//   effects frame outside link-line-ms 0 fade-ms 0 fade faded
//   interruptions hint-after-ms 0 freeze-ms 2000 hide-ms 2000
//   art emoji picture-set 48       (or: picture-set off)
//   pictures 17 3 40 ...           (with a picture set: each kind's picture,
//                                   after the start's and each round's layout)
//   press 17,1 kind 5 at 1718000000450      (or: press none at ..., off every tile)
//   press 17,2 kind 5 at 1718000000456
//   removed 17,1 17,2 at 1718000000456 tiles 206 mouse 12
//   round seed 9 layout sparse at 1718000000500 tiles 72     (and 11 layout lines)
//   shuffle seed 4 at 1718000000600 tiles 72                 (and 11 layout lines)
//   hint 3,2 9,2 at 1718000000700           (the game's own ring round a pair)
//   freeze ms 3000 at 1718000000800         ... freeze over at 1718000003800
//   ignored 17,1 kind 5 at 1718000000900 frozen   (a press during the freeze)
//   hide-faces ms 3000 at 1718000001000     ... hide-faces over at 1718000004000
//   extras stones 5 cleared-panel 1500 popup-ms 3000 popup-corner bottom-right chaos 7
//                                  (only with one of them on; off: 0, off, off)
//   stones 5 3,1 7,4 ...           (after each board's layout lines, with stones)
//   refused 7,4 stone at 1718000000460       (after the press line of a stone)
//   cleared at 1718000000470 stones 5        (the last tile that can go went)
//   overlay 1 panel 160,315 300x120 ms 1500 at 1718000000470   (or: ms round)
//   overlay 1 over at 1718000001970
//   popup 398,455 200x110 ms 3000 at 1718000000480   ... popup over at ...
//   chaos seed 7 starts at 1718000000490     (at the first press)
//   chaos freeze ms 300 at ...                (then the freeze's own lines)
//   chaos selection invert ms 800 at ...     ... selection over at ...
//   closed at 1718000009000 tiles 0 mouse 624     (when the window goes)
// The last 11 layout lines are always the board in force.
// The status, rewritten whole:
//   tiles 206 / pairs 1 / mouse 12 / moves 4 / downs 4 / ups 4 /
//   selected 3,4 (or: selected none) / rounds 0 / shuffles 0 / time 1718000000456
// Times are milliseconds since 1970-01-01 UTC; cells are col,row, 1-based.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board_view.h"
#include "game_board.h"
#include "hint_ring.h"
#include "interruptions.h"
#include "layout.h"
#include "overlays.h"
#include "removal_effects.h"
#include "tile_sets.h"

namespace marlovex::practice {

struct MouseCounts {
  std::int64_t moves = 0;  // WM_MOUSEMOVE
  std::int64_t downs = 0;  // WM_LBUTTONDOWN
  std::int64_t ups = 0;    // WM_LBUTTONUP

  std::int64_t Total() const { return moves + downs + ups; }
};

struct GameStatus {
  int tiles = 0;
  int pairs_removed = 0;
  MouseCounts mouse;
  std::optional<Cell> selected;
  int rounds = 0;    // new rounds dealt since the start
  int shuffles = 0;  // reshuffles since the start
  int stones = 0;    // written only when there are some
  std::int64_t time_ms = 0;
};

// The board as 11 lines of 19 kinds, row 1 first, each line after prefix.
std::string BoardLines(const Kinds& kinds, std::string_view prefix);

std::string StartLines(std::uint64_t seed, LayoutKind layout, const Kinds& kinds,
                       std::int64_t time_ms);

// What the game draws besides the tiles, once after the start lines: the
// selection's style (the word after "frame") and each removal's effects
// (0 ms: none).
std::string EffectsLine(SelectionStyle selection, const EffectSettings& effects);

// Once, after the effects line: when the game rings a pair by itself (0:
// never) and how long a freeze and hidden faces last.
std::string InterruptionsLine(const InterruptionSettings& settings);

std::string HintLine(const HintPair& pair, std::int64_t time_ms);

// A press the game does not act on, frozen: the cell and kind it hit, as
// PressLine says them.
std::string IgnoredPressLine(std::optional<Cell> cell, TileKind kind, std::int64_t time_ms);

// what: "freeze" or "hide-faces"; its start, with its time, and its end.
std::string SpellStartLine(std::string_view what, int ms, std::int64_t time_ms);
std::string SpellOverLine(std::string_view what, std::int64_t time_ms);

// The tile pictures' style and picture set, once after the effects line.
std::string ArtLine(const ArtChoice& art);

// The picture each kind shows, kind 1 first: logged with a picture set,
// after the layout lines of the start and of each round, which it goes with.
std::string PicturesLine(const std::vector<int>& pictures);

// Written before the press acts, so the kind is what the press hit: 0 for a
// blank cell. cell is empty for a point off every tile.
std::string PressLine(std::optional<Cell> cell, TileKind kind, std::int64_t time_ms);

std::string RoundLines(std::uint64_t seed, LayoutKind layout, const Kinds& kinds,
                       std::int64_t time_ms);

std::string ShuffleLines(std::uint64_t seed, const Kinds& kinds, std::int64_t time_ms);

std::string RemovalLine(Cell first, Cell second, std::int64_t time_ms, int tiles_left,
                        std::int64_t mouse_total);

std::string ClosedLine(std::int64_t time_ms, int tiles_left, std::int64_t mouse_total);

std::string StatusText(const GameStatus& status);

struct ExtraSettings;
std::string ExtrasLine(const ExtraSettings& extras);

// The stones' cells in reading order; empty with none.
std::string StonesLine(const Kinds& kinds);

std::string RefusedLine(Cell stone, std::int64_t time_ms);

std::string ClearedLine(std::int64_t time_ms, int stones_left);

// ms: the overlay's time, or kUntilRound ("ms round").
std::string OverlayLine(int id, const Overlay& overlay, int ms, std::int64_t time_ms);
std::string OverlayOverLine(int id, std::int64_t time_ms);

// rect in the game's client coordinates.
std::string PopupLine(const PixelRect& rect, int ms, std::int64_t time_ms);

std::string ChaosStartLine(std::uint64_t seed, std::int64_t time_ms);

}  // namespace marlovex::practice
