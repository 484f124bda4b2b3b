// The locator against real top-level windows of this process. Every test
// searches for a title no other window has, so windows of tests running
// beside it on the same desktop cannot answer in its place.
#include "gamewin/window_locator_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "gamewin/probe_window_win32.h"
#include "win32/wide_text_win32.h"

namespace marlovex::win32 {
namespace {

using testing::ProbeWindow;
using testing::ProbeWindowOptions;
using testing::UniqueTitle;

// Place and style stay at their defaults, so all windows made this way lie on the same rectangle
// in the topmost band and differ only in title, visibility and Z-order.
ProbeWindowOptions Titled(const std::wstring& title, bool visible = true) {
  ProbeWindowOptions options;
  options.title = title;
  options.visible = visible;
  return options;
}

// What the locator finds, topmost first.
std::vector<WindowHandle> Found(const std::wstring& fragment) {
  std::vector<WindowHandle> handles;
  // Each call makes its own locator and searches again, so a test can change the windows between
  // two calls and compare the results.
  for (const WindowEntry& entry : Win32WindowLocator().FindWindowsByFilters(Utf16(fragment))) {
    handles.push_back(entry.handle);
  }
  return handles;
}

// Puts `lower` directly below `upper` in the Z-order.
void PlaceBelow(const ProbeWindow& lower, const ProbeWindow& upper) {
  // SetWindowPos inserts the first window right after the second, which means just beneath it. The
  // flags make it ignore the zero position and size and leave activation alone.
  ASSERT_TRUE(SetWindowPos(lower.Hwnd(), upper.Hwnd(), 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
}

TEST(Win32WindowLocatorTest, OfTwoMatchingWindowsTheHigherInZOrderWins) {
  const std::wstring fragment = UniqueTitle("two-matches");
  ProbeWindow first(Titled(L"first " + fragment));
  ProbeWindow second(Titled(fragment + L" second"));
  ASSERT_TRUE(first && second);

  // Both orders are tried with the same two windows, so neither the order of creation nor the
  // place of the fragment in the title can explain the result.
  PlaceBelow(second, first);
  EXPECT_EQ(Found(fragment), (std::vector{first.Handle(), second.Handle()}));
  PlaceBelow(first, second);
  EXPECT_EQ(Found(fragment), (std::vector{second.Handle(), first.Handle()}));
}

TEST(Win32WindowLocatorTest, HiddenWindowsAreNeverReturnedMinimisedOnesAre) {
  const std::wstring fragment = UniqueTitle("visibility");
  ProbeWindow hidden(Titled(fragment + L" hidden", /*visible=*/false));
  ProbeWindow shown(Titled(fragment + L" shown"));
  ASSERT_TRUE(hidden && shown);

  // With the hidden window on top, a search that failed to skip it would list it first.
  PlaceBelow(shown, hidden);
  EXPECT_EQ(Found(fragment), std::vector{shown.Handle()}) << "a hidden window above a visible one";

  // A minimised window keeps its WS_VISIBLE style, so it still counts as visible; SW_HIDE below
  // clears that style.
  ShowWindow(shown.Hwnd(), SW_SHOWMINNOACTIVE);
  EXPECT_EQ(Found(fragment), std::vector{shown.Handle()}) << "minimised";

  ShowWindow(shown.Hwnd(), SW_HIDE);
  EXPECT_EQ(Found(fragment), std::vector<WindowHandle>{}) << "hidden after having been shown";
}

TEST(Win32WindowLocatorTest, FindsTheGameTitleExactlyInAnyCodePage) {
  // The W functions read the Chinese title whatever the ANSI code page.
  ProbeWindow game(Titled(L"连连看角色"));
  ASSERT_TRUE(game);
  // This title is fixed, not unique, so another window may hold it too. Raising the probe to the
  // top of the topmost band puts it ahead of such windows, and only the first result is compared.
  ASSERT_TRUE(SetWindowPos(game.Hwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
  const std::vector<WindowEntry> found =
      Win32WindowLocator().FindWindowsByFilters(kGameTitleFragment);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().handle, game.Handle());
}

TEST(Win32WindowLocatorTest, OnlyTheFirst255UnitsOfATitleAreSearched) {
  const std::wstring fragment = UniqueTitle("long");
  struct Case {
    const char* name;
    std::size_t padding;  // units before the fragment
    bool found;
  };
  // For a fragment of 30 units, paddings of 225, 226 and 255 end it at unit 255, end it at 256, or
  // start it at 256. The subtraction is unsigned, so the fragment must not be longer than
  // kMaxTitleLength.
  const Case cases[] = {
      {"fragment ends at unit 255", kMaxTitleLength - fragment.size(), true},
      {"fragment straddles the cut", kMaxTitleLength - fragment.size() + 1, false},
      {"fragment starts after the cut", kMaxTitleLength, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The window is destroyed at the end of each round; otherwise the next round, which searches
    // for the same fragment, could find it as well.
    ProbeWindow window(Titled(std::wstring(c.padding, L'x') + fragment + L" tail"));
    ASSERT_TRUE(window);
    EXPECT_EQ(Found(fragment),
              c.found ? std::vector{window.Handle()} : std::vector<WindowHandle>{});
  }
}

TEST(Win32WindowLocatorTest, NoMatchingWindowGivesNoWindow) {
  EXPECT_EQ(Found(UniqueTitle("nobody")), std::vector<WindowHandle>{});
}

TEST(Win32WindowLocatorTest, ListsVisibleWindowsWithTheirFullTitles) {
  const std::wstring title = UniqueTitle("listed") + L" 连连看";
  ProbeWindow window(Titled(title));
  ASSERT_TRUE(window);
  // Counting instead of stopping at the first hit makes a window listed twice fail, as well as one
  // not listed.
  int seen = 0;
  for (const WindowEntry& entry : VisibleTopLevelWindows()) {
    if (entry.handle != window.Handle()) continue;
    ++seen;
    EXPECT_EQ(entry.title, Utf16(title));
  }
  EXPECT_EQ(seen, 1);
}

}  // namespace
}  // namespace marlovex::win32
