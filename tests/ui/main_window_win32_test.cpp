// The assistant's window, created for real with recording stand-ins for the
// game: its controls, the slider reaching the speed label, hotkeys and
// the run timer's firings reaching the command handlers, and closing it.
#include "ui/main_window_win32.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "assistant/live_board.h"
#include "support/fakes.h"
#include "ui/test_window_win32.h"

namespace marlovex::win32 {
namespace {

using testing::KeyIsFree;
using testing::PumpUntil;
using testing::PumpUntilReferenceTicks;

// One game window, which shows no picture.
class CountingLocator final : public WindowLocator {
 public:
  std::vector<WindowEntry> FindWindowsByFilters(std::u16string_view) override {
    ++searches;
    return windows;
  }
  int searches = 0;
  std::vector<WindowEntry> windows{{WindowHandle{100}, u"连连看角色", 800, 600, false}};
};

// No game picture, or, when told to, the failure of running out of memory
// while taking one.
class NoSnapshots final : public SnapshotSource {
 public:
  Capture WindowSnapshot(WindowHandle) override {
    if (out_of_memory) throw std::bad_alloc();
    return {};
  }
  bool out_of_memory = false;
};

std::wstring Text(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The keys held whatever window is in front, as a test's window is not.
    state.key_mode = KeyMode::kAlways;
    ASSERT_TRUE(window.Create(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE));
  }
  void TearDown() override {
    // Closing posts WM_QUIT; do not leave it for the next test.
    if (window.Handle() != nullptr) DestroyWindow(window.Handle());
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

  HWND Control(int id) const { return GetDlgItem(window.Handle(), id); }
  std::wstring SpeedLabel() const { return Text(Control(kSpeedValueLabelId)); }
  void PressOnSlider(WPARAM key) const {
    SendMessageW(Control(kSpeedSliderId), WM_KEYDOWN, key, 0);
    SendMessageW(Control(kSpeedSliderId), WM_KEYUP, key, 0);
  }

  AssistantState state;
  CountingLocator locator;
  NoSnapshots snapshots;
  marlovex::testing::RecordingPoster poster;
  WindowTimer timer;
  TickClock clock;
  Platform platform{locator, snapshots, poster, timer, clock};
  MainWindow window{state, platform, timer};
};

TEST_F(MainWindowTest, OpensWithItsControlsInPlace) {
  RECT outer;
  GetWindowRect(window.Handle(), &outer);
  EXPECT_EQ(outer.left, 50);
  EXPECT_EQ(outer.top, 50);
  EXPECT_EQ(outer.right - outer.left, 262);
  EXPECT_EQ(outer.bottom - outer.top, 248);
  EXPECT_EQ(Text(window.Handle()), L"Marlovexv23.1");

  struct Expected {
    int id;
    RECT place;  // client coordinates
    std::wstring text;
    bool visible;
  };
  const Expected controls[] = {
      {kHotkeyTargetLabelId, {32, 56, 189, 72}, L"", false},
      {kInstructionsLabelId,
       {49, 6, 200, 102},
       L"\r\n每次开始请按下[Home]键\r\n\r\n按下[F1]键可消除一个\r\n\r\n按下[F2]"
       L"键可消除全部\r\n\r\n按下[F3]键可提示一对",
       true},
      {kSpeedTitleLabelId, {13, 136, 77, 152}, L"速度调节:", true},
      {kSpeedValueLabelId, {200, 136, 240, 152}, L"10 Ms", true},
      {kSpeedSliderId, {8, 152, 247, 172}, L"", true},
      {kStatusLabelId, {13, 178, 247, 206}, L"尚未读取棋盘", true},
  };
  for (const Expected& c : controls) {
    SCOPED_TRACE(c.id);
    const HWND control = Control(c.id);
    ASSERT_NE(control, nullptr);
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, c.place.left);
    EXPECT_EQ(place.top, c.place.top);
    EXPECT_EQ(place.right, c.place.right);
    EXPECT_EQ(place.bottom, c.place.bottom);
    EXPECT_EQ(Text(control), c.text);
    EXPECT_EQ(IsWindowVisible(control) != 0, c.visible);
  }

