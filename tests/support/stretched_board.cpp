/*
 * Renders the practice game's board into a 24-bit picture and resamples such pictures as a scaled
 * display would. The PracticeBoardPicture overloads narrow down to the one taking finished art,
 * which copies the rendered frame into bitmap rows. StretchedPicture asks AxisTaps for one table
 * of source pixels and weights per axis, then applies the horizontal table and the vertical one in
 * turn, so the smoothing kinds differ only in their tables.
 */
#include "support/stretched_board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "board_view.h"
#include "image/bmp_format.h"
#include "image/resample.h"

namespace marlovex::testing {

// The one seed picks both the layout and, in the overload called next, the tile art.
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
    // Row 0 of the frame goes last in memory, as the bitmap's rows run bottom-up.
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

const char* NameOf(Smoothing smoothing) {
  switch (smoothing) {
    case Smoothing::kNearest:
      return "repeated";
    case Smoothing::kBilinear:
      return "smoothed";
    case Smoothing::kBicubic:
      return "bicubic";
    case Smoothing::kNearestCorner:
      return "corner-rep";
    case Smoothing::kBilinearCorner:
      return "corner-smo";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

namespace {

// The game pixels one screen pixel weighs along one axis, clamped at the
// picture's edges, and their weights (which add up to 1).
struct Taps {
  // Four slots are what the bicubic case fills; the other cases use one or two, and count says how
  // many hold.
  std::array<std::int32_t, 4> at{};
  std::array<double, 4> weight{};
  std::size_t count = 0;
};

// Weight of a source pixel at distance t. Halfway between pixels the four weights are -0.0625,
// 0.5625, 0.5625 and -0.0625, which add up to 1.
double Cubic(double t) {
  constexpr double a = -0.5;
  t = std::abs(t);
  if (t < 1) return ((a + 2) * t - (a + 3)) * t * t + 1;
  if (t < 2) return ((a * t - 5 * a) * t + 8 * a) * t - 4 * a;
  return 0;
}

// Needs own of at least 1, for the clamp, and a percent above 0, for the divisions.
std::vector<Taps> AxisTaps(std::int32_t own, std::int32_t seen, std::int32_t percent,
                           Smoothing smoothing) {
  const double scale = percent / 100.0;
  std::vector<Taps> axis(static_cast<std::size_t>(seen));
  for (std::int32_t x = 0; x < seen; ++x) {
    // The screen pixel's centre in the game's pixels (or its corner).
    const bool corner =
        smoothing == Smoothing::kNearestCorner || smoothing == Smoothing::kBilinearCorner;
    // At 150 %, screen pixel 1 has its centre at 1.5 / 1.5 - 0.5 = 0.5, midway between game pixels
    // 0 and 1; by its corner it lies at 0.667.
    const double u = corner ? x / scale : (x + 0.5) / scale - 0.5;
    Taps& taps = axis[static_cast<std::size_t>(x)];
    const auto add = [&](std::int32_t i, double w) {
      // Taps past an edge fall on the edge pixel and may repeat it, so its weights add up and the
      // total stays 1.
      taps.at[taps.count] = std::clamp(i, 0, own - 1);
      taps.weight[taps.count++] = w;
    };
    // Floor, not a plain cast: at 150 % pixel 0 lies at -0.167, which must give base -1 and f
    // 0.833, not base 0 and a negative f.
    const auto base = static_cast<std::int32_t>(std::floor(u));
    const double f = u - base;
    switch (smoothing) {
      case Smoothing::kNearest:
        add(static_cast<std::int32_t>(std::floor(u + 0.5)), 1);
        break;
      case Smoothing::kNearestCorner:
        add(x * 100 / percent, 1);  // in whole numbers: x / scale may round up
        break;
      case Smoothing::kBilinear:
      case Smoothing::kBilinearCorner:
        add(base, 1 - f);
        add(base + 1, f);
        break;
      case Smoothing::kBicubic:
        for (std::int32_t i = -1; i <= 2; ++i) add(base + i, Cubic(f - i));
        break;
    }
  }
  return axis;
}

}  // namespace

Image StretchedPicture(const Image& own, std::int32_t percent, Smoothing smoothing) {
  // Multiplied before dividing, so 640 at 125 % gives 800; 125 / 100 first would give 1.
  const std::int32_t width = own.width() * percent / 100;
  const std::int32_t height = own.height() * percent / 100;
  const std::vector<Taps> across = AxisTaps(own.width(), width, percent, smoothing);
  const std::vector<Taps> down = AxisTaps(own.height(), height, percent, smoothing);
  // Across first, every game row stretched to the screen's width (red,
  // green, blue), then down: the kernels are separable, and a picture of
  // a million pixels is drawn for many tests.
  const auto w = static_cast<std::size_t>(width);
  // Starts at zero because the loop below adds into it. Kept as unrounded doubles, so that bicubic
  // overshoot survives until the second pass and rounding happens once.
  std::vector<double> rows(static_cast<std::size_t>(own.height()) * w * 3);
  for (std::int32_t y = 0; y < own.height(); ++y) {
    double* out = &rows[static_cast<std::size_t>(y) * w * 3];
    for (std::size_t x = 0; x < w; ++x) {
      const Taps& taps = across[x];
      for (std::size_t t = 0; t < taps.count; ++t) {
        const Colour c = own.pixel(taps.at[t], y);
        out[3 * x] += taps.weight[t] * (c & 0xFF);
        out[3 * x + 1] += taps.weight[t] * (c >> 8 & 0xFF);
        out[3 * x + 2] += taps.weight[t] * (c >> 16 & 0xFF);
      }
    }
  }
  Image seen;
  seen.Create(width, height, 24);
  for (std::int32_t y = 0; y < height; ++y) {
    const Taps& taps = down[static_cast<std::size_t>(y)];
    // Written in place (blue, green, red, rows bottom-up).
    char* row =
        seen.PixelArray() + static_cast<std::size_t>(height - 1 - y) * bmp::Stride(width, 24);
    for (std::size_t x = 0; x < w; ++x) {
      for (std::size_t k = 0; k < 3; ++k) {
        double v = 0;
        for (std::size_t t = 0; t < taps.count; ++t) {
          v += taps.weight[t] * rows[(static_cast<std::size_t>(taps.at[t]) * w + x) * 3 + k];
        }
        // Channel k counts red, green, blue, so 2 - k turns it into the stored order. The clamp is
        // needed because negative bicubic weights can carry v outside 0..255, and a cast alone
        // would wrap 260 to 4.
        row[3 * x + 2 - k] = static_cast<char>(std::clamp(std::lround(v), 0L, 255L));
      }
    }
  }
  MarkStretch(seen, own.width(), own.height(), width, height);
  return seen;
}

}  // namespace marlovex::testing
