// The event loop's side of a pause: while the elimination step waits, the
// thread keeps handling its messages (hotkeys, timer ticks, painting, a
// close), so the user interface stays alive and handlers run nested.
#pragma once

#include <cstdint>

#include "solver/run_control.h"

namespace marlovex::win32 {

class MessageLoopPump final : public EventPump {
 public:
  void PauseWithEvents(std::int32_t ms) override;
  void ProcessPendingEvents() override;
};

}  // namespace marlovex::win32
