// The desktop services the assistant acts through. The Windows program backs
// them with the real desktop, a window timer and the system's tick count;
// the tests with fakes. None of them waits: every wait is the run timer and
// a state of the run, so no handler ever runs inside another.
#pragma once

#include <cstdint>
#include <optional>

#include "assistant/hint_view.h"
#include "gamewin/message_poster.h"
#include "gamewin/snapshot.h"
#include "gamewin/window_locator.h"
#include "image/pixel_rect.h"

namespace marlovex {

// The one timer a run moves on by: while started it fires every period,
// each firing a call of OnRunTimer, until stopped or started again.
class RunTimer {
 public:
  virtual ~RunTimer() = default;
  // False when the timer could not be started; it is then stopped.
  [[nodiscard]] virtual bool Start(std::int32_t period_ms) = 0;
  virtual void Stop() = 0;
};

// Milliseconds on a clock that only goes forward, for the bounds of a wait.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMs() const = 0;
};

// The assistant's own main window, so that it can keep clear of the board
// it reads. Rectangles are in screen pixels.
class OwnWindow {
 public:
  virtual ~OwnWindow() = default;
  // The window's outer rectangle, or nothing while it is not shown.
  virtual std::optional<PixelRect> Bounds() const = 0;
  // The work area (the screen less the taskbar) of the monitor showing
  // `rect`, or the nearest one.
  virtual PixelRect WorkAreaNear(PixelRect rect) const = 0;
  virtual void MoveTo(PixelPoint top_left) = 0;
};

struct Platform {
  WindowLocator& locator;
  SnapshotSource& snapshots;
  MessagePoster& poster;
  RunTimer& timer;
  const Clock& clock;
  // Where F3 shows its hint; none, and F3 only says what it found.
  HintView* hint = nullptr;
  // None: the assistant has no window to keep clear of the board.
  OwnWindow* own_window = nullptr;
};

}  // namespace marlovex
