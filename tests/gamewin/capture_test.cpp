// A capture taken into memory and kept as a file: the stretch goes into the
// BMP's resolution fields only there, and comes back out of them whole.
#include "gamewin/capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace marlovex {
namespace {

Capture Picture(std::int32_t width, std::int32_t height, PictureStretch stretch) {
  Capture capture;
  capture.pixels.Create(width, height, 24);
  capture.pixels.SetPixel(1, 2, Rgb(200, 30, 40));
  capture.stretch = stretch;
  return capture;
}

// The stretch a window's sizes give is the one its file says: a kept
// picture reads back at the stretch the run read it at.
TEST(CaptureTest, AKeptFileCarriesTheStretchAndNothingElseDoes) {
  const struct {
    const char* name;
    std::int32_t own_width, own_height, seen_width, seen_height;
    bool stretched;
  } cases[] = {
      {"own size", 800, 600, 800, 600, false},
      {"125 %", 800, 600, 1000, 750, true},
      {"150 %", 800, 600, 1200, 900, true},
      {"150 %, sides rounded", 806, 629, 1209, 943, true},
      {"shown smaller", 800, 600, 640, 480, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureStretch stretch =
        WindowStretch(c.own_width, c.own_height, c.seen_width, c.seen_height);
    EXPECT_EQ(!stretch.IsNone(), c.stretched);
    Image marked;
    marked.Create(c.seen_width, c.seen_height, 24);
    MarkStretch(marked, c.own_width, c.own_height, c.seen_width, c.seen_height);
    EXPECT_EQ(StretchOf(marked), stretch) << "as a file marked from the sizes says";

    const Capture taken = Picture(c.seen_width, c.seen_height, stretch);
    const std::string file = FileOf(taken);
    const Capture read = CaptureOfFile(file, CaptureWay::kScreen);
    EXPECT_EQ(read.stretch, stretch);
    EXPECT_EQ(read.way, CaptureWay::kScreen);
    EXPECT_TRUE(read == taken);
    EXPECT_EQ(read.pixels.resolution().x, 0) << "the pixels carry no stretch of their own";
    EXPECT_EQ(FileOf(read), file);
  }
}

TEST(CaptureTest, TwoCapturesAreEqualByTheirPixelsAndStretch) {
  const PictureStretch half{{3, 2}, {3, 2}};
  const Capture one = Picture(40, 30, half);
  Capture again = Picture(40, 30, half);
  again.way = CaptureWay::kGameContext;
  EXPECT_TRUE(one == again) << "however taken";

  Capture moved = again;
  moved.pixels.SetPixel(39, 29, Rgb(1, 0, 0));
  EXPECT_FALSE(one == moved);
  EXPECT_FALSE(one == Picture(40, 30, {})) << "the same pixels at another scale";
  EXPECT_FALSE(one == Capture{});
  EXPECT_TRUE(Capture{} == Capture{});
}

TEST(CaptureTest, BytesThatAreNoPictureGiveNone) {
  for (const std::string& bytes : {std::string{}, std::string("BM not a picture")}) {
    const Capture capture = CaptureOfFile(bytes, CaptureWay::kPrintWindow);
    EXPECT_TRUE(capture.empty());
    EXPECT_EQ(capture.way, CaptureWay::kPrintWindow) << "still taken that way";
    EXPECT_EQ(FileOf(capture), "");
  }
}

}  // namespace
}  // namespace marlovex
