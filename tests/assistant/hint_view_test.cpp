#include "assistant/hint_view.h"

#include <gtest/gtest.h>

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

 private:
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
  EXPECT_EQ(snapshots.WindowSnapshot(WindowHandle{200}), "picture of 200");
  EXPECT_EQ(calls.log, (std::vector<std::string>{"hide", "capture 100", "hide", "capture 200"}));
}

}  // namespace
}  // namespace marlovex
