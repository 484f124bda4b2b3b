// Everything the assistant keeps for the life of the process, in one object
// owned by the program's entry and passed by reference to every handler.
#pragma once

#include <optional>

#include "assistant/blocks.h"
#include "assistant/game_binding.h"
#include "assistant/hotkeys.h"
#include "assistant/kept_pictures.h"
#include "assistant/key_binding.h"
#include "assistant/key_policy.h"
#include "assistant/model.h"
#include "assistant/run.h"
#include "assistant/run_log.h"
#include "assistant/speed.h"
#include "assistant/status.h"

namespace marlovex {

struct AssistantState {
  // The game's board as the run holds it, and what reading and playing it
  // takes: changed only by the model's own moves.
  Model model;
  GameBinding binding;  // the window the model was read from, the one clicked
  Run run;              // what the last key started
  // The kinds the game refuses to remove this round: stones, obstacles.
  Blocks blocks;
  StatusEvent status;  // what the status line says
  HotkeyIds hotkeys;   // what each held key's WM_HOTKEY carries
  KeyBindings keys;    // the key the player chose for each action
  KeyMode key_mode = KeyMode::kWhilePlaying;
  bool keys_paused = false;            // "暂停热键" from the notification icon's menu
  SpeedSetting speed = kSpeedInitial;  // the slider's position
  bool planning = true;                // the full-clear planning checkbox
  // Handlers on the stack now, and the most there ever were: one, since no
  // handler waits or pumps messages.
  int handler_depth = 0;
  int deepest_handlers = 0;
  // The run log, in memory until the window's timer writes it out.
  RunLog log;
  StatusEvent logged_status;  // the status the log said last
  KeptPictures kept;          // the pictures that decided, until written
};

}  // namespace marlovex
