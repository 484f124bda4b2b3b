// One instance per session: the named mutex tells a second start from the
// first, and the second brings the first one's window back to the front.
#include "ui/single_instance_win32.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/test_window_win32.h"

namespace marlovex::win32 {
namespace {

using testing::PumpUntil;
using testing::TestWindow;

// Names no other test (or an assistant running on the same desktop) uses.
std::wstring Unique(const wchar_t* what) {
  return std::wstring(L"Local\\marlovex-test-") + what + L"-" +
         std::to_wstring(GetCurrentProcessId());
}

TEST(SingleInstanceTest, TheSecondStartIsToldAndTheNameIsFreeOnceAllAreGone) {
  const std::wstring name = Unique(L"instance");
  {
    const SingleInstance first(name);
    EXPECT_TRUE(first.IsFirst());
    const SingleInstance second(name);
    EXPECT_FALSE(second.IsFirst());
  }
  const SingleInstance after(name);
  EXPECT_TRUE(after.IsFirst()) << "the mutex went with its last handle";
}

TEST(SingleInstanceTest, ANameHeldByAnotherKindOfObjectLetsTheStartThrough) {
  const std::wstring name = Unique(L"event");
  const UniqueKernelObject event(CreateEventW(nullptr, TRUE, FALSE, name.c_str()));
  ASSERT_TRUE(event);
  EXPECT_TRUE(SingleInstance(name).IsFirst());
}

TEST(ActivateExistingWindowTest, RestoresAMinimisedWindowAndShowsAHiddenOne) {
  TestWindow first;
  const std::wstring caption = Unique(L"caption").substr(6);
  ASSERT_TRUE(SetWindowTextW(first.Handle(), caption.c_str()));
  constexpr wchar_t kClass[] = L"MarlovexTestWindow";

  // Hidden, as when closed to the notification area.
  ASSERT_FALSE(IsWindowVisible(first.Handle()));
  EXPECT_EQ(ActivateExistingWindow(kClass, caption), ActivateResult::kShown);
  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(first.Handle()) != FALSE; }, 5000));

  ShowWindow(first.Handle(), SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(first.Handle()));
  EXPECT_EQ(ActivateExistingWindow(kClass, caption), ActivateResult::kShown);
  EXPECT_TRUE(PumpUntil([&] { return IsIconic(first.Handle()) == FALSE; }, 5000));
  EXPECT_TRUE(IsWindowVisible(first.Handle()));
}

TEST(ActivateExistingWindowTest, AWindowNotThereIsReported) {
  EXPECT_EQ(ActivateExistingWindow(L"MarlovexTestWindow", Unique(L"nobody")),
            ActivateResult::kNotFound);
  EXPECT_EQ(ActivateExistingWindow(L"MarlovexNoSuchClass", L"Marlovexv23.1"),
            ActivateResult::kNotFound);
}

}  // namespace
}  // namespace marlovex::win32
