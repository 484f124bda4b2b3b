/*
 * Filters window listings by title text and handle value alone, keeping the input's order.
 */
#include "gamewin/window_locator.h"

#include <unordered_set>

namespace marlovex {

bool TitleMatches(const WindowEntry& entry, std::u16string_view fragment) {
  const std::u16string_view title = std::u16string_view(entry.title).substr(0, kMaxTitleLength);
  // Filled with quotes first, so the copy at offset 1 leaves one at each end: abc becomes 'abc'.
  std::u16string quoted(title.size() + 2, u'\'');
  title.copy(quoted.data() + 1, title.size());
  // An empty fragment is found at 0, so it matches every title.
  return quoted.find(fragment) != std::u16string::npos;
}

std::vector<WindowEntry> MatchingWindows(const std::vector<WindowEntry>& visible_windows,
                                         std::u16string_view fragment) {
  std::vector<WindowEntry> matching;
  for (const WindowEntry& entry : visible_windows) {
    if (TitleMatches(entry, fragment)) matching.push_back(entry);
  }
  return matching;
}

std::vector<std::size_t> FirstSightings(const std::vector<WindowHandle>& handles) {
  std::unordered_set<std::int32_t> seen;
  std::vector<std::size_t> kept;
  kept.reserve(handles.size());
  for (std::size_t at = 0; at < handles.size(); ++at) {
    // The insert reports false for a value already seen: handles 5, 7, 5 keep places 0 and 1.
    if (seen.insert(HandleValue(handles[at])).second) kept.push_back(at);
  }
  return kept;
}

}  // namespace marlovex
