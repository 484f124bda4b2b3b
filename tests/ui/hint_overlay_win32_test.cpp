// The hint's window against real windows: where it lies over a game, that
// it never takes the foreground or a click, and when it goes by itself.
// The game is a window of a thread of its own with its own message loop,
// as another program's window would be. (That a picture of the game never
// shows the hint is checked end to end: under Wine a capture within one
// process does not see the process's own windows lying over another.)
#include "ui/hint_overlay_win32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <string>
#include <thread>

#include "gamewin/window_handle_win32.h"
#include "support/text_board.h"
#include "ui/test_window_win32.h"

namespace marlovex::win32 {
namespace {

using marlovex::testing::BoardFromText;
using marlovex::testing::PumpFor;
using marlovex::testing::PumpUntil;

constexpr COLORREF kGameGreen = RGB(0x2E, 0x4A, 0x3A);

// A plain green 640 x 600 window at (200, 150), made, shown and served by a
// thread of its own until the object goes.
class GameThread {
 public:
  GameThread() {
    std::promise<HWND> made;
    std::future<HWND> window = made.get_future();
    thread_ = std::thread([this, &made] { Run(made); });
    window_ = window.get();
  }
  ~GameThread() {
    PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
    thread_.join();
  }
  GameThread(const GameThread&) = delete;
  GameThread& operator=(const GameThread&) = delete;

  HWND Handle() const { return window_; }

 private:
  static constexpr wchar_t kClass[] = L"MarlovexHintTestGame";

  void Run(std::promise<HWND>& made) {
    thread_id_ = GetCurrentThreadId();
    const UniqueBrush green(CreateSolidBrush(kGameGreen));
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hbrBackground = green.Get();
    window_class.lpszClassName = kClass;
    RegisterClassExW(&window_class);
    UniqueWindow window(CreateWindowExW(0, kClass, L"hint test game", WS_POPUP | WS_VISIBLE, 200,
                                        150, 640, 600, nullptr, nullptr, GetModuleHandleW(nullptr),
                                        nullptr));
    UpdateWindow(window.Get());
    made.set_value(window.Get());
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    window.Reset();
    UnregisterClassW(kClass, GetModuleHandleW(nullptr));
  }

  std::thread thread_;
  DWORD thread_id_ = 0;
  HWND window_ = nullptr;
};

class HintOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(game.Handle(), nullptr);
    ASSERT_TRUE(overlay.Create(GetModuleHandleW(nullptr)));
    // Settled on the screen before anything is compared with it.
    PumpFor(300);
  }

  bool Shown() const { return IsWindowVisible(overlay.Handle()) != 0; }
  void ShowHint() { overlay.Show(FromHwnd(game.Handle()), hint); }

  GameThread game;
  HintOverlay overlay;
  // A route with two turns: its window spans several cells.
  HintPicture hint = MakeHint(BoardFromText({"A..", "#.#", "A.A"}), RemovedPair{{1, 1}, {1, 3}});
};

TEST_F(HintOverlayTest, LiesOverTheGameWithoutTakingTheForegroundOrClicks) {
  const HWND before = GetForegroundWindow();
  ShowHint();
  ASSERT_TRUE(Shown());
  RECT place;
  GetWindowRect(overlay.Handle(), &place);
  EXPECT_EQ(place.left, 200 + hint.bounds.x);
  EXPECT_EQ(place.top, 150 + hint.bounds.y);
  EXPECT_EQ(place.right - place.left, hint.bounds.width);
  EXPECT_EQ(place.bottom - place.top, hint.bounds.height);
  EXPECT_EQ(GetForegroundWindow(), before);

  const LONG_PTR ex_style = GetWindowLongPtrW(overlay.Handle(), GWL_EXSTYLE);
  for (const LONG_PTR flag :
       {LONG_PTR{WS_EX_LAYERED}, LONG_PTR{WS_EX_TRANSPARENT}, LONG_PTR{WS_EX_TOOLWINDOW},
        LONG_PTR{WS_EX_NOACTIVATE}, LONG_PTR{WS_EX_TOPMOST}}) {
    SCOPED_TRACE(flag);
    EXPECT_EQ(ex_style & flag, flag);
  }
  EXPECT_EQ(SendMessageW(overlay.Handle(), WM_NCHITTEST, 0, MAKELPARAM(place.left, place.top)),
            HTTRANSPARENT);
  // A point of the first frame belongs to the game for the mouse.
  const POINT on_frame{200 + hint.frames[0].x, 150 + hint.frames[0].y};
  EXPECT_EQ(WindowFromPoint(on_frame), game.Handle());
}

TEST_F(HintOverlayTest, GoesAfterAboutTwoSeconds) {
  const ULONGLONG shown_at = GetTickCount64();
  ShowHint();
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(PumpUntil([&] { return !Shown(); }, 5000));
  EXPECT_GE(GetTickCount64() - shown_at, HintOverlay::kShowMs);
}

// Shown for a minute, so that only the change to the game takes it away.
TEST(HintOverlayGameTest, GoesWhenTheGameMovesIsMinimisedOrCloses) {
  const struct {
    const char* name;
    void (*change)(HWND);
  } changes[] = {
      {"moved",
       [](HWND g) { SetWindowPos(g, nullptr, 210, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
      {"resized",
       [](HWND g) { SetWindowPos(g, nullptr, 0, 0, 600, 600, SWP_NOMOVE | SWP_NOZORDER); }},
      {"minimised", [](HWND g) { ShowWindow(g, SW_MINIMIZE); }},
      {"closed", [](HWND g) { SendMessageW(g, WM_CLOSE, 0, 0); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    GameThread game;
    HintOverlay overlay(60000);
    ASSERT_TRUE(overlay.Create(GetModuleHandleW(nullptr)));
    overlay.Show(FromHwnd(game.Handle()),
                 MakeHint(BoardFromText({"AA"}), RemovedPair{{1, 1}, {2, 1}}));
    ASSERT_TRUE(IsWindowVisible(overlay.Handle()));
    PumpFor(300);
    ASSERT_TRUE(IsWindowVisible(overlay.Handle()));
    c.change(game.Handle());
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(overlay.Handle()); }, 10000));
  }
}

}  // namespace
}  // namespace marlovex::win32
