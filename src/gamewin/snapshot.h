// Where pictures of the game window come from. The Windows program copies
// the window's pixels off the screen; the command-line tool and the tests read
// BMP files. Either way the result is a BMP file: a 24-bit, bottom-up picture
// of the window's outer rectangle, or the empty string when there is no such
// window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamewin/capture_way.h"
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

  // Home: pictures of the whole window taken each way worth trying, in the
  // order they are preferred (gamewin/capture_way.h). Where the window is
  // shown at its own size there is one way; by default that one is
  // WindowSnapshot's.
  virtual std::vector<WayPicture> PicturesEachWay(WindowHandle window) {
    std::vector<WayPicture> pictures;
    pictures.push_back({CaptureWay::kWindowDc, WindowSnapshot(window)});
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
