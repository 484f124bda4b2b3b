#include "assistant/capture_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assistant/commands.h"
#include "board/geometry.h"
#include "support/assistant_fixture.h"
#include "support/stretched_board.h"

namespace marlovex {
namespace {

using testing::FakeClock;
using testing::FakeLocator;
using testing::FakeRunTimer;
using testing::PracticeBoardPicture;
using testing::RecordingPoster;
using testing::Smoothing;
using testing::StretchedPicture;

constexpr WindowHandle kGame{100};
constexpr std::int32_t kHome = 1;
constexpr std::int32_t kF1 = 2;

// A picture nothing reads as a board: black, at the game's own size.
std::string Black() {
  Image black;
  black.Create(640, 600, 24);
  return std::move(black).Serialize();
}

// A desktop whose system gives each way of capture its own picture of the
// game, as real Windows or Wine does, and takes every later picture the
// way it was told to keep (by default, the window DC's, as a stretched
// window is taken).
class WaysSnapshots final : public SnapshotSource {
 public:
  Capture WindowSnapshot(WindowHandle window) override {
    const CaptureWay way = kept_way && window == kept_window ? *kept_way : CaptureWay::kWindowDc;
    ++taken[way];
    const auto it = pictures.find(way);
    return CaptureOfFile(it != pictures.end() ? it->second : std::string{}, way);
  }
  std::vector<Capture> PicturesEachWay(WindowHandle window) override {
    std::vector<Capture> each;
    for (const CaptureWay way : offered) {
      if (window != kGame) continue;
      const auto it = pictures.find(way);
      each.push_back(CaptureOfFile(it != pictures.end() ? it->second : std::string{}, way));
    }
    return each;
  }
  void UseWay(WindowHandle window, std::optional<CaptureWay> way) override {
    kept_window = window;
    kept_way = way;
    ++told;
  }

  // The game at its own size is offered one way, stretched three.
  std::vector<CaptureWay> offered{CaptureWay::kGameContext, CaptureWay::kPrintWindow,
                                  CaptureWay::kWindowDc};
  std::map<CaptureWay, std::string> pictures;
  std::map<CaptureWay, int> taken;
  WindowHandle kept_window{};
  std::optional<CaptureWay> kept_way;
  int told = 0;
};

class CaptureChoiceTest : public ::testing::Test {
 public:
  CaptureChoiceTest() {
    Restart();
    // The practice game's window, 640 x 600 in its own pixels.
    WindowEntry& game = locator.windows.front();
    game.width = 640;
    game.height = 600;
  }

  // An assistant just started, its keys Home and F1.
  void Restart() {
    state = AssistantState{};
    state.hotkeys = HotkeyIds{kF1, 0, kHome, 0};
  }

  // The game as Wine 10 shows it at `percent`: the game's context gives the
  // top-left of the stretched picture, PrintWindow a black one, the window
  // DC the stretched copy.
  void ShowLikeWine(int percent) {
    const Image stretched = StretchedPicture(own_, percent, Smoothing::kBilinear);
    snapshots.pictures = {{CaptureWay::kGameContext, CutUnmarked(stretched)},
                          {CaptureWay::kPrintWindow, Black()},
                          {CaptureWay::kWindowDc, stretched.Serialize()}};
    snapshots.offered = {CaptureWay::kGameContext, CaptureWay::kPrintWindow, CaptureWay::kWindowDc};
  }

  // The game as Windows shows it stretched: the copy in its context is the
  // game's own picture.
  void ShowLikeWindows(int percent) {
    ShowLikeWine(percent);
    snapshots.pictures[CaptureWay::kGameContext] = own_.Serialize();
  }

  // The same, in the shape of the others.
  void ShowUnscaledAt(int) { ShowUnscaled(); }

  // The game at its own size, taken one way.
  void ShowUnscaled() {
    snapshots.pictures = {{CaptureWay::kGameContext, own_.Serialize()},
                          {CaptureWay::kWindowDc, own_.Serialize()}};
    snapshots.offered = {CaptureWay::kGameContext};
  }

