// Where F3's hint is shown. The Windows program draws it in a window of its
// own above the game; the tests record it.
#pragma once

#include <optional>
#include <vector>

#include "assistant/hint.h"
#include "gamewin/snapshot.h"
#include "gamewin/window_handle.h"

namespace marlovex {

class HintView {
 public:
  virtual ~HintView() = default;
  // Draws `hint` over `game_window` in place of any hint shown. It goes by
  // itself after a short while, or when the game window moves, is
  // minimised or closes.
  virtual void Show(WindowHandle game_window, const HintPicture& hint) = 0;
  // Takes the hint away, if one is shown, and returns once it is off the
  // screen: nothing taken from the screen afterwards shows it.
  virtual void Hide() = 0;
};

// Pictures of the game with the hint kept out of them: it is taken away
// before each one, whoever asks (Home, or any later look at the game), so
// the assistant never reads its own drawing as the game's.
class HintHidingSnapshots final : public SnapshotSource {
 public:
  HintHidingSnapshots(SnapshotSource& screen, HintView& hint) : screen_(screen), hint_(hint) {}
  Capture WindowSnapshot(WindowHandle window) override {
    hint_.Hide();
    return screen_.WindowSnapshot(window);
  }
  Capture AreaSnapshot(WindowHandle window, PixelRect area) override {
    hint_.Hide();
    return screen_.AreaSnapshot(window, area);
  }
  std::vector<Capture> PicturesEachWay(WindowHandle window) override {
    hint_.Hide();
    return screen_.PicturesEachWay(window);
  }
  void UseWay(WindowHandle window, std::optional<CaptureWay> way) override {
    screen_.UseWay(window, way);
  }

 private:
  SnapshotSource& screen_;
  HintView& hint_;
};

}  // namespace marlovex