  const HWND slider = Control(kSpeedSliderId);
  EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMIN, 0, 0), 1);
  EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0), 50);
  EXPECT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), 10);
  EXPECT_EQ(SendMessageW(slider, TBM_GETLINESIZE, 0, 0), 1);
  EXPECT_EQ(SendMessageW(slider, TBM_GETPAGESIZE, 0, 0), 1);
  EXPECT_EQ(SendMessageW(slider, TBM_GETNUMTICS, 0, 0), 50);  // one at every value
  EXPECT_EQ(state.speed, 10);

  // Each action's key registered, Home's first.
  EXPECT_EQ(state.hotkeys.home, 33001);
  EXPECT_EQ(state.hotkeys.f1, 33002);
  EXPECT_EQ(state.hotkeys.f2, 33003);
  EXPECT_EQ(state.hotkeys.f3, 33004);
  EXPECT_EQ(Text(Control(kSettingsButtonId)), L"设置…");
}

TEST_F(MainWindowTest, PlanningCheckboxStartsCheckedAndTurnsPlanningOffAndOn) {
  const HWND checkbox = Control(kPlanningCheckboxId);
  ASSERT_NE(checkbox, nullptr);
  RECT place;
  GetWindowRect(checkbox, &place);
  MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&place), 2);
  EXPECT_EQ(place.left, 13);
  EXPECT_EQ(place.top, 114);
  EXPECT_EQ(place.right, 133);
  EXPECT_EQ(place.bottom, 130);
  EXPECT_EQ(Text(checkbox), L"整盘规划");
  EXPECT_TRUE(IsWindowVisible(checkbox));

  EXPECT_EQ(SendMessageW(checkbox, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(state.planning);
  // A click, as the mouse or the space bar would give it.
  SendMessageW(checkbox, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageW(checkbox, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_FALSE(state.planning);
  SendMessageW(checkbox, BM_CLICK, 0, 0);
  EXPECT_TRUE(state.planning);
}

TEST_F(MainWindowTest, SliderMovesSetTheSpeedAndItsLabel) {
  struct Step {
    WPARAM key;
    SpeedSetting speed;
    std::wstring label;
  };
  const Step steps[] = {
      {VK_RIGHT, 11, L"11 Ms"}, {VK_NEXT, 12, L"12 Ms"}, {VK_END, 50, L"50 Ms"},
      {VK_RIGHT, 50, L"50 Ms"}, {VK_HOME, 1, L"1 Ms"},   {VK_LEFT, 1, L"1 Ms"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.label);
    PressOnSlider(s.key);
    EXPECT_EQ(state.speed, s.speed);
    EXPECT_EQ(SpeedLabel(), s.label);
  }
}

TEST_F(MainWindowTest, HotkeysAndTimerFiringsReachTheCommands) {
  // Home on a game that shows nothing, then F2 on the blank board: the
  // auto-run starts, its first firing finds no pair and pauses for the
  // slider, the game's picture settles, the run ends, and no firing
  // follows.
  SendMessageW(window.Handle(), WM_HOTKEY, static_cast<WPARAM>(state.hotkeys.home),
               MAKELPARAM(0, VK_HOME));
  EXPECT_EQ(Text(Control(kStatusLabelId)), L"已读取 0 块，0 种；未读到方块，游戏是否被遮挡？");
  SendMessageW(window.Handle(), WM_HOTKEY, static_cast<WPARAM>(state.hotkeys.f2),
               MAKELPARAM(0, VK_F2));
  EXPECT_EQ(locator.searches, 2);
  EXPECT_EQ(Text(Control(kStatusLabelId)), L"正在消除…");
  EXPECT_EQ(timer.Period(), 1);
  EXPECT_TRUE(PumpUntil([&] { return timer.Period() == 0; }, 5000));
  EXPECT_EQ(Text(Control(kStatusLabelId)), L"已消除 0 对，棋盘已清空");
  EXPECT_FALSE(RunInProgress(state));

  // The slider's value is the next pause.
  PressOnSlider(VK_END);
  SendMessageW(window.Handle(), WM_HOTKEY, static_cast<WPARAM>(state.hotkeys.f1),
               MAKELPARAM(0, VK_F1));
  EXPECT_EQ(timer.Period(), 50);
  EXPECT_TRUE(PumpUntil([&] { return timer.Period() == 0; }, 5000));
  EXPECT_EQ(Text(Control(kStatusLabelId)), L"棋盘已清空");
  EXPECT_TRUE(poster.messages.empty());
}

TEST_F(MainWindowTest, RunningOutOfMemoryOnHomeLeavesTheBoardAndTheWindowWorking) {
  ModelRead earlier;  // as read by an earlier Home
  earlier.board.SetType({1, 1}, 7);
  earlier.board.SetType({2, 1}, 7);
  earlier.new_round = true;
  state.model.Adopt(std::move(earlier), state.blocks, state.planning, 0);
  state.binding = GameBinding{WindowHandle{100}, {}};  // as read by an earlier Home
  snapshots.out_of_memory = true;
  SendMessageW(window.Handle(), WM_HOTKEY, static_cast<WPARAM>(state.hotkeys.home), 0);
  EXPECT_EQ(state.model.board().type({1, 1}), 7);
  EXPECT_EQ(state.model.board().type({2, 1}), 7);
  EXPECT_EQ(state.binding.window, WindowHandle{100});

  // The next key is handled as ever.
  snapshots.out_of_memory = false;
  SendMessageW(window.Handle(), WM_HOTKEY, static_cast<WPARAM>(state.hotkeys.home), 0);
  EXPECT_EQ(Text(Control(kStatusLabelId)), L"已读取 0 块，0 种；未读到方块，游戏是否被遮挡？");
  EXPECT_TRUE(poster.messages.empty());
}

TEST_F(MainWindowTest, ClosingEndsTheProgramAndLetsGoOfTheKeysAndTheTimer) {
  SendMessageW(window.Handle(), WM_HOTKEY, static_cast<WPARAM>(state.hotkeys.home), 0);
  SendMessageW(window.Handle(), WM_HOTKEY, static_cast<WPARAM>(state.hotkeys.f2), 0);
  ASSERT_EQ(timer.Period(), 1);

  SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(window.Handle(), nullptr);
  EXPECT_EQ(timer.Period(), 0);
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  for (const UINT key : {UINT{VK_F1}, UINT{VK_F2}, UINT{VK_HOME}, UINT{VK_F3}}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(KeyIsFree(key));
  }
}

TEST_F(MainWindowTest, ALeftClickOnTheTrayIconShowsTheWindowRestoredAndInFront) {
  const struct {
    const char* name;
    int hide_with;
  } cases[] = {{"minimised", SW_MINIMIZE}, {"hidden", SW_HIDE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowWindow(window.Handle(), c.hide_with);
    ASSERT_TRUE(IsIconic(window.Handle()) || !IsWindowVisible(window.Handle()));
    SendMessageW(window.Handle(), kTrayCallbackMessage, kTrayIconId, WM_LBUTTONUP);
    EXPECT_FALSE(IsIconic(window.Handle()));
    EXPECT_TRUE(IsWindowVisible(window.Handle()));
    RECT outer;
    GetWindowRect(window.Handle(), &outer);
    EXPECT_EQ(outer.left, 50);
    EXPECT_EQ(outer.top, 50);
    EXPECT_EQ(GetForegroundWindow(), window.Handle());
  }
}

// What the icon's menu held when it was seen open; it is closed then.
struct SeenMenu {
  int items = 0;
  std::vector<std::wstring> texts;
};

// A right click on the icon of `window`, and what its menu showed. The menu
// runs a modal loop on this thread, which still dispatches this thread's
// timers: one looks for the open menu, reads it and ends it.
SeenMenu OpenTrayMenu(HWND window) {
  static SeenMenu seen;
  static int ticks;
  seen = {};
  ticks = 0;
  const UINT_PTR timer_id = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
    if (const HWND menu_window = FindWindowW(L"#32768", nullptr); menu_window != nullptr) {
      const auto menu = reinterpret_cast<HMENU>(SendMessageW(menu_window, MN_GETHMENU, 0, 0));
      if (menu != nullptr && seen.items == 0) {
        seen.items = GetMenuItemCount(menu);
        for (int i = 0; i < seen.items; ++i) {
          wchar_t text[64] = {};
          GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
          seen.texts.emplace_back(text);
        }
      }
    }
    // Closed whether seen or not, so the test cannot hang.
    if (seen.items > 0 || ++ticks > 40) EndMenu();
  });
  EXPECT_NE(timer_id, 0u);
  SendMessageW(window, kTrayCallbackMessage, kTrayIconId, WM_RBUTTONUP);
  KillTimer(nullptr, timer_id);
  return seen;
}

TEST_F(MainWindowTest, ARightClickOnTheTrayIconOpensItsMenu) {
  EXPECT_EQ(
      OpenTrayMenu(window.Handle()).texts,
      (std::vector<std::wstring>{L"显示窗口", L"设置…", L"暂停热键", L"保存诊断信息…", L"退出"}));
  // Nothing was chosen: the window is still there.
  EXPECT_NE(window.Handle(), nullptr);
}

// 暂停热键 gives every key back at once, even in the mode that holds them
// always, and the item then reads 恢复热键, which takes them again.
TEST_F(MainWindowTest, TheTrayMenusPauseGivesTheKeysBackAndResumeTakesThemAgain) {
  const UINT keys[] = {VK_F1, VK_F2, VK_HOME, VK_F3};
  for (const UINT key : keys) ASSERT_FALSE(KeyIsFree(key)) << key;

  SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(kTrayMenuPauseKeysId, 0), 0);
  EXPECT_TRUE(state.keys_paused);
  for (const UINT key : keys) EXPECT_TRUE(KeyIsFree(key)) << key;
  EXPECT_EQ(state.hotkeys.home, 0);
  EXPECT_EQ(
      OpenTrayMenu(window.Handle()).texts,
      (std::vector<std::wstring>{L"显示窗口", L"设置…", L"恢复热键", L"保存诊断信息…", L"退出"}));

  SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(kTrayMenuPauseKeysId, 0), 0);
  EXPECT_FALSE(state.keys_paused);
  for (const UINT key : keys) EXPECT_FALSE(KeyIsFree(key)) << key;
  EXPECT_NE(state.hotkeys.home, 0);
  EXPECT_EQ(
      OpenTrayMenu(window.Handle()).texts,
      (std::vector<std::wstring>{L"显示窗口", L"设置…", L"暂停热键", L"保存诊断信息…", L"退出"}));
}

