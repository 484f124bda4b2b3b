// The assistant against fakes of the desktop: a locator listing the game's
// window, pictures of a live fake game, the posted clicks recorded, and the
// run timer's firings delivered by the test as the message loop would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assistant/commands.h"
#include "support/fake_game.h"
#include "support/fakes.h"
#include "support/seeded_board.h"
#include "tools/board_picture.h"

namespace marlovex::testing {

// The run timer, its firings delivered by the test: Fire() is what the
// window's message loop does when the timer's period has passed.
class FakeRunTimer final : public RunTimer {
 public:
  bool Start(std::int32_t period_ms) override {
    starts.push_back(period_ms);
    if (fail_to_start) {
      period = 0;
      return false;
    }
    period = period_ms;
    return true;
  }
  void Stop() override { period = 0; }
  bool Running() const { return period > 0; }

  std::int32_t period = 0;           // 0 while stopped
  std::vector<std::int32_t> starts;  // every period started, in order
  bool fail_to_start = false;
};

// A clock the test moves; each reading may move it on by `step_ms`, as the
// time spent handling a firing does.
class FakeClock final : public Clock {
 public:
  std::int64_t NowMs() const override {
    const std::int64_t now = now_ms;
    now_ms += step_ms;
    return now;
  }
  mutable std::int64_t now_ms = 0;
  std::int64_t step_ms = 0;
};

inline constexpr std::int32_t kF1 = 33001;
inline constexpr std::int32_t kF2 = 33002;
inline constexpr std::int32_t kHome = 33003;
inline constexpr std::int32_t kF3 = 33004;

inline constexpr WindowHandle kGame{100};

inline WindowEntry GameWindow(WindowHandle handle, std::u16string title = u"连连看角色 练习") {
  WindowEntry entry;
  entry.handle = handle;
  entry.title = std::move(title);
  entry.width = 800;
  entry.height = 600;
  entry.left = 400;
  entry.top = 160;
  return entry;
}

// The windows carrying the title, topmost first: the game alone unless a
// test says otherwise.
class FakeLocator final : public WindowLocator {
 public:
  std::vector<WindowEntry> FindWindowsByFilters(std::u16string_view fragment) override {
    fragments.emplace_back(fragment);
    return windows;
  }
  std::vector<std::u16string> fragments;
  std::vector<WindowEntry> windows{GameWindow(kGame)};
};

// Serves the live game's picture for the game window when there is a live
// game, else a picture per window (`picture` for any other), and remembers
// which windows it was asked for. The live game plays the clicks posted to
// it by the time its picture is taken.
class FakeSnapshots final : public SnapshotSource {
 public:
  explicit FakeSnapshots(const RecordingPoster& posted) : poster(posted) {}
  Capture WindowSnapshot(WindowHandle window) override {
    windows.push_back(window);
    if (during_capture) during_capture();
    if (live && window == kGame) return CaptureOfFile(live->Picture(poster.messages));
    const auto it = pictures.find(window);
    return CaptureOfFile(it != pictures.end() ? it->second : picture);
  }
  const RecordingPoster& poster;
  std::optional<FakeGame> live;
  std::string picture;
  std::map<WindowHandle, std::string> pictures;
  std::vector<WindowHandle> windows;
  std::function<void()> during_capture;
};

// Keeps the hint shown, if any, and counts the times it was taken away.
class FakeHintView final : public HintView {
 public:
  void Show(WindowHandle window, const HintPicture& hint) override {
    shown_over.push_back(window);
    shown.push_back(hint);
    visible = true;
  }
  void Hide() override {
    ++hides;
    visible = false;
  }
  std::vector<WindowHandle> shown_over;
  std::vector<HintPicture> shown;
  bool visible = false;
  int hides = 0;
};

class AssistantTest : public ::testing::Test {
 protected:
  AssistantTest() {
    state.hotkeys = HotkeyIds{kF1, kF2, kHome, kF3};
    platform.hint = &hint;
  }

  // 104 pairs of 26 kinds that the assistant's order clears.
  static Board FullBoard() { return ClearableFullBoard(); }

  int PairsClicked() const { return static_cast<int>(poster.messages.size() / 6); }

  // The game shows `board` and Home has read it; the records start afresh.
  void Read(Board board) {
    snapshots.live = FakeGame(std::move(board));
    OnHotkey(state, platform, kHome);
    snapshots.windows.clear();
    locator.fragments.clear();
    timer.starts.clear();
    state.status = {};
  }

  // One firing of the run timer, its period having passed: at least 10 ms,
  // the shortest a window timer waits (USER_TIMER_MINIMUM).
  void Fire() {
    clock.now_ms += std::max<std::int64_t>(timer.period, 10);
    OnRunTimer(state, platform);
  }

  // Fires the timer until the run stops, or `limit` firings.
  int FireUntilStopped(int limit = 10000) {
    int fired = 0;
    for (; fired < limit && timer.Running(); ++fired) Fire();
    return fired;
  }

  // F1, and the run it starts played out: its pair is in flight until a
  // look sees the game take it.
  void PressF1() {
    OnHotkey(state, platform, kF1);
    FireUntilStopped();
  }

  std::u16string Status() const { return StatusText(state.status); }

  AssistantState state;
  FakeLocator locator;
  RecordingPoster poster;
  FakeSnapshots snapshots{poster};
  FakeRunTimer timer;
  FakeClock clock;
  FakeHintView hint;
  Platform platform{locator, snapshots, poster, timer, clock};
};

}  // namespace marlovex::testing
