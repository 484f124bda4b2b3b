// The scope that puts a thread into a window's DPI awareness context: the
// right context is set, the thread's own comes back on every way out, and
// nothing is touched when there is nothing to switch to.
#include "gamewin/dpi_context_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <stdexcept>
#include <vector>

#include "gamewin/probe_window_win32.h"

namespace marlovex::win32 {
namespace {

// Contexts are opaque handles; the fake only compares them.
DPI_AWARENESS_CONTEXT Context(std::intptr_t value) {
  return reinterpret_cast<DPI_AWARENESS_CONTEXT>(value);
}

const HWND kGame = reinterpret_cast<HWND>(std::intptr_t{0x1234});
const HWND kGone = reinterpret_cast<HWND>(std::intptr_t{0x5678});
const DPI_AWARENESS_CONTEXT kThreadOwn = Context(-4);  // per-monitor aware v2
const DPI_AWARENESS_CONTEXT kGameOwn = Context(0x7001);

// A thread of one context; windows known by handle.
class FakeDpiApi final : public DpiAwarenessApi {
 public:
  DPI_AWARENESS_CONTEXT WindowContext(HWND window) override {
    return window == kGame ? kGameOwn : nullptr;
  }
  DPI_AWARENESS_CONTEXT SetThreadContext(DPI_AWARENESS_CONTEXT context) override {
    set.push_back(context);
    if (refuse) return nullptr;
    const DPI_AWARENESS_CONTEXT before = thread;
    thread = context;
    return before;
  }

  DPI_AWARENESS_CONTEXT thread = kThreadOwn;
  bool refuse = false;
  std::vector<DPI_AWARENESS_CONTEXT> set;
};

TEST(WindowDpiScopeTest, TheThreadTakesTheWindowsContextAndGetsItsOwnBack) {
  FakeDpiApi api;
  {
    const WindowDpiScope scope(kGame, api);
    EXPECT_TRUE(scope.Switched());
    EXPECT_EQ(api.thread, kGameOwn);
  }
  EXPECT_EQ(api.thread, kThreadOwn);
  EXPECT_EQ(api.set, (std::vector{kGameOwn, kThreadOwn}));
}

TEST(WindowDpiScopeTest, TheOwnContextComesBackWhenTheScopeIsLeftByAnException) {
  FakeDpiApi api;
  EXPECT_THROW(
      {
        const WindowDpiScope scope(kGame, api);
        throw std::runtime_error("a capture step threw");
      },
      std::runtime_error);
  EXPECT_EQ(api.thread, kThreadOwn);
}

TEST(WindowDpiScopeTest, NothingIsSetWithoutAContextAndNothingRestoredAfterARefusal) {
  FakeDpiApi api;
  {
    const WindowDpiScope scope(kGone, api);
    EXPECT_FALSE(scope.Switched());
  }
  EXPECT_TRUE(api.set.empty()) << "a window with no context changes nothing";

  api.refuse = true;
  {
    const WindowDpiScope scope(kGame, api);
    EXPECT_FALSE(scope.Switched());
  }
  EXPECT_EQ(api.set, std::vector{kGameOwn}) << "a context never set is not put back";
}

TEST(WindowDpiScopeTest, NestedScopesUnwindInOrder) {
  FakeDpiApi api;
  {
    const WindowDpiScope outer(kGame, api);
    {
      const WindowDpiScope inner(kGame, api);
      EXPECT_EQ(api.thread, kGameOwn);
    }
    EXPECT_EQ(api.thread, kGameOwn);
  }
  EXPECT_EQ(api.thread, kThreadOwn);
}

// The system's calls, watched on their way through: whatever this Windows
// (or Wine) has, the thread ends in the context it started in.
class RecordingSystemApi final : public DpiAwarenessApi {
 public:
  DPI_AWARENESS_CONTEXT WindowContext(HWND window) override {
    return SystemDpiAwareness().WindowContext(window);
  }
  DPI_AWARENESS_CONTEXT SetThreadContext(DPI_AWARENESS_CONTEXT context) override {
    const DPI_AWARENESS_CONTEXT before = SystemDpiAwareness().SetThreadContext(context);
    calls.push_back({context, before});
    return before;
  }
  struct Call {
    DPI_AWARENESS_CONTEXT set;
    DPI_AWARENESS_CONTEXT before;
  };
  std::vector<Call> calls;
};

TEST(WindowDpiScopeTest, OnTheRealSystemTheThreadEndsWhereItStarted) {
  testing::ProbeWindow window(testing::ProbeWindowOptions{});
  ASSERT_TRUE(window);
  RecordingSystemApi api;
  {
    const WindowDpiScope scope(window.Hwnd(), api);
    if (!scope.Switched()) {
      GTEST_SKIP() << "this system has no per-thread DPI contexts";
    }
  }
  ASSERT_EQ(api.calls.size(), 2u);
  EXPECT_EQ(api.calls[1].set, api.calls[0].before) << "the thread's own context is put back";

  const HWND gone = window.Hwnd();
  window.Destroy();
  api.calls.clear();
  {
    const WindowDpiScope scope(gone, api);
    EXPECT_FALSE(scope.Switched()) << "a window that is gone has no context";
  }
  EXPECT_TRUE(api.calls.empty());
}

}  // namespace
}  // namespace marlovex::win32
