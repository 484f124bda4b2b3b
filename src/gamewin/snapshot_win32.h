// Pictures of a live window, copied off the screen with GDI.
#pragma once

#include <windows.h>

#include <optional>

#include "gamewin/capture_way.h"
#include "gamewin/snapshot.h"

namespace marlovex::win32 {

// A BMP file of `window`'s outer rectangle taken `way`, copying only `area`
// (in the window's own pixels; null for all) off the screen and leaving the
// rest black; empty when the window is gone or minimised, or a step fails.
// A way that takes the window as shown gives nothing where the system shows
// it smaller than its own size: that picture cannot be read.
std::string CaptureWindow(HWND window, CaptureWay way, const PixelRect* area);

class Win32SnapshotSource final : public SnapshotSource {
 public:
  // A BMP file (14-byte file header, 40-byte info header, 24-bit rows,
  // bottom-up) of the window's outer rectangle, frame and caption included,
  // as it is on the screen now: whatever lies over the window shows too.
  // Where the system shows the window at its own size, in its own pixels;
  // where it stretches it, the way Home kept for it (UseWay), or else the
  // stretched picture with its stretch in the resolution fields
  // (image/resample.h). Empty when `window` names no window, is minimised,
  // its rectangle is empty, it is shown smaller than its own size and no
  // way of its own size was kept, or any step of the copy fails.
  std::string WindowSnapshot(WindowHandle window) override;

  // The same, copying only `area` off the screen (its part inside the
  // window); the rest of the picture is black. Copying off the screen is
  // what a capture costs (under Wine an X server round trip for every pixel
  // copied), so a look at the board alone pays for the board alone.
  std::string AreaSnapshot(WindowHandle window, PixelRect area) override;

  // Where the system shows the window at its own size, the one picture
  // WindowSnapshot takes. Where it does not, the picture in the window's
  // own context, then PrintWindow's, both at the window's own size, then
  // the window DC's as shown.
  std::vector<WayPicture> PicturesEachWay(WindowHandle window) override;

  void UseWay(WindowHandle window, std::optional<CaptureWay> way) override;

 private:
  CaptureWay WayFor(HWND window) const;

  // The game Home bound and the way it kept for it.
  HWND kept_window_ = nullptr;
  std::optional<CaptureWay> kept_way_;
};

}  // namespace marlovex::win32
