// Where pictures of the game window come from. The Windows program copies
// the window's pixels off the screen; the command-line tool and the tests read
// BMP files. Either way the result is a BMP file: a 24-bit, bottom-up picture
// of the window's outer rectangle, or the empty string when there is no such
// window.
#pragma once

#include <string>

#include "gamewin/window_handle.h"

namespace marlovex {

class SnapshotSource {
 public:
  virtual ~SnapshotSource() = default;
  virtual std::string WindowSnapshot(WindowHandle window) = 0;
};

}  // namespace marlovex
