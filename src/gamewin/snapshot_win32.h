// Pictures of a live window, copied off the screen with GDI.
#pragma once

#include <windows.h>

#include "gamewin/snapshot.h"

namespace marlovex::win32 {

// The ways a picture of a window can be had. Where the system shows a
// DPI-unaware window stretched they give different pictures (README,
// "Display scales", says which gives what where).
enum class CaptureWay {
  // GetWindowDC and BitBlt with the thread in the window's DPI awareness
  // context, at the size the window sees itself: the game's own pixels
  // where the system virtualises the copy for that context.
  kGameContext,
  // PrintWindow with PW_RENDERFULLCONTENT into a bitmap of that size: the
  // window asked to draw itself (or, on Windows 8.1 and later, its
  // composed surface), at its own size.
  kPrintWindow,
  // GetWindowDC and BitBlt in the caller's context, at the size the
  // window is shown: the stretched copy, marked with its stretch.
  kWindowDc,
  // The screen's DC at the window's place as shown, stretched and marked.
  kScreen,
};

// A BMP file of `window`'s outer rectangle taken `way`, copying only `area`
// (in the window's own pixels; null for all) off the screen and leaving the
// rest black; empty when the window is gone or minimised, or a step fails.
std::string CaptureWindow(HWND window, CaptureWay way, const PixelRect* area);

class Win32SnapshotSource final : public SnapshotSource {
 public:
  // A BMP file (14-byte file header, 40-byte info header, 24-bit rows,
  // bottom-up) of the window's outer rectangle, frame and caption included,
  // as it is on the screen now: whatever lies over the window shows too.
  // Where the system shows the window at its own size, in its own pixels;
  // where it stretches it, the stretched picture with its stretch in the
  // resolution fields (image/resample.h). Empty when `window` names no
  // window, is minimised, its rectangle is empty, or any step of the copy
  // fails.
  std::string WindowSnapshot(WindowHandle window) override;

  // The same, copying only `area` off the screen (its part inside the
  // window); the rest of the picture is black. Copying off the screen is
  // what a capture costs (under Wine an X server round trip for every pixel
  // copied), so a look at the board alone pays for the board alone.
  std::string AreaSnapshot(WindowHandle window, PixelRect area) override;
};

}  // namespace marlovex::win32
