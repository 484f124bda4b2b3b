// Where pictures of the game window come from. The Windows program copies
// the window's pixels off the screen; the tests read BMP files. Either way
// the result is a capture (gamewin/capture.h): a 24-bit picture of the
// window's outer rectangle with its stretch, or no picture when there is no
// such window.
#pragma once

#include <optional>
#include <vector>

#include "gamewin/capture.h"
#include "gamewin/capture_way.h"
#include "gamewin/window_handle.h"
#include "image/pixel_rect.h"

namespace marlovex {

class SnapshotSource {
 public:
  virtual ~SnapshotSource() = default;
  virtual Capture WindowSnapshot(WindowHandle window) = 0;

  // The same picture of the whole window, where only the pixels inside
  // `area` need be the window's (the rest may be black): for a look at part
  // of the window, which copies less off the screen. By default the whole
  // window.
  virtual Capture AreaSnapshot(WindowHandle window, PixelRect area) {
    static_cast<void>(area);
    return WindowSnapshot(window);
  }

  // Home: pictures of the whole window taken each way worth trying, in the
  // order they are preferred (gamewin/capture_way.h). Where the window is
  // shown at its own size there is one way; by default that one is
  // WindowSnapshot's, taken as the window DC's.
  virtual std::vector<Capture> PicturesEachWay(WindowHandle window) {
    std::vector<Capture> pictures;
    pictures.push_back(WindowSnapshot(window));
    pictures.back().way = CaptureWay::kWindowDc;
    return pictures;
  }

  // Later pictures of `window` (WindowSnapshot, AreaSnapshot) are taken
  // `way` until told otherwise; nothing, or another window, goes back to
  // the way the window's scale calls for. Only the last window told is
  // remembered: the game Home bound.
  virtual void UseWay(WindowHandle window, std::optional<CaptureWay> way) {
    static_cast<void>(window);
    static_cast<void>(way);
  }
};

}  // namespace marlovex
