/*
 * Checks two pure steps of finding a window, using hand-made lists, so no real window is opened.
 * MatchingWindows filters a list of entries by a title fragment, and FirstSightings reduces a list
 * of handles to the positions where each one first occurs. Both results are compared as whole
 * vectors, so a wrong order fails just as a missing entry does.
 */
#include "gamewin/window_locator.h"

#include <gtest/gtest.h>

#include <vector>

namespace marlovex {
namespace {

// Reduces entries to their handle numbers in the same order, so an expected result can be written
// as plain integers.
std::vector<int> Handles(const std::vector<WindowEntry>& entries) {
  std::vector<int> handles;
  for (const WindowEntry& entry : entries) handles.push_back(HandleValue(entry.handle));
  return handles;
}

TEST(MatchingWindowsTest, KeepsTheVisibleWindowsWhoseTitlesHoldTheFragment) {
  struct Case {
    const char* name;
    std::vector<WindowEntry> windows;  // Z-order, topmost first
    // A quote at either end is an anchor and not text to find: 'game matches "game x", which holds
    // no quote.
    std::u16string fragment;
    std::vector<int> expected;  // in Z-order
  };
  // With 254 units in front, the "a" of "ab" is unit 255 and the "b" unit 256, so the cut
  // separates them.
  const std::u16string long_prefix(254, u'x');
  const Case cases[] = {
      {"nothing open", {}, u"连连看角色", {}},
      {"no title matches",
       {{WindowHandle{1}, u"Notepad"}, {WindowHandle{2}, u"连连看"}},
       u"连连看角色",
       {}},
      {"exact title",
       {{WindowHandle{1}, u"Notepad"}, {WindowHandle{2}, u"连连看角色"}},
       u"连连看角色",
       {2}},
      {"fragment inside a longer title",
       {{WindowHandle{3}, u"QQ游戏 - 连连看角色版 1.0"}},
       u"连连看角色",
       {3}},
      {"two matches: the higher in Z-order first",
       {{WindowHandle{7}, u"a 连连看角色"}, {WindowHandle{8}, u"连连看角色 b"}},
       u"连连看角色",
       {7, 8}},
      {"case-sensitive", {{WindowHandle{1}, u"game"}}, u"Game", {}},
      {"a leading quote matches only at the start",
       {{WindowHandle{1}, u"x game"}, {WindowHandle{2}, u"game x"}},
       u"'game",
       {2}},
      {"a trailing quote matches only at the end",
       {{WindowHandle{1}, u"game x"}, {WindowHandle{2}, u"x game"}},
       u"game'",
       {2}},
      {"a fragment straddling the 255-unit cut is not found",
       {{WindowHandle{1}, long_prefix + u"ab" + u"tail"}},
       u"ab",
       {}},
      {"a fragment ending at the 255th unit is found",
       {{WindowHandle{1}, std::u16string(250, u'x') + u"连连看角色"}},
       u"连连看角色",
       {1}},
      {"fragment lying beyond the 255th unit is not found",
       {{WindowHandle{1}, std::u16string(251, u'x') + u"连连看角色"}},
       u"连连看角色",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Handles(MatchingWindows(c.windows, c.fragment)), c.expected);
  }
}

// Home looks at every window that may be the game, in Z-order, with what it
// needs to know before reading one.
TEST(MatchingWindowsTest, KeepsEveryMatchInOrderWithItsSize) {
  const std::vector<WindowEntry> visible = {
      {WindowHandle{4}, u"连连看角色 - 搜索结果", 1024, 768, false},
      {WindowHandle{5}, u"Notepad", 800, 600, false},
      {WindowHandle{6}, u"连连看角色", 160, 24, true}};
  const std::vector<WindowEntry> found = MatchingWindows(visible, u"连连看角色");
  // Stops the test here on a wrong count, since the lines below index both elements.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].handle, WindowHandle{4});
  EXPECT_EQ(found[0].width, 1024);
  EXPECT_EQ(found[1].handle, WindowHandle{6});
  // Being minimised does not drop a window from the matches; the flag is passed on with the entry.
  EXPECT_TRUE(found[1].minimised);
  EXPECT_TRUE(MatchingWindows(visible, u"nobody").empty());
}

// A listing taken while the Z-order changes may meet a window again lower
// down: it is listed once, at its first place.
TEST(FirstSightingsTest, EachWindowKeepsItsFirstPlaceOnly) {
  const auto kept = [](std::vector<int> values) {
    std::vector<WindowHandle> handles;
    for (const int v : values) handles.push_back(WindowHandle{v});
    return FirstSightings(handles);
  };
  EXPECT_EQ(kept({}), std::vector<std::size_t>{});
  EXPECT_EQ(kept({7, 3, 9}), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(kept({2, 1, 2, 1}), (std::vector<std::size_t>{0, 1}));
  // The results are positions in the input, not handle values: 5 is first met at 0 and 6 at 3.
  EXPECT_EQ(kept({5, 5, 5, 6, 5}), (std::vector<std::size_t>{0, 3}));
}

}  // namespace
}  // namespace marlovex
