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

  // The same, copying only `area` off the screen (its part inside the
  // window); the rest of the picture is black. Copying off the screen is
  // what a capture costs (under Wine an X server round trip for every pixel
  // copied), so a look at the board alone pays for the board alone.
  std::string AreaSnapshot(WindowHandle window, PixelRect area) override;

 private:
  std::string Capture(WindowHandle window, const PixelRect* area);
};

}  // namespace marlovex::win32
