// Where F3's hint is shown. The Windows program draws it in a window of its
// own above the game; the tests record it.
#pragma once

#include "gamewin/window_handle.h"
#include "ui/hint.h"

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

}  // namespace marlovex
