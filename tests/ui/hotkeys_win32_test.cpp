// The hotkey registration of the Windows program against the real system:
// keys taken by another program, the message box the user sees, and which
// keys end up registered.
#include "ui/hotkeys_win32.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ui/test_window_win32.h"

namespace marlovex::win32 {
namespace {

using testing::KeyHolder;
using testing::KeyIsFree;
using testing::TestWindow;

// What a message box looked like when it was found.
struct SeenBox {
  std::wstring text;
  bool owned = false;
  bool topmost = false;
};

// Watches for message boxes captioned "信息：" from a thread of its own and
// presses OK on each, so that the blocking MessageBoxW on the test thread
// returns. If a box of the test thread does not turn up under that caption
// within the time limit, any dialog of the test thread is closed instead
// and recorded as a stray, so the test cannot hang.
class MessageBoxCloser {
 public:
  MessageBoxCloser() : test_thread_(GetCurrentThreadId()) {
    watcher_ = std::thread([this] { Watch(); });
  }
  ~MessageBoxCloser() { Finish(); }

  // Stops watching; call before reading what was seen.
  void Finish() {
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
  }
  const std::vector<SeenBox>& Seen() const { return seen_; }
  int Strays() const { return strays_; }

 private:
  static constexpr DWORD kLimitMs = 5000;
  // A message box's text is the static control with this identifier.
  static constexpr int kMessageBoxTextId = 0xFFFF;

  void Watch() {
    const ULONGLONG deadline = GetTickCount64() + kLimitMs;
    while (!stop_) {
      if (const HWND box = FindWindowW(L"#32770", L"信息："); box != nullptr) {
        wchar_t text[256] = {};
        GetDlgItemTextW(box, kMessageBoxTextId, text, 256);
        seen_.push_back({text, GetWindow(box, GW_OWNER) != nullptr,
                         (GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0});
        PressOk(box);
      } else if (GetTickCount64() > deadline) {
        EnumThreadWindows(
            test_thread_,
            [](HWND window, LPARAM self) {
              wchar_t window_class[16] = {};
              GetClassNameW(window, window_class, 16);
              if (std::wstring(window_class) == L"#32770") {
                ++reinterpret_cast<MessageBoxCloser*>(self)->strays_;
                PressOk(window);
              }
              return TRUE;
            },
            reinterpret_cast<LPARAM>(this));
      }
      Sleep(10);
    }
  }

  static void PressOk(HWND box) {
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // Wait for the box to go, so it is not counted twice.
    for (int i = 0; i < 200 && IsWindow(box); ++i) Sleep(10);
  }

  DWORD test_thread_;
  std::atomic<bool> stop_ = false;
  std::vector<SeenBox> seen_;
  int strays_ = 0;
  std::thread watcher_;
};

struct Key {
  const char* name;
  UINT code;
};
constexpr Key kF1{"F1", VK_F1};
constexpr Key kF2{"F2", VK_F2};
constexpr Key kHome{"Home", VK_HOME};
constexpr Key kF3{"F3", VK_F3};

TEST(Win32HotkeyRegistrarTest, RegistersTheKeysForTheWindowWithConsecutiveIds) {
  TestWindow window;
  {
    MessageBoxCloser closer;
    Win32HotkeyRegistrar registrar(window.Handle());
    const HotkeyIds ids = RegisterHotkeys(registrar);
    EXPECT_EQ(ids.f1, 33001);
    EXPECT_EQ(ids.f2, 33002);
    EXPECT_EQ(ids.home, 33003);
    EXPECT_EQ(ids.f3, 33004);
    for (const Key key : {kF1, kF2, kHome, kF3}) {
      SCOPED_TRACE(key.name);
      EXPECT_FALSE(KeyIsFree(key.code));
    }
    closer.Finish();
    EXPECT_TRUE(closer.Seen().empty());
  }
  // Gone with the registrar.
  for (const Key key : {kF1, kF2, kHome, kF3}) {
    SCOPED_TRACE(key.name);
    EXPECT_TRUE(KeyIsFree(key.code));
  }
}

TEST(Win32HotkeyRegistrarTest, AKeyTakenByAnotherProgramIsShownOnceAndStopsTheKeysAfterIt) {
  struct Case {
    Key taken;
    HotkeyIds expected;
    std::vector<Key> registered;  // held by the registrar afterwards
    std::vector<Key> never;       // left free for others
  };
  const Case cases[] = {
      {kF1, {0, 0, 0, 0}, {}, {kF2, kHome, kF3}},
      {kF2, {33001, 0, 0, 0}, {kF1}, {kHome, kF3}},
      {kHome, {33001, 33002, 0, 0}, {kF1, kF2}, {kF3}},
      // The key added last: the three before it keep working.
      {kF3, {33001, 33002, 33003, 0}, {kF1, kF2, kHome}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken.name);
    KeyHolder other_program(c.taken.code);
    ASSERT_TRUE(other_program.Held());

    TestWindow window;
    Win32HotkeyRegistrar registrar(window.Handle());
    HotkeyIds ids;
    std::vector<SeenBox> seen;
    int strays = 0;
    {
      MessageBoxCloser closer;
      ids = RegisterHotkeys(registrar);
      // Give a second box, if one were shown, the time to be seen.
      Sleep(100);
      closer.Finish();
      seen = closer.Seen();
      strays = closer.Strays();
    }
    EXPECT_EQ(ids.f1, c.expected.f1);
    EXPECT_EQ(ids.f2, c.expected.f2);
    EXPECT_EQ(ids.home, c.expected.home);
    EXPECT_EQ(ids.f3, c.expected.f3);

    EXPECT_EQ(strays, 0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, L"注册热键失败,请联系管理员!");
    EXPECT_FALSE(seen[0].owned);
    EXPECT_TRUE(seen[0].topmost);  // MB_SYSTEMMODAL

    for (const Key key : c.registered) {
      SCOPED_TRACE(key.name);
      EXPECT_FALSE(KeyIsFree(key.code));
    }
    for (const Key key : c.never) {
      SCOPED_TRACE(key.name);
      EXPECT_TRUE(KeyIsFree(key.code));
    }
  }
}

}  // namespace
}  // namespace marlovex::win32
