// Everything the assistant keeps for the life of the process, in one object
// owned by the program's entry and passed by reference to every handler.
#pragma once

#include <cstdint>

#include "assistant/game_binding.h"
#include "assistant/hotkeys.h"
#include "assistant/status.h"
#include "board/board.h"
#include "board/recognition.h"
#include "gamewin/window_handle.h"
#include "solver/planned_step.h"
#include "solver/run_control.h"

namespace marlovex {

struct AssistantState {
  Board board;                           // all blank until the first Home
  RecognitionState recognition;          // blank template, type counter, last snapshot
  WindowHandle game_window = kNoWindow;  // where clicks go; located again on every hotkey
  GameBinding binding;                   // the window the board was read from
  StatusEvent status;                    // what the status line says
  int run_pairs = 0;                     // pairs removed by the current auto-run
  HotkeyIds hotkeys;
  SpeedSetting speed = kSpeedInitial;  // the slider's position
  bool planning = true;                // the full-clear planning checkbox
  PlanCursor plan;                     // made at Home while planning is on
  // Counts the keys handled: a handler that waits with events flowing
  // compares it afterwards to learn whether a key took over meanwhile.
  std::uint32_t key_serial = 0;
  // Reads in a row that found the game as it was at the read before.
  int unanswered_reads = 0;
};

}  // namespace marlovex
