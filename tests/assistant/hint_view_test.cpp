#include "assistant/hint_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace marlovex {
namespace {

// One log of what the screen and the hint were asked, in order.
struct Calls {
  std::vector<std::string> log;
};

class LoggingScreen final : public SnapshotSource {
 public:
  explicit LoggingScreen(Calls& calls) : calls_(calls) {}
  std::string WindowSnapshot(WindowHandle window) override {
    calls_.log.push_back("capture " + std::to_string(HandleValue(window)));
    return "picture of " + std::to_string(HandleValue(window));
  }
  std::vector<WayPicture> PicturesEachWay(WindowHandle window) override {
    calls_.log.push_back("each way " + std::to_string(HandleValue(window)));
    return {{CaptureWay::kGameContext, "own"}, {CaptureWay::kWindowDc, "stretched"}};
  }
  // An empty way is logged as "-", so a nullopt passed on can be told from a call that never came.
  void UseWay(WindowHandle window, std::optional<CaptureWay> way) override {
    calls_.log.push_back("use " + std::string(way ? CaptureWayCode(*way) : "-") + " for " +
                         std::to_string(HandleValue(window)));
  }

 private:
  // A reference, so both fakes append to the same log; the test declares its Calls first so that
  // it outlives them.
  Calls& calls_;
};

class LoggingHint final : public HintView {
 public:
  explicit LoggingHint(Calls& calls) : calls_(calls) {}
  void Show(WindowHandle, const HintPicture&) override { calls_.log.push_back("show"); }
  void Hide() override { calls_.log.push_back("hide"); }

 private:
  Calls& calls_;
};

TEST(HintHidingSnapshotsTest, TakesTheHintAwayBeforeEveryPicture) {
  Calls calls;
  LoggingScreen screen(calls);
  LoggingHint hint(calls);
  HintHidingSnapshots snapshots(screen, hint);
  EXPECT_EQ(snapshots.WindowSnapshot(WindowHandle{100}), "picture of 100");
  // The second picture gets its own hide although nothing was shown in between.
  EXPECT_EQ(snapshots.WindowSnapshot(WindowHandle{200}), "picture of 200");
  EXPECT_EQ(calls.log, (std::vector<std::string>{"hide", "capture 100", "hide", "capture 200"}));
}

// Home's pictures, each way, are the game's too; the way kept reaches the
// screen.
TEST(HintHidingSnapshotsTest, TakesTheHintAwayBeforeHomesPicturesAndPassesTheWayOn) {
  Calls calls;
  LoggingScreen screen(calls);
  LoggingHint hint(calls);
  HintHidingSnapshots snapshots(screen, hint);
  EXPECT_EQ(snapshots.PicturesEachWay(WindowHandle{100}).size(), 2u);
  // UseWay takes no picture, so neither call adds a "hide" to the log.
  snapshots.UseWay(WindowHandle{100}, CaptureWay::kGameContext);
  snapshots.UseWay(WindowHandle{100}, std::nullopt);
  EXPECT_EQ(calls.log, (std::vector<std::string>{"hide", "each way 100", "use game-context for 100",
                                                 "use - for 100"}));
}

}  // namespace
}  // namespace marlovex
