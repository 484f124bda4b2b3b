#include "gamewin/capture_way.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace marlovex {
namespace {

constexpr CaptureWay kContext = CaptureWay::kGameContext;
constexpr CaptureWay kPrint = CaptureWay::kPrintWindow;
constexpr CaptureWay kDc = CaptureWay::kWindowDc;

// What one way gave, shortly.
WayOutcome None(CaptureWay way) { return {way, false, false, false}; }
WayOutcome Own(CaptureWay way, bool plausible) { return {way, true, true, plausible}; }
WayOutcome Stretched(CaptureWay way, bool plausible) { return {way, true, false, plausible}; }

TEST(ChooseCaptureWayTest, KeepsTheFirstWayThatGivesTheGamesOwnPixels) {
  struct Case {
    std::string name;
    std::vector<WayOutcome> tried;
    std::optional<CaptureWay> kept;
  };
  const Case cases[] = {
      // Real Windows: the copy in the game's context is virtualised.
      {"the game's context gives its own pixels",
       {Own(kContext, true), Own(kPrint, true), Stretched(kDc, true)},
       kContext},
      {"only PrintWindow does",
       {Own(kContext, false), Own(kPrint, true), Stretched(kDc, true)},
       kPrint},
      // Wine 10: the game's context gives the top-left of the stretched
      // picture (all tiles different), PrintWindow a black one.
      {"neither does: the stretched copy",
       {Own(kContext, false), Own(kPrint, false), Stretched(kDc, true)},
       kDc},
      {"a plausible picture that is not the game's size is no own picture",
       {Stretched(kContext, true), Own(kPrint, false), Stretched(kDc, true)},
       kDc},
      {"ways that gave nothing", {None(kContext), None(kPrint), Stretched(kDc, false)}, kDc},
      // The window DC is kept even when its board is doubtful: it is read
      // as before, and the doubt is said.
      {"nothing plausible anywhere",
       {Own(kContext, false), None(kPrint), Stretched(kDc, false)},
       kDc},
      {"a plausible own picture after the window DC still wins",
       {Stretched(kDc, true), Own(kContext, true)},
       kContext},
      // A game shown at its own size is taken one way.
      {"one way, plausible", {Own(kContext, true)}, kContext},
      {"one way, doubtful", {Own(kContext, false)}, kContext},
      {"one way that gave nothing", {None(kContext)}, kContext},
      {"no window DC among doubtful ways: the first",
       {Own(kPrint, false), Own(kContext, false)},
       kPrint},
      {"nothing tried", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseCaptureWay(c.tried), c.kept);
  }
}

TEST(ChooseCaptureWayTest, AWayWithNoPictureIsNeverTakenForTheGamesOwn) {
  // Flags a broken judge might set on a way that gave nothing.
  const std::vector<WayOutcome> tried{{kContext, false, true, true}, Stretched(kDc, true)};
  EXPECT_EQ(ChooseCaptureWay(tried), kDc);
}

}  // namespace
}  // namespace marlovex
