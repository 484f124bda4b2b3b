// The auto-run timer as a real window timer.
#include "ui/window_timer_win32.h"

#include <gtest/gtest.h>

#include "ui/test_window_win32.h"

namespace marlovex::win32 {
namespace {

using testing::PumpFor;
using testing::PumpUntil;
using testing::TestWindow;

// A window counting the auto-run timer's ticks.
struct TickCounter {
  int ticks = 0;
  TestWindow window{[this](UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_TIMER && wparam == WindowTimer::kAutoTimerId) ++ticks;
  }};
};

TEST(WindowTimerTest, FiresWhileRunningAndStopsAtZero) {
  TickCounter counter;
  WindowTimer timer;
  timer.Attach(counter.window.Handle());
  EXPECT_EQ(timer.Period(), 0);  // stopped until a period is set

  timer.SetPeriod(1);
  EXPECT_EQ(timer.Period(), 1);
  EXPECT_TRUE(PumpUntil([&] { return counter.ticks >= 3; }, 2000));

  timer.SetPeriod(0);
  EXPECT_EQ(timer.Period(), 0);
  PumpFor(20);  // a tick generated before the stop may still be delivered
  const int at_stop = counter.ticks;
  PumpFor(200);
  EXPECT_EQ(counter.ticks, at_stop);
}

TEST(WindowTimerTest, ANewPeriodReplacesTheOldOne) {
  TickCounter counter;
  WindowTimer timer;
  timer.Attach(counter.window.Handle());
  timer.SetPeriod(10);
  timer.SetPeriod(400);
  EXPECT_EQ(timer.Period(), 400);
  // A fast timer left running beside the slow one would tick here.
  PumpFor(250);
  EXPECT_EQ(counter.ticks, 0);
  EXPECT_TRUE(PumpUntil([&] { return counter.ticks >= 1; }, 2000));
}

TEST(WindowTimerTest, StaysStoppedWithoutAWindow) {
  int thread_ticks = 0;
  WindowTimer timer;
  timer.SetPeriod(1);  // never attached
  EXPECT_EQ(timer.Period(), 0);

  TickCounter counter;
  timer.Attach(counter.window.Handle());
  timer.SetPeriod(1);
  timer.Detach();  // as when the window is destroyed during a pause
  EXPECT_EQ(timer.Period(), 0);
  timer.SetPeriod(1);
  EXPECT_EQ(timer.Period(), 0);

  // Neither a thread timer (a WM_TIMER without a window) nor a tick of the
  // detached window arrives.
  const ULONGLONG deadline = GetTickCount64() + 200;
  while (GetTickCount64() < deadline) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_TIMER && msg.hwnd == nullptr) ++thread_ticks;
      DispatchMessageW(&msg);
    }
    Sleep(5);
  }
  EXPECT_EQ(thread_ticks, 0);
  EXPECT_EQ(counter.ticks, 0);
}

TEST(WindowTimerTest, DestroyingTheTimerStopsIt) {
  TickCounter counter;
  {
    WindowTimer timer;
    timer.Attach(counter.window.Handle());
    timer.SetPeriod(1);
  }
  PumpFor(20);
  const int at_stop = counter.ticks;
  PumpFor(150);
  EXPECT_EQ(counter.ticks, at_stop);
}

}  // namespace
}  // namespace marlovex::win32
