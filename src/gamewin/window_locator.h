// Finding the game's main window among the desktop's top-level windows by a
// fragment of its title. It runs on every hotkey press, so the assistant
// follows the game across restarts without any configuration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamewin/window_handle.h"
#include "image/pixel_rect.h"

namespace marlovex {

// The title fragment of the game's main window.
inline constexpr std::u16string_view kGameTitleFragment = u"连连看角色";

// Titles are read into a 256-unit buffer, so at most 255 UTF-16 units count.
inline constexpr std::size_t kMaxTitleLength = 255;

// One visible top-level window, in the desktop's Z-order (topmost first).
struct WindowEntry {
  WindowHandle handle{};
  std::u16string title;
  // Its outer size in pixels, and whether it is minimised (then its size is
  // that of its bar, and it shows nothing of its content).
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool minimised = false;
  // Its outer top-left corner, in the same terms as its size.
  std::int32_t left = 0;
  std::int32_t top = 0;
  // Its outer rectangle as the assistant's windows lie on the screen: the
  // same unless the system scales the window (a DPI-unaware game on a
  // scaled display); empty when not measured.
  PixelRect on_screen{};
};

// Whether the entry's title, cut to kMaxTitleLength units and put between
// single quotes, contains `fragment` (case-sensitive). The quotes let a
// fragment that starts or ends with ' match only at the start or end of a
// title.
bool TitleMatches(const WindowEntry& entry, std::u16string_view fragment);

// The entries whose titles match, in the given order.
std::vector<WindowEntry> MatchingWindows(const std::vector<WindowEntry>& visible_windows,
                                         std::u16string_view fragment);

// The places in `handles` of each handle's first sighting, in order: a list
// of windows taken while the Z-order changes may name one window twice, and
// the higher place is the one it had when the listing began.
std::vector<std::size_t> FirstSightings(const std::vector<WindowHandle>& handles);

class WindowLocator {
 public:
  virtual ~WindowLocator() = default;
  // Lists the visible top-level windows and returns MatchingWindows: every
  // window that may be the game, topmost first.
  virtual std::vector<WindowEntry> FindWindowsByFilters(std::u16string_view fragment) = 0;
};

}  // namespace marlovex
