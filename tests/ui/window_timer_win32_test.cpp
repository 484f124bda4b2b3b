// The run timer as a real window timer.
#include "ui/window_timer_win32.h"

#include <gtest/gtest.h>

#include "ui/test_window_win32.h"

namespace marlovex::win32 {
namespace {

using testing::PumpUntil;
using testing::PumpUntilReferenceTicks;
using testing::TestWindow;

// A window counting the run timer's firings.
struct TickCounter {
  int ticks = 0;
  TestWindow window{[this](UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_TIMER && wparam == WindowTimer::kRunTimerId) ++ticks;
  }};
};

TEST(WindowTimerTest, FiresWhileStartedAndNotOnceStopped) {
  TickCounter counter;
  WindowTimer timer;
  timer.Attach(counter.window.Handle());
  EXPECT_EQ(timer.Period(), 0);  // stopped until started

  EXPECT_TRUE(timer.Start(1));
  EXPECT_EQ(timer.Period(), 1);
  EXPECT_TRUE(PumpUntil([&] { return counter.ticks >= 3; }, 2000));

  timer.Stop();
  EXPECT_EQ(timer.Period(), 0);
  // A tick generated before the stop may still be delivered.
  PumpUntilReferenceTicks(1);
  const int at_stop = counter.ticks;
  // A 1 ms timer still running would tick many times while a 20 ms one
  // ticks five times.
  PumpUntilReferenceTicks(5);
  EXPECT_EQ(counter.ticks, at_stop);
}

TEST(WindowTimerTest, ANewPeriodReplacesTheOldOne) {
  TickCounter counter;
  WindowTimer timer;
  timer.Attach(counter.window.Handle());
  ASSERT_TRUE(timer.Start(10));
  const ULONGLONG set_at = GetTickCount64();
  ASSERT_TRUE(timer.Start(400));
  EXPECT_EQ(timer.Period(), 400);
  // The first tick comes a whole slow period after the change; a fast timer
  // left running beside the slow one would tick long before.
  ASSERT_TRUE(PumpUntil([&] { return counter.ticks >= 1; }, 5000));
  EXPECT_GE(GetTickCount64() - set_at, 350u);
}

TEST(WindowTimerTest, StaysStoppedWithoutAWindow) {
  int thread_ticks = 0;
  WindowTimer timer;
  EXPECT_FALSE(timer.Start(1));  // never attached
  EXPECT_EQ(timer.Period(), 0);

  TickCounter counter;
  timer.Attach(counter.window.Handle());
  ASSERT_TRUE(timer.Start(1));
  timer.Detach();  // as when the window is destroyed
  EXPECT_EQ(timer.Period(), 0);
  EXPECT_FALSE(timer.Start(1));
  EXPECT_EQ(timer.Period(), 0);

  // Neither a thread timer (a WM_TIMER without a window) nor a tick of the
  // detached window arrives.
  PumpUntilReferenceTicks(5, 20, [&](const MSG& msg) {
    if (msg.message == WM_TIMER && msg.hwnd == nullptr) ++thread_ticks;
  });
  EXPECT_EQ(thread_ticks, 0);
  EXPECT_EQ(counter.ticks, 0);
}

TEST(WindowTimerTest, DestroyingTheTimerStopsIt) {
  TickCounter counter;
  {
    WindowTimer timer;
    timer.Attach(counter.window.Handle());
    ASSERT_TRUE(timer.Start(1));
  }
  PumpUntilReferenceTicks(1);
  const int at_stop = counter.ticks;
  PumpUntilReferenceTicks(5);
  EXPECT_EQ(counter.ticks, at_stop);
}

}  // namespace
}  // namespace marlovex::win32
