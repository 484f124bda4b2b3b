/*
 * Moves a picture's stretch out of the BMP resolution fields on loading and back into them on
 * writing.
 */
#include "gamewin/capture.h"

#include <utility>

namespace marlovex {

Capture CaptureOfFile(std::string bmp, CaptureWay way) {
  Capture capture;
  capture.way = way;
  if (capture.pixels.Load(std::move(bmp)) != BmpError::kNone) {
    capture.pixels = Image{};
    return capture;
  }
  // Must be read before SetResolution clears its source.
  capture.stretch = StretchOf(capture.pixels);
  capture.pixels.SetResolution({});
  return capture;
}

std::string FileOf(const Capture& capture) {
  if (capture.stretch.IsNone()) return capture.pixels.Serialize();
  // The mark goes on a copy, since the capture is const.
  Image file = capture.pixels;
  MarkStretch(file, capture.stretch);
  return std::move(file).Serialize();
}

}  // namespace marlovex
