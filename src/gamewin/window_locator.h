// Finding the game's main window among the desktop's top-level windows by a
// fragment of its title. It runs on every hotkey press, so the assistant
// follows the game across restarts without any configuration.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gamewin/window_handle.h"

namespace marlovex {

// The title fragment of the game's main window.
inline constexpr std::u16string_view kGameTitleFragment = u"连连看角色";

// Titles are read into a 256-unit buffer, so at most 255 UTF-16 units count.
inline constexpr std::size_t kMaxTitleLength = 255;

// One visible top-level window, in the desktop's Z-order (topmost first).
struct WindowEntry {
  WindowHandle handle = kNoWindow;
  std::u16string title;
};

// The first entry whose title, cut to kMaxTitleLength units and put between
// single quotes, contains `fragment` (case-sensitive); kNoWindow if none.
// The quotes let a fragment that starts or ends with ' match only at the
// start or end of a title.
WindowHandle FirstMatchingWindow(const std::vector<WindowEntry>& visible_windows,
                                 std::u16string_view fragment);

class WindowLocator {
 public:
  virtual ~WindowLocator() = default;
  // Lists the visible top-level windows and returns FirstMatchingWindow.
  virtual WindowHandle FindWindowByFilters(std::u16string_view fragment) = 0;
};

}  // namespace marlovex