  std::string LogText() const { return std::string(state.log.Pending()); }

  AssistantState state;
  FakeLocator locator;
  RecordingPoster poster;
  WaysSnapshots snapshots;
  FakeRunTimer timer;
  FakeClock clock;
  Platform platform{locator, snapshots, poster, timer, clock};

 private:
  // The game's 640 x 600 at the top-left of `stretched`, with no mark.
  static std::string CutUnmarked(const Image& stretched) {
    Image cut = stretched.Cut({0, 0, 640, 600});
    cut.SetResolution({});
    return std::move(cut).Serialize();
  }

  Image own_ = PracticeBoardPicture(7, practice::LayoutKind::kFull);
};

TEST_F(CaptureChoiceTest, HomeKeepsTheWayThatGivesTheGamesOwnPixels) {
  struct Case {
    std::string name;
    void (CaptureChoiceTest::*show)(int);
    int percent;
    CaptureWay kept;
    std::string logged;
  };
  const Case cases[] = {
      {"Windows at 150%", &CaptureChoiceTest::ShowLikeWindows, 150, CaptureWay::kGameContext,
       "capture home way=game-context scale=100 game-context=own,plausible "
       "print-window=own,doubtful window-dc=stretched,plausible"},
      {"Wine at 125%", &CaptureChoiceTest::ShowLikeWine, 125, CaptureWay::kWindowDc,
       "capture home way=window-dc scale=125 game-context=own,doubtful "
       "print-window=own,doubtful window-dc=stretched,plausible"},
      {"Wine at 200%", &CaptureChoiceTest::ShowLikeWine, 200, CaptureWay::kWindowDc,
       "capture home way=window-dc scale=200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    (this->*c.show)(c.percent);
    OnHotkey(state, platform, kHome);
    EXPECT_EQ(state.status.read, (BoardSummary{208, 26, 0}));
    EXPECT_EQ(snapshots.kept_window, kGame);
    EXPECT_EQ(snapshots.kept_way, c.kept);
    EXPECT_NE(LogText().find(c.logged), std::string::npos) << LogText();
    // Later looks are taken the way kept, and find the game as read.
    snapshots.taken.clear();
    OnHotkey(state, platform, kF1);
    // Its pair clicked, in flight until a look sees the game take it.
    EXPECT_EQ(state.model.board().TileCount(), 206);
    EXPECT_TRUE(RunInProgress(state));
    EXPECT_GT(snapshots.taken[c.kept], 0);
    EXPECT_EQ(snapshots.taken.size(), 1u);
  }
}

TEST_F(CaptureChoiceTest, AGameShownAtItsOwnSizeKeepsNoWay) {
  // Kept, a way would outlive a move of the game to a scaled monitor, where
  // it may give no picture of the game at all.
  ShowUnscaled();
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(state.status.read, (BoardSummary{208, 26, 0}));
  EXPECT_EQ(snapshots.told, 1);
  EXPECT_EQ(snapshots.kept_way, std::nullopt);
  EXPECT_NE(LogText().find("capture home way=game-context scale=100 game-context=own,plausible"),
            std::string::npos)
      << LogText();
}

TEST_F(CaptureChoiceTest, NoWayIsKeptForAWindowHomeDidNotBind) {
  locator.windows.clear();
  OnHotkey(state, platform, kHome);
  EXPECT_EQ(snapshots.told, 0);
  EXPECT_EQ(LogText().find("capture"), std::string::npos) << LogText();
}

TEST_F(CaptureChoiceTest, AChangeOfScaleReadsTheBoardAfresh) {
  struct Case {
    std::string name;
    void (CaptureChoiceTest::*before)(int);
    int before_percent;
    void (CaptureChoiceTest::*after)(int);
    int after_percent;
    std::optional<CaptureWay> kept;
    std::int32_t scale;
  };
  const Case cases[] = {
      {"Wine, 150% to 125%", &CaptureChoiceTest::ShowLikeWine, 150,
       &CaptureChoiceTest::ShowLikeWine, 125, CaptureWay::kWindowDc, 125},
      {"Wine, 200% to 150%", &CaptureChoiceTest::ShowLikeWine, 200,
       &CaptureChoiceTest::ShowLikeWine, 150, CaptureWay::kWindowDc, 150},
      // The game moved from a 100% monitor to a 150% one: the window DC's
      // stretched copy shows the change, and the way chosen again gives
      // the game's own pixels.
      {"Windows, 100% to 150%", &CaptureChoiceTest::ShowUnscaledAt, 100,
       &CaptureChoiceTest::ShowLikeWindows, 150, CaptureWay::kGameContext, 100},
      {"Wine, 150% to 100%", &CaptureChoiceTest::ShowLikeWine, 150,
       &CaptureChoiceTest::ShowUnscaledAt, 100, std::nullopt, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    (this->*c.before)(c.before_percent);
    OnHotkey(state, platform, kHome);
    ASSERT_EQ(state.status.read, (BoardSummary{208, 26, 0}));
    const Board old_board = state.model.board();

    (this->*c.after)(c.after_percent);
    OnHotkey(state, platform, kF1);
    // Read afresh, then its pair clicked, in flight until the game shows it.
    EXPECT_EQ(state.model.board().TileCount(), 206);
    EXPECT_EQ(state.status.kind, StatusKind::kBoardChanged);
    EXPECT_EQ(snapshots.kept_way, c.kept);
    EXPECT_EQ(state.model.stretch().x.seen * 100 / state.model.stretch().x.own, c.scale);
    EXPECT_NE(LogText().find("capture again way="), std::string::npos) << LogText();
    // Nothing read at the old scale is kept: the blank picture is the new
    // read's (a plain one reads alike at every scale), and this round's
    // pictures are the new scale's alone.
    EXPECT_EQ(state.model.recognition().blank_template, state.model.blank());
    if (c.scale == c.before_percent) continue;  // the same pictures as before
    int old_known = 0;
    for (CellIndex k = 1; k <= kCellCount; ++k) {
      old_known += state.model.known().Contains(old_board.at(k).image) ? 1 : 0;
    }
    EXPECT_EQ(old_known, 0);
  }
}

TEST(SameScaleTest, OneScaleWithinHalfAPercent) {
  const auto stretch = [](std::int32_t seen, std::int32_t own) {
    return PictureStretch{{seen, own}, {seen, own}};
  };
  struct Case {
    std::string name;
    PictureStretch a;
    PictureStretch b;
    bool same;
  };
  const Case cases[] = {
      {"none and none", {}, {}, true},
      {"150% in other terms", stretch(3, 2), stretch(960, 640), true},
      // 641 pixels shown on 961: the same 150%, rounded on another size.
      {"150% of another window size", stretch(3, 2), stretch(961, 641), true},
      {"150% and 125%", stretch(3, 2), stretch(5, 4), false},
      {"none and 101%", {}, stretch(101, 100), false},
      {"none and 125%", {}, stretch(5, 4), false},
      {"one axis differs", stretch(3, 2), PictureStretch{{3, 2}, {5, 4}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SameScale(c.a, c.b), c.same);
    EXPECT_EQ(SameScale(c.b, c.a), c.same);
  }
}

TEST(ScaleChangedTest, NoPictureIsNoChangeOfScale) {
  const Image stretched = StretchedPicture(PracticeBoardPicture(3, practice::LayoutKind::kFull),
                                           150, Smoothing::kNearest);
  const Capture capture = CaptureOfFile(stretched.Serialize());
  EXPECT_FALSE(ScaleChanged(StretchOf(stretched), capture));
  EXPECT_TRUE(ScaleChanged({}, capture));
  EXPECT_FALSE(ScaleChanged(StretchOf(stretched), Capture{}));
}

}  // namespace
}  // namespace marlovex
