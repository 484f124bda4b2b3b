// Where pictures of the game window come from. The Windows program copies
// the window's pixels off the screen; the command-line tool and the tests read
// BMP files. Either way the result is a BMP file: a 24-bit, bottom-up picture
// of the window's outer rectangle, or the empty string when there is no such
// window.
#pragma once

#include <string>

#include "gamewin/window_handle.h"
#include "image/pixel_rect.h"

namespace marlovex {

class SnapshotSource {
 public:
  virtual ~SnapshotSource() = default;
  virtual std::string WindowSnapshot(WindowHandle window) = 0;

  // The same picture of the whole window, where only the pixels inside
  // `area` need be the window's (the rest may be black): for a look at part
  // of the window, which copies less off the screen. By default the whole
  // window.
  virtual std::string AreaSnapshot(WindowHandle window, PixelRect area) {
    static_cast<void>(area);
    return WindowSnapshot(window);
  }
};

}  // namespace marlovex
