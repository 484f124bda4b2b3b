#include "support/stretched_board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "board_view.h"
#include "image/bmp_format.h"
#include "image/resample.h"

namespace marlovex::testing {

Image PracticeBoardPicture(std::uint64_t seed, practice::LayoutKind layout) {
  return PracticeBoardPicture(seed, practice::MakeLayout(seed, layout));
}

Image PracticeBoardPicture(std::uint64_t seed, const practice::Kinds& kinds) {
  return PracticeBoardPicture(practice::TileArt(seed, practice::kMaxKind), kinds);
}

Image PracticeBoardPicture(const practice::TileArt& art, const practice::Kinds& kinds) {
  const practice::GameBoard board(kinds);
  practice::Frame frame;
  practice::RenderBoard(board, art, frame);
  Image picture;
  picture.Create(practice::kWindowWidth, practice::kWindowHeight, 24);
  const std::size_t stride = bmp::Stride(practice::kWindowWidth, 24);
  for (std::int32_t y = 0; y < practice::kWindowHeight; ++y) {
    char* row =
        picture.PixelArray() + static_cast<std::size_t>(practice::kWindowHeight - 1 - y) * stride;
    for (std::int32_t x = 0; x < practice::kWindowWidth; ++x) {
      const practice::Rgb c = frame.At(x, y);
      row[3 * x] = static_cast<char>(c.b);
      row[3 * x + 1] = static_cast<char>(c.g);
      row[3 * x + 2] = static_cast<char>(c.r);
    }
  }
  return picture;
}

Image StretchedPicture(const Image& own, std::int32_t percent, Smoothing smoothing) {
  const std::int32_t width = own.width() * percent / 100;
  const std::int32_t height = own.height() * percent / 100;
  // The game's pixels once, as red, green and blue, clamped at the edges.
  std::vector<std::array<double, 3>> pixels(static_cast<std::size_t>(own.width()) *
                                            static_cast<std::size_t>(own.height()));
  for (std::int32_t y = 0; y < own.height(); ++y) {
    for (std::int32_t x = 0; x < own.width(); ++x) {
      const Colour c = own.pixel(x, y);
      pixels[static_cast<std::size_t>(y * own.width() + x)] = {static_cast<double>(c & 0xFF),
                                                               static_cast<double>(c >> 8 & 0xFF),
                                                               static_cast<double>(c >> 16 & 0xFF)};
    }
  }
  const auto at = [&](std::int32_t x, std::int32_t y) -> const std::array<double, 3>& {
    x = std::clamp(x, 0, own.width() - 1);
    y = std::clamp(y, 0, own.height() - 1);
    return pixels[static_cast<std::size_t>(y * own.width() + x)];
  };
  Image seen;
  seen.Create(width, height, 24);
  const double scale = percent / 100.0;
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      // The screen pixel's centre in the game's pixels.
      const double u = (x + 0.5) / scale - 0.5;
      const double v = (y + 0.5) / scale - 0.5;
      std::array<double, 3> out{};
      if (smoothing == Smoothing::kNearest) {
        out = at(static_cast<std::int32_t>(std::floor(u + 0.5)),
                 static_cast<std::int32_t>(std::floor(v + 0.5)));
      } else {
        const auto x0 = static_cast<std::int32_t>(std::floor(u));
        const auto y0 = static_cast<std::int32_t>(std::floor(v));
        const double fx = u - x0;
        const double fy = v - y0;
        for (std::size_t k = 0; k < 3; ++k) {
          const double top = at(x0, y0)[k] * (1 - fx) + at(x0 + 1, y0)[k] * fx;
          const double bottom = at(x0, y0 + 1)[k] * (1 - fx) + at(x0 + 1, y0 + 1)[k] * fx;
          out[k] = top * (1 - fy) + bottom * fy;
        }
      }
      // Written in place (blue, green, red, rows bottom-up): a picture of
      // a million pixels is drawn for many tests.
      char* pixel = seen.PixelArray() +
                    static_cast<std::size_t>(height - 1 - y) * bmp::Stride(width, 24) +
                    3 * static_cast<std::size_t>(x);
      for (std::size_t k = 0; k < 3; ++k) {
        pixel[2 - k] = static_cast<char>(std::lround(out[k]));
      }
    }
  }
  MarkStretch(seen, own.width(), own.height(), width, height);
  return seen;
}

}  // namespace marlovex::testing
