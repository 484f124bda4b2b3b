// Pictures of a live window, copied off the screen with GDI.
#pragma once

#include "gamewin/snapshot.h"

namespace marlovex::win32 {

class Win32SnapshotSource final : public SnapshotSource {
 public:
  // A BMP file (14-byte file header, 40-byte info header, 24-bit rows,
  // bottom-up) of the window's outer rectangle, frame and caption included,
  // as it is on the screen now: whatever lies over the window shows too.
  // Empty when `window` names no window, is minimised, its rectangle is
  // empty, or any step of the copy fails.
  std::string WindowSnapshot(WindowHandle window) override;
};

}  // namespace marlovex::win32
