// Pictures of a live window, copied off the screen with GDI.
#pragma once

#include <windows.h>

#include <optional>

#include "gamewin/capture_way.h"
#include "gamewin/snapshot.h"

namespace marlovex::win32 {

// A capture of `window`'s outer rectangle taken `way`, copying only `area`
// (in the window's own pixels; null for all) off the screen and leaving the
// rest black; no picture when the window is gone or minimised, or a step
// fails.
// A way that takes the window as shown gives nothing where the system shows
// it smaller than its own size: that picture cannot be read.
Capture CaptureWindow(HWND window, CaptureWay way, const PixelRect* area);

class Win32SnapshotSource final : public SnapshotSource {
 public:
  // A 24-bit picture of the window's outer rectangle, frame and caption included,
  // as it is on the screen now: whatever lies over the window shows too.
  // Where the system shows the window at its own size, in its own pixels;
  // where it stretches it, the way Home kept for it (UseWay), or else the
  // stretched picture with its stretch (image/resample.h). No picture when `window` names no
  // window, is minimised, its rectangle is empty, it is shown smaller than its own size and no way
  // of its own size was kept, or any step of the copy fails.
  Capture WindowSnapshot(WindowHandle window) override;

  // The same, copying only `area` off the screen (its part inside the
  // window); the rest of the picture is black. Copying off the screen is
  // what a capture costs (under Wine an X server round trip for every pixel
  // copied), so a look at the board alone pays for the board alone.
  Capture AreaSnapshot(WindowHandle window, PixelRect area) override;

  // Where the system shows the window at its own size, the one picture
  // WindowSnapshot takes. Where it does not, the picture in the window's
  // own context, then PrintWindow's, both at the window's own size, then
  // the window DC's as shown.
  std::vector<Capture> PicturesEachWay(WindowHandle window) override;

  void UseWay(WindowHandle window, std::optional<CaptureWay> way) override;

 private:
  CaptureWay WayFor(HWND window) const;

  // The game Home bound and the way it kept for it.
  HWND kept_window_ = nullptr;
  std::optional<CaptureWay> kept_way_;
};

}  // namespace marlovex::win32
