// Snapshots of real windows this test paints, read back through the
// portable BMP reader.
#include "gamewin/snapshot_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "gamewin/capture.h"
#include "gamewin/probe_window_win32.h"
#include "image/image.h"

namespace marlovex::win32 {
namespace {

using testing::FilledRect;
using testing::ProbeWindow;
using testing::ProbeWindowOptions;

constexpr COLORREF kRed = RGB(220, 20, 30);
constexpr COLORREF kGreen = RGB(10, 200, 40);
constexpr COLORREF kBlue = RGB(25, 35, 210);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Bytes per 24-bit BMP row: 3 per pixel, padded to a multiple of 4.
std::size_t Stride(int width) { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }

struct Probe {
  const char* name;
  int x;
  int y;
  COLORREF colour;
};

TEST(Win32SnapshotTest, PopupWindowIsCapturedPixelForPixel) {
  // WS_POPUP has no frame or caption: the outer rectangle is the client
  // area. A width of 63 makes each row carry 3 bytes of padding.
  constexpr int kWidth = 63;
  constexpr int kHeight = 47;
  ProbeWindowOptions options;
  options.outer = {620, 410, 620 + kWidth, 410 + kHeight};
  options.paint = {
      {{0, 0, 5, 4}, kRed},                                 // top-left corner
      {{kWidth - 3, kHeight - 2, kWidth, kHeight}, kBlue},  // bottom-right corner
      {{0, 20, kWidth, 21}, kGreen},                        // one full row
      {{40, 0, 41, kHeight}, kWhite},                       // one full column
  };
  ProbeWindow window(options);
  ASSERT_TRUE(window);

  const std::string bmp = FileOf(Win32SnapshotSource().WindowSnapshot(window.Handle()));
  ASSERT_EQ(bmp.size(), 54 + kHeight * Stride(kWidth));

  Image picture;
  ASSERT_EQ(picture.Load(bmp), BmpError::kNone);
  EXPECT_EQ(picture.depth(), 24);
  EXPECT_EQ(picture.width(), kWidth);
  EXPECT_EQ(picture.height(), kHeight);
  const Probe probes[] = {
      {"top-left pixel", 0, 0, kRed},
      {"last pixel of the red block", 4, 3, kRed},
      {"right of the red block", 5, 0, RGB(0, 0, 0)},
      {"below the red block", 0, 4, RGB(0, 0, 0)},
      {"bottom-right pixel", kWidth - 1, kHeight - 1, kBlue},
      {"bottom-left pixel", 0, kHeight - 1, RGB(0, 0, 0)},
      {"green row, left end", 0, 20, kGreen},
      {"green row, right end", kWidth - 1, 20, kGreen},
      {"above the green row", 10, 19, RGB(0, 0, 0)},
      {"white column, top", 40, 0, kWhite},
      {"white column, bottom", 40, kHeight - 1, kWhite},
      {"white column over the green row", 40, 20, kWhite},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(picture.pixel(p.x, p.y), Colour{p.colour});
  }
}

// A picture of part of the window: the whole window's shape, the window's
// pixels inside the part (where it lies in the window), black elsewhere.
TEST(Win32SnapshotTest, AnAreaIsCapturedInPlaceAndTheRestIsBlack) {
  constexpr int kWidth = 40;
  constexpr int kHeight = 30;
  ProbeWindowOptions options;
  options.outer = {620, 410, 620 + kWidth, 410 + kHeight};
  options.paint = {{{0, 0, kWidth, kHeight}, kWhite}};
  ProbeWindow window(options);
  ASSERT_TRUE(window);

  Win32SnapshotSource screen;
  for (const PixelRect area : {PixelRect{5, 6, 10, 8}, PixelRect{-5, 20, 50, 30}}) {
    SCOPED_TRACE(::testing::Message() << area.x << "," << area.y);
    Image picture;
    ASSERT_EQ(picture.Load(FileOf(screen.AreaSnapshot(window.Handle(), area))), BmpError::kNone);
    ASSERT_EQ(picture.width(), kWidth);
    ASSERT_EQ(picture.height(), kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool inside = area.Contains({x, y});
        ASSERT_EQ(picture.pixel(x, y), Colour{inside ? kWhite : RGB(0, 0, 0)}) << x << "," << y;
      }
    }
  }
}

TEST(Win32SnapshotTest, FramedWindowIsCapturedWithFrameAndCaption) {
  ProbeWindowOptions options;
  options.style = WS_OVERLAPPEDWINDOW;
  options.outer = {560, 300, 760, 450};
  // The client size is known only once the window exists: the green block
  // reaches past it on purpose.
  options.paint = {{{0, 0, 1, 1}, kRed}, {{1, 1, 1000, 1000}, kGreen}};
  ProbeWindow window(options);
  ASSERT_TRUE(window);

  RECT outer;
  ASSERT_TRUE(GetWindowRect(window.Hwnd(), &outer));
  RECT client;
  ASSERT_TRUE(GetClientRect(window.Hwnd(), &client));
  POINT client_origin = {0, 0};
  ASSERT_TRUE(ClientToScreen(window.Hwnd(), &client_origin));
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  ASSERT_GT(height, client.bottom) << "a caption is part of the outer rectangle";

  const std::string bmp = FileOf(Win32SnapshotSource().WindowSnapshot(window.Handle()));
  ASSERT_EQ(bmp.size(), 54 + static_cast<std::size_t>(height) * Stride(width));
  Image picture;
  ASSERT_EQ(picture.Load(bmp), BmpError::kNone);
  ASSERT_EQ(picture.width(), width);
  ASSERT_EQ(picture.height(), height);

  // The client area sits inside the capture where the frame puts it.
  const int dx = client_origin.x - outer.left;
  const int dy = client_origin.y - outer.top;
  EXPECT_EQ(picture.pixel(dx, dy), Colour{kRed});
  EXPECT_EQ(picture.pixel(dx + 1, dy + 1), Colour{kGreen});
  EXPECT_EQ(picture.pixel(dx + client.right - 1, dy + client.bottom - 1), Colour{kGreen});
}

TEST(Win32SnapshotTest, NothingToCaptureGivesTheEmptyString) {
  ProbeWindow destroyed(ProbeWindowOptions{});
  ASSERT_TRUE(destroyed);
  const WindowHandle gone = destroyed.Handle();
  destroyed.Destroy();

  ProbeWindowOptions empty_options;
  empty_options.outer = {600, 400, 600, 400};
  ProbeWindow empty(empty_options);
  ASSERT_TRUE(empty);
  RECT outer;
  ASSERT_TRUE(GetWindowRect(empty.Hwnd(), &outer));
  ASSERT_TRUE(IsRectEmpty(&outer));

  struct Case {
    const char* name;
    WindowHandle window;
  };
  const Case cases[] = {
      {"handle -1", WindowHandle{-1}},
      {"handle 0", WindowHandle{0}},
      {"a destroyed window", gone},
      {"a window of size 0 x 0", empty.Handle()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileOf(Win32SnapshotSource().WindowSnapshot(c.window)), "");
  }
}

TEST(Win32SnapshotTest, MinimisedWindowGivesTheEmptyStringUntilRestored) {
  ProbeWindowOptions options;
  options.outer = {600, 400, 680, 460};
  options.paint = {{{0, 0, 80, 60}, kGreen}};
  ProbeWindow window(options);
  ASSERT_TRUE(window);

  ShowWindow(window.Hwnd(), SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(window.Hwnd()));
  // The minimised bar still has a rectangle with pixels in it.
  RECT outer;
  ASSERT_TRUE(GetWindowRect(window.Hwnd(), &outer));
  ASSERT_FALSE(IsRectEmpty(&outer));
  EXPECT_TRUE(FileOf(Win32SnapshotSource().WindowSnapshot(window.Handle())).empty())
      << "a picture of the minimised bar";

  ShowWindow(window.Hwnd(), SW_RESTORE);
  UpdateWindow(window.Hwnd());
  Image picture;
  ASSERT_EQ(picture.Load(FileOf(Win32SnapshotSource().WindowSnapshot(window.Handle()))),
            BmpError::kNone);
  EXPECT_EQ(picture.width(), 80);
  EXPECT_EQ(picture.height(), 60);
  EXPECT_EQ(picture.pixel(40, 30), Colour{kGreen});
}

// A window the system shows at its own size gives its own pixels one way:
// Home has nothing to choose, and a way kept for the window (for when it
// was stretched) does not take its place.
TEST(Win32SnapshotTest, AWindowAtItsOwnSizeIsTakenOneWayWhateverWayIsKept) {
  constexpr int kWidth = 50;
  constexpr int kHeight = 40;
  ProbeWindowOptions options;
  options.outer = {620, 410, 620 + kWidth, 410 + kHeight};
  options.paint = {{{0, 0, kWidth, kHeight}, kGreen}, {{0, 0, 3, 3}, kRed}};
  ProbeWindow window(options);
  ASSERT_TRUE(window);

  Win32SnapshotSource screen;
  const std::string own = FileOf(screen.WindowSnapshot(window.Handle()));
  Image picture;
  ASSERT_EQ(picture.Load(own), BmpError::kNone);
  ASSERT_EQ(picture.pixel(1, 1), Colour{kRed});
  ASSERT_EQ(picture.pixel(kWidth - 1, kHeight - 1), Colour{kGreen});

  const std::vector<Capture> each = screen.PicturesEachWay(window.Handle());
  ASSERT_EQ(each.size(), 1u);
  EXPECT_EQ(each.front().way, CaptureWay::kGameContext);
  EXPECT_EQ(FileOf(each.front()), own);

  for (const CaptureWay kept : {CaptureWay::kPrintWindow, CaptureWay::kWindowDc}) {
    SCOPED_TRACE(CaptureWayCode(kept));
    screen.UseWay(window.Handle(), kept);
    EXPECT_EQ(FileOf(screen.WindowSnapshot(window.Handle())), own);
  }
}

}  // namespace
}  // namespace marlovex::win32
