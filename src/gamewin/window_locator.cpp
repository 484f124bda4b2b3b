#include "gamewin/window_locator.h"

namespace marlovex {

WindowHandle FirstMatchingWindow(const std::vector<WindowEntry>& visible_windows,
                                 std::u16string_view fragment) {
  for (const WindowEntry& entry : visible_windows) {
    const std::u16string_view title = std::u16string_view(entry.title).substr(0, kMaxTitleLength);
    std::u16string quoted(title.size() + 2, u'\'');
    title.copy(quoted.data() + 1, title.size());
    if (quoted.find(fragment) != std::u16string::npos) return entry.handle;
  }
  return kNoWindow;
}

}  // namespace marlovex
