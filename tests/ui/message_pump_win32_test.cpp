// Pauses that keep the message loop running, against a real message queue.
#include "ui/message_pump_win32.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <thread>

#include "ui/test_window_win32.h"

namespace marlovex::win32 {
namespace {

using testing::TestWindow;

constexpr UINT kPing = WM_APP + 1;

// A window counting the kPing messages it handles and when it handled the
// first one.
struct PingCounter {
  int handled = 0;
  ULONGLONG first_at = 0;
  TestWindow window{[this](UINT message, WPARAM, LPARAM) {
    if (message != kPing) return;
    if (handled++ == 0) first_at = GetTickCount64();
  }};

  void Post() const { PostMessageW(window.Handle(), kPing, 0, 0); }
};

// Takes whatever is left in the queue, WM_QUIT included, so one test's
// leftovers do not reach the next.
void DrainQueue() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
}

// User plus kernel time of this thread, in milliseconds.
ULONGLONG ThreadCpuMs() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  const auto ms = [](FILETIME t) {
    return ((ULONGLONG{t.dwHighDateTime} << 32) | t.dwLowDateTime) / 10000;
  };
  return ms(kernel) + ms(user);
}

TEST(MessageLoopPumpTest, NoPauseAtAllForZeroOrLess) {
  MessageLoopPump pump;
  for (const std::int32_t ms : {0, -1, INT32_MIN}) {
    SCOPED_TRACE(ms);
    PingCounter counter;
    counter.Post();
    pump.PauseWithEvents(ms);
    // Not even pending messages are handled: no pause was entered.
    EXPECT_EQ(counter.handled, 0);
    DrainQueue();
  }
}

TEST(MessageLoopPumpTest, HandlesMessagesDuringThePauseAndLastsAtLeastItsLength) {
  MessageLoopPump pump;
  for (const std::int32_t ms : {1, 10, 60}) {
    SCOPED_TRACE(ms);
    PingCounter counter;
    counter.Post();
    counter.Post();
    const ULONGLONG start = GetTickCount64();
    pump.PauseWithEvents(ms);
    const ULONGLONG elapsed = GetTickCount64() - start;
    EXPECT_EQ(counter.handled, 2);
    EXPECT_GE(elapsed, static_cast<ULONGLONG>(ms));
    DrainQueue();
  }
}

TEST(MessageLoopPumpTest, WakesForAMessagePostedDuringThePause) {
  MessageLoopPump pump;
  PingCounter counter;
  const ULONGLONG start = GetTickCount64();
  std::thread poster([&counter] {
    Sleep(30);
    counter.Post();
  });
  pump.PauseWithEvents(2000);
  const ULONGLONG end = GetTickCount64();
  poster.join();
  ASSERT_EQ(counter.handled, 1);
  // Handled when it came, not when the pause ended: well inside the pause.
  EXPECT_LT(counter.first_at - start, (end - start) / 2);
  DrainQueue();
}

TEST(MessageLoopPumpTest, WaitsWithoutBurningTheProcessor) {
  MessageLoopPump pump;
  const ULONGLONG cpu_before = ThreadCpuMs();
  const ULONGLONG start = GetTickCount64();
  pump.PauseWithEvents(300);
  // Polling would use the processor for most of the pause; a busier machine
  // only gives a polling pump less of it, so this never fails for load.
  EXPECT_LT(ThreadCpuMs() - cpu_before, (GetTickCount64() - start) / 2);
}

TEST(MessageLoopPumpTest, AQuitEndsThePauseAndStaysForTheOuterLoop) {
  MessageLoopPump pump;
  PingCounter counter;
  // The quit comes from a handler inside the pause, as a window closed
  // during an auto-run would post it.
  TestWindow quitter([](UINT message, WPARAM, LPARAM) {
    if (message == kPing) PostQuitMessage(7);
  });
  PostMessageW(quitter.Handle(), kPing, 0, 0);
  constexpr std::int32_t kPause = 30000;
  const ULONGLONG start = GetTickCount64();
  pump.PauseWithEvents(kPause);

  // Further pauses and event processing leave it in place too; all of them
  // together end long before one pause would.
  pump.PauseWithEvents(kPause);
  pump.ProcessPendingEvents();
  EXPECT_LT(GetTickCount64() - start, static_cast<ULONGLONG>(kPause));

  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
  DrainQueue();
}

TEST(MessageLoopPumpTest, ProcessPendingEventsHandlesWhatIsQueuedAndReturns) {
  MessageLoopPump pump;
  PingCounter counter;
  for (int i = 0; i < 3; ++i) counter.Post();
  pump.ProcessPendingEvents();
  EXPECT_EQ(counter.handled, 3);
  DrainQueue();
}

}  // namespace
}  // namespace marlovex::win32
