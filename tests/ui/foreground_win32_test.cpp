// The foreground window as the key policy needs it described.
#include "ui/foreground_win32.h"

#include <gtest/gtest.h>

#include "gamewin/window_handle_win32.h"
#include "ui/test_window_win32.h"

namespace marlovex::win32 {
namespace {

TEST(DescribeForegroundTest, ReadsTheTitleInAnyCodePageAndKnowsItsOwnWindows) {
  testing::TestWindow window;
  // The wide call carries characters that the machine's ANSI code page may lack.
  ASSERT_TRUE(SetWindowTextW(window.Handle(), L"连连看角色 test"));
  const ForegroundWindow front = DescribeForeground(window.Handle());
  EXPECT_EQ(front.handle, FromHwnd(window.Handle()));
  EXPECT_EQ(front.title, u"连连看角色 test");
  EXPECT_TRUE(front.ours);
  // With the test's own window in front, kWhilePlaying still holds the keys.
  EXPECT_EQ(DecideKeys({KeyMode::kWhilePlaying, false, std::nullopt, front}), KeyDecision::kHold);

  // GetForegroundWindow can return null, for instance while activation is changing, so null must
  // give an empty description.
  const ForegroundWindow none = DescribeForeground(nullptr);
  EXPECT_FALSE(none.handle);
  EXPECT_FALSE(none.ours);
}

TEST(DescribeForegroundTest, TheDesktopIsNotOurs) {
  // A valid handle, but of a window this process did not create.
  EXPECT_FALSE(DescribeForeground(GetDesktopWindow()).ours);
}

}  // namespace
}  // namespace marlovex::win32
