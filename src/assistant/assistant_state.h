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
#include "assistant/removals_seen.h"
#include "assistant/run.h"
#include "assistant/run_log.h"
#include "assistant/speed.h"
#include "assistant/status.h"
#include "board/board.h"
#include "board/known_pictures.h"
#include "board/recognition.h"
#include "image/resample.h"
#include "solver/planned_step.h"

namespace marlovex {

struct AssistantState {
  Board board;            // the model: all blank until the first Home
  CellImage model_blank;  // the picture the model's read took for an empty cell
  // The stretch of the picture the model was read from: a picture of the
  // game at another scale is read afresh (capture_choice.h).
  PictureStretch model_stretch;
  RecognitionState recognition;  // what outlives a read: the blank template
  KnownPictures known;           // the tile pictures the reads of this round have seen
  // The tile the game was last seen holding selected (its frame on it): the
  // next click must not pair with it by chance.
  std::optional<CellPos> game_selection;
  GameBinding binding;  // the window the model was read from, the one clicked
  PlanCursor plan;      // made at each read while planning is on
  Run run;              // what the last key started
  // The pairs the game was seen to remove lately, whatever run clicked them:
  // it may still be drawing them.
  RemovalsSeen removals_seen;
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
