/*
 * Checks that a snapshot source wrapped round a screen and a hint hides the hint before it asks
 * the screen for pictures, and hands back what the screen gave. The fake screen and fake hint
 * write to one shared log, so a single comparison covers both the calls made and their order
 * across the two objects.
 */
#include "assistant/hint_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marlovex {
namespace {

// A picture that tells which window it was taken of: as wide as the
// window's handle.
Capture PictureOf(WindowHandle window) {
  Capture capture;
  // The handle must be a small positive number, since it becomes the width: window 100 gives a
  // picture 100 wide, window 200 one 200 wide.
  capture.pixels.Create(static_cast<std::int32_t>(HandleValue(window)), 1, 24);
  return capture;
}

// One log of what the screen and the hint were asked, in order.
struct Calls {
  std::vector<std::string> log;
};

class LoggingScreen final : public SnapshotSource {
 public:
  explicit LoggingScreen(Calls& calls) : calls_(calls) {}
  Capture WindowSnapshot(WindowHandle window) override {
    calls_.log.push_back("capture " + std::to_string(HandleValue(window)));
    return PictureOf(window);
  }
  std::vector<Capture> PicturesEachWay(WindowHandle window) override {
    calls_.log.push_back("each way " + std::to_string(HandleValue(window)));
    // Both entries hold the same pixels and differ only in the way set below.
    std::vector<Capture> each(2, PictureOf(window));
    each[0].way = CaptureWay::kGameContext;
    each[1].way = CaptureWay::kWindowDc;
    return each;
  }
  void UseWay(WindowHandle window, std::optional<CaptureWay> way) override {
    // An empty way is logged as "-", so clearing the way can be told from setting one.
    calls_.log.push_back("use " + std::string(way ? CaptureWayCode(*way) : "-") + " for " +
                         std::to_string(HandleValue(window)));
  }

 private:
  // Held by reference: the Calls must outlive the fake.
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
  EXPECT_TRUE(snapshots.WindowSnapshot(WindowHandle{100}) == PictureOf(WindowHandle{100}));
  EXPECT_TRUE(snapshots.WindowSnapshot(WindowHandle{200}) == PictureOf(WindowHandle{200}));
  // The whole log is compared, so a hide that is missing, late or doubled fails; the second
  // picture needs its own hide.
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
  snapshots.UseWay(WindowHandle{100}, CaptureWay::kGameContext);
  snapshots.UseWay(WindowHandle{100}, std::nullopt);
  // One hide serves both ways' pictures, and UseWay, which takes no picture, is expected to add
  // none.
  EXPECT_EQ(calls.log, (std::vector<std::string>{"hide", "each way 100", "use game-context for 100",
                                                 "use - for 100"}));
}

}  // namespace
}  // namespace marlovex