// This window keeps no files (it was made without a place for them): the
// report cannot be saved, and the status line says so rather than nothing.
TEST_F(MainWindowTest, SavingAReportWithNowhereToKeepItSaysSo) {
  SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(kTrayMenuSaveReportId, 0), 0);
  EXPECT_EQ(Text(Control(kStatusLabelId)), L"无法保存诊断信息");
}

TEST_F(MainWindowTest, TheTrayMenusShowCommandRestoresTheWindow) {
  ShowWindow(window.Handle(), SW_MINIMIZE);
  SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(kTrayMenuShowId, 0), 0);
  EXPECT_FALSE(IsIconic(window.Handle()));
  EXPECT_TRUE(IsWindowVisible(window.Handle()));
}

TEST_F(MainWindowTest, TheTrayMenusExitEndsTheProgramAsClosingDoes) {
  SendMessageW(window.Handle(), WM_HOTKEY, static_cast<WPARAM>(state.hotkeys.home), 0);
  SendMessageW(window.Handle(), WM_HOTKEY, static_cast<WPARAM>(state.hotkeys.f2), 0);
  ASSERT_EQ(timer.Period(), 1);

  // The command the menu posts when 退出 is chosen.
  SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(kTrayMenuExitId, 0), 0);
  EXPECT_EQ(window.Handle(), nullptr);
  EXPECT_EQ(timer.Period(), 0);
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  for (const UINT key : {UINT{VK_F1}, UINT{VK_F2}, UINT{VK_HOME}, UINT{VK_F3}}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(KeyIsFree(key));
  }
}

}  // namespace
}  // namespace marlovex::win32
