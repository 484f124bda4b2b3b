// The platform services the command handlers act through: the Windows
// program backs them with the desktop, tests with fakes.
#pragma once

#include "assistant/hint_view.h"
#include "gamewin/message_poster.h"
#include "gamewin/snapshot.h"
#include "gamewin/window_locator.h"
#include "solver/run_control.h"

namespace marlovex {

struct Platform {
  WindowLocator& locator;
  SnapshotSource& snapshots;
  MessagePoster& poster;
  AutoTimer& timer;
  EventPump& events;
  // Where F3 shows its hint; none, and F3 only says what it found.
  HintView* hint = nullptr;
};

}  // namespace marlovex
