// Clicking a pair in the game: the only way the assistant acts on it.
#pragma once

#include "gamewin/message_poster.h"
#include "gamewin/window_handle.h"
#include "solver/eliminate.h"

namespace marlovex {

// Left clicks at the click points of the pair's cells, the earlier first.
void ClickPair(MessagePoster& poster, WindowHandle game, RemovedPair pair);

}  // namespace marlovex
