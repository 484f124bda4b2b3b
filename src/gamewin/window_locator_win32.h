// Finding the game window among the desktop's real top-level windows.
#pragma once

#include "gamewin/window_locator.h"

namespace marlovex::win32 {

class Win32WindowLocator final : public WindowLocator {
 public:
  std::vector<WindowEntry> FindWindowsByFilters(std::u16string_view fragment) override;
};

// The visible top-level windows with their titles and sizes, topmost first.
std::vector<WindowEntry> VisibleTopLevelWindows();

}  // namespace marlovex::win32
