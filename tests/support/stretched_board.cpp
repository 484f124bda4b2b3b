#include "support/stretched_board.h"

#include <algorithm>
#include <cmath>

#include "board_view.h"
#include "image/resample.h"

namespace marlovex::testing {

Image PracticeBoardPicture(std::uint64_t seed, practice::LayoutKind layout) {
  return PracticeBoardPicture(seed, practice::MakeLayout(seed, layout));
}

Image PracticeBoardPicture(std::uint64_t seed, const practice::Kinds& kinds) {
  const practice::GameBoard board(kinds);
  const practice::TileArt art(seed, 255);
  practice::Frame frame;
  practice::RenderBoard(board, art, frame);
  Image picture;
  picture.Create(practice::kWindowWidth, practice::kWindowHeight, 24);
  for (std::int32_t y = 0; y < practice::kWindowHeight; ++y) {
    for (std::int32_t x = 0; x < practice::kWindowWidth; ++x) {
      const practice::Rgb c = frame.At(x, y);
      picture.SetPixel(x, y, Rgb(c.r, c.g, c.b));
    }
  }
  return picture;
}

Image StretchedPicture(const Image& own, std::int32_t percent, Smoothing smoothing) {
  const std::int32_t width = own.width() * percent / 100;
  const std::int32_t height = own.height() * percent / 100;
  Image seen;
  seen.Create(width, height, 24);
  const double scale = percent / 100.0;
  const auto channel = [](Colour c, int shift) { return static_cast<double>(c >> shift & 0xFF); };
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      const double u = (x + 0.5) / scale - 0.5;
      const double v = (y + 0.5) / scale - 0.5;
      if (smoothing == Smoothing::kNearest) {
        seen.SetPixel(x, y,
                      own.pixel(static_cast<std::int32_t>(std::floor(u + 0.5)),
                                static_cast<std::int32_t>(std::floor(v + 0.5))));
        continue;
      }
      const auto x0 = static_cast<std::int32_t>(std::floor(u));
      const auto y0 = static_cast<std::int32_t>(std::floor(v));
      const double fx = u - x0;
      const double fy = v - y0;
      const auto at = [&](std::int32_t i, std::int32_t j) {
        return own.pixel(std::clamp(i, 0, own.width() - 1), std::clamp(j, 0, own.height() - 1));
      };
      std::uint8_t out[3];
      for (int k = 0; k < 3; ++k) {
        const int shift = 8 * k;
        const double top =
            channel(at(x0, y0), shift) * (1 - fx) + channel(at(x0 + 1, y0), shift) * fx;
        const double bottom =
            channel(at(x0, y0 + 1), shift) * (1 - fx) + channel(at(x0 + 1, y0 + 1), shift) * fx;
        out[k] = static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
      }
      seen.SetPixel(x, y, Rgb(out[0], out[1], out[2]));
    }
  }
  MarkStretch(seen, own.width(), own.height(), width, height);
  return seen;
}

}  // namespace marlovex::testing
