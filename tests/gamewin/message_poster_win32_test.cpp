// Posted messages as a window of this process receives them from its queue.
#include "gamewin/message_poster_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "gamewin/mouse_click.h"
#include "gamewin/probe_window_win32.h"

namespace marlovex::win32 {
namespace {

using testing::ProbeWindow;
using testing::ProbeWindowOptions;
using testing::PumpMessagesUntil;
using testing::ReceivedMessage;

constexpr std::uint32_t kWaitMs = 5000;

class Win32MessagePosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A window that appears under the pointer gets a WM_MOUSEMOVE of its
    // own; keep the pointer well away from the probe's rectangle.
    SetCursorPos(0, 0);
    ASSERT_TRUE(probe_);
  }

  // Posts WM_APP + 99 last and pumps until it arrives: everything posted
  // before it to the probe has been received by then.
  bool PostMarkerAndWait() {
    poster_.Post(probe_.Handle(), kMarker, 0, 0);
    return PumpMessagesUntil(
        [&] { return !probe_.Received().empty() && probe_.Received().back().message == kMarker; },
        kWaitMs,
        [&](const MSG& msg) {
          if (msg.hwnd == nullptr) thread_messages_.push_back(msg.message);
        });
  }

  static constexpr UINT kMarker = WM_APP + 99;
  Win32MessagePoster poster_;
  ProbeWindow probe_{ProbeWindowOptions{}};
  std::vector<UINT> thread_messages_;
};

TEST_F(Win32MessagePosterTest, TwoClicksArriveAsSixMessagesInOrder) {
  PostLeftClick(poster_, probe_.Handle(), 29, 197);
  PostLeftClick(poster_, probe_.Handle(), 410, 33);
  ASSERT_TRUE(PostMarkerAndWait());

  const std::vector<ReceivedMessage> expected = {
      {WM_MOUSEMOVE, 2, 0x00C5001D},
      {WM_LBUTTONDOWN, 1, 0x00C5001D},
      {WM_LBUTTONUP, 0, 0x00C5001D},
      {WM_MOUSEMOVE, 2, 0x0021019A},
      {WM_LBUTTONDOWN, 1, 0x0021019A},
      {WM_LBUTTONUP, 0, 0x0021019A},
      {kMarker, 0, 0},
  };
  EXPECT_EQ(probe_.Received(), expected);
}

TEST_F(Win32MessagePosterTest, ParametersArriveWithAllTheirBits) {
  constexpr std::uint64_t kAllOnes = std::numeric_limits<std::uint64_t>::max();
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  poster_.Post(probe_.Handle(), WM_APP + 1, kAllOnes, -1);
  poster_.Post(probe_.Handle(), WM_APP + 2, std::uint64_t{1} << 40, kLowest);
  ASSERT_TRUE(PostMarkerAndWait());

  const std::vector<ReceivedMessage> expected = {
      {WM_APP + 1, static_cast<WPARAM>(kAllOnes), -1},
      {WM_APP + 2, static_cast<WPARAM>(std::uint64_t{1} << 40), static_cast<LPARAM>(kLowest)},
      {kMarker, 0, 0},
  };
  EXPECT_EQ(probe_.Received(), expected);
}

TEST_F(Win32MessagePosterTest, HandlesThatNameNoWindowPostNothing) {
  ProbeWindow destroyed{ProbeWindowOptions{}};
  ASSERT_TRUE(destroyed);
  const WindowHandle gone = destroyed.Handle();
  destroyed.Destroy();

  struct Case {
    const char* name;
    WindowHandle window;
  };
  // To PostMessageW, 0 means "this thread", and 0xFFFF and -1 mean "every
  // top-level window": a click must reach none of them.
  const Case cases[] = {
      {"HWND_TOPMOST (-1)", WindowHandle{-1}},
      {"a destroyed window", gone},
      {"handle 0", WindowHandle{0}},
      {"HWND_BROADCAST", WindowHandle{0xFFFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PostLeftClick(poster_, c.window, 5, 5);
  }
  ASSERT_TRUE(PostMarkerAndWait());
  EXPECT_EQ(probe_.Received(), (std::vector<ReceivedMessage>{{kMarker, 0, 0}}));
  EXPECT_TRUE(thread_messages_.empty());
}

}  // namespace
}  // namespace marlovex::win32
