// The practice game's command line:
//   practice-game --seed N --layout full|sparse|stuck|tricky --log PATH [--x X --y Y]
//                 [--at-press N new-round[:SEED[:LAYOUT]]|reshuffle[:SEED]|freeze|hide-faces]...
//                 [--press-delay-ms MS] [--link-line-ms MS] [--fade-ms MS] [--fade faded|flash]
//                 [--selection STYLE] [--hint-after-ms MS] [--freeze-ms MS] [--hide-ms MS]
//                 [--dpi-unaware] [--art blocks|emoji|tango|oxygen] [--picture-set N|off]
//                 [--stones N] [--cleared-panel MS|round] [--popup-at-press N]...
//                 [--popup-ms MS] [--popup-corner CORNER] [--chaos SEED]
//   practice-game --seed N --layout KIND --print-layout
//   practice-game --help | --version
// Every option may be left out: seed 1, layout full, no log, window at
// (400, 160), no change of its own, no delay, each removal drawn at once,
// the selection framed outside the tile, no hint of its own, no stones, no
// panel, no popup, no chaos. Arguments
// arrive as UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board_change.h"
#include "board_view.h"
#include "interruptions.h"
#include "layout.h"
#include "overlays.h"
#include "removal_effects.h"
#include "tile_sets.h"

namespace marlovex::practice {

enum class Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
std::string_view NameOf(Corner corner);

// What the game does besides its tiles that real games do too; each off
// unless asked for.
struct ExtraSettings {
  int stones = 0;  // on every board dealt (stones.h)
  // The panel shown when the last tile that can go goes: 0 none, else its
  // time in ms or kUntilRound.
  int cleared_panel_ms = 0;
  // Another program's window over a corner of the board, right after each
  // of these presses, for popup_ms.
  std::vector<std::int64_t> popup_at_press;
  int popup_ms = 3000;
  Corner popup_corner = Corner::kBottomRight;
  std::optional<std::uint64_t> chaos;  // the seed of chaos.h's drawing

  bool AnyOn() const {
    return stones > 0 || cleared_panel_ms != 0 || !popup_at_press.empty() || chaos.has_value();
  }
};

struct Options {
  std::uint64_t seed = 1;
  LayoutKind layout = LayoutKind::kFull;
  std::string log_path;  // empty: no log
  int x = 400;           // the window's top-left corner on the screen
  int y = 160;
  SelectionStyle selection = SelectionStyle::kOutside;  // --selection, or its older name --frame
  // --at-press: each with its seed filled in, at most one per press number.
  std::vector<PressTrigger> at_press;
  // Each press is handled this long after it arrives, so that a burst of
  // posted clicks is still queued while the first of them are handled.
  int press_delay_ms = 0;
  // --link-line-ms, --fade-ms, --fade: what is drawn for a while after a removal.
  EffectSettings effects;
  // --hint-after-ms, --freeze-ms, --hide-ms.
  InterruptionSettings interruptions;
  ArtChoice art;              // --art, --picture-set
  ExtraSettings extras;       // --stones, --cleared-panel, --popup-*, --chaos
  bool print_layout = false;  // print the board and exit, no window
  bool help = false;
  bool version = false;  // print the version and exit
  // --dpi-unaware: the process does not declare itself DPI-aware, so a
  // scaled display shows the window stretched, as it shows most games.
  bool dpi_unaware = false;
};

// The options, or one line saying what was wrong.

using ParsedOptions = std::variant<Options, std::string>;

// args: the arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

std::string_view Usage();

// The smallest picture set: every layout's kinds, for a new round may deal
// any layout.
int FewestInPictureSet();

}  // namespace marlovex::practice
