// The practice game's window: a borderless 640 x 600 popup whose client area
// starts at its outer corner, titled with "连连看角色" like the real game.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "board_change.h"
#include "board_view.h"
#include "game_board.h"
#include "interruptions.h"
#include "layout.h"
#include "log_files_win32.h"
#include "options.h"
#include "removal_effects.h"

namespace marlovex::practice {

struct GameSetup {
  std::uint64_t seed = 1;
  LayoutKind layout = LayoutKind::kFull;
  Kinds kinds{};
  int x = 0;  // the window's top-left corner on the screen
  int y = 0;
  SelectionStyle selection = SelectionStyle::kOutside;
  std::vector<PressTrigger> at_press;  // every seed filled in
  int press_delay_ms = 0;
  EffectSettings effects;  // all off: each removal drawn at once
  InterruptionSettings interruptions;
  ArtChoice art;         // blocks, kind k showing picture k
  ExtraSettings extras;  // no stones, panel, popup or chaos
};

// Shows the window and runs the message loop until the window is closed.
// Returns the process exit code.
int RunPracticeWindow(HINSTANCE instance, const GameSetup& setup, GameLogFiles logs);

}  // namespace marlovex::practice
