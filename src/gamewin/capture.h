// One picture of the game window, as the snapshot source gives it: the
// pixels of the window's outer rectangle, how the system stretched them
// (image/resample.h), and the way it was taken. A capture is parsed once,
// where it enters: the Windows program builds it from the pixels it copied
// off the screen, the command-line tool and the tests from a BMP file, whose
// resolution fields carry the stretch. A capture is written back to such a
// file only where one is kept.
#pragma once

#include <string>

#include "gamewin/capture_way.h"
#include "image/image.h"
#include "image/resample.h"

namespace marlovex {

struct Capture {
  Image pixels;  // no image: no picture (no window, or nothing to copy)
  PictureStretch stretch;
  CaptureWay way = CaptureWay::kWindowDc;

  bool empty() const { return pixels.depth() == -1; }

  // The same pixels at the same stretch, however taken: the game drew
  // nothing between the two.
  friend bool operator==(const Capture& a, const Capture& b) {
    return a.stretch == b.stretch && a.pixels.Bytes() == b.pixels.Bytes();
  }
};

// The capture a BMP file holds, taken `way`: its stretch from the
// resolution fields, which the pixels then no longer carry. Bytes that are
// no BMP file (the empty string for no window) give no picture.
Capture CaptureOfFile(std::string bmp, CaptureWay way = CaptureWay::kWindowDc);

// The BMP file of `capture`, its stretch in the resolution fields; empty for
// no picture.
std::string FileOf(const Capture& capture);

}  // namespace marlovex
