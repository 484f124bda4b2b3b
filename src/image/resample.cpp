#include "image/resample.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "image/bmp_format.h"

namespace marlovex {
namespace {

// A stretch of one axis from a resolution, in lowest terms so that the
// weights below stay small.
Stretch FromPpm(std::int32_t ppm) {
  const std::int32_t divisor = std::gcd(ppm, kUnstretchedPpm);
  return Stretch{ppm / divisor, kUnstretchedPpm / divisor};
}

bool IsStretchPpm(std::int32_t ppm) {
  return ppm > kUnstretchedPpm && ppm <= kMaxStretch * kUnstretchedPpm;
}

std::int32_t ToPpm(std::int32_t own, std::int32_t seen) {
  return static_cast<std::int32_t>((std::int64_t{seen} * kUnstretchedPpm + own / 2) / own);
}

// The picture pixels that game pixel `u` covers along one axis, and how
// much of each: in units of 1 / (2 * own) of a picture pixel, game pixel u
// spans [2 * u * seen, 2 * (u + 1) * seen) less the alignment's shift, and
// picture pixel i spans [2 * i * own, 2 * (i + 1) * own). The weights add up
// to 2 * seen.
struct Taps {
  std::int32_t first = 0;
  // A game pixel covers at most kMaxStretch picture pixels and parts of two
  // more.
  std::array<std::int32_t, kMaxStretch + 2> weights{};
  std::size_t count = 0;
};

// The alignment's shift, in units of 1 / (2 * own) of a picture pixel.
std::int64_t ShiftOf(Stretch s, Alignment alignment) {
  return alignment == Alignment::kCorner ? s.seen - s.own : 0;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

Taps TapsOf(std::int32_t u, Stretch s, Alignment alignment) {
  assert(s.seen <= kMaxStretch * s.own);
  const std::int64_t unit = 2 * std::int64_t{s.own};
  const std::int64_t from = 2 * std::int64_t{u} * s.seen - ShiftOf(s, alignment);
  const std::int64_t to = from + 2 * std::int64_t{s.seen};
  Taps taps;
  taps.first = static_cast<std::int32_t>(FloorDiv(from, unit));
  for (std::int64_t i = taps.first; i * unit < to; ++i) {
    const std::int64_t overlap = std::min((i + 1) * unit, to) - std::max(i * unit, from);
    taps.weights[taps.count++] = static_cast<std::int32_t>(overlap);
  }
  return taps;
}

}  // namespace

PictureStretch StretchOf(const Image& picture) {
  const Image::Resolution r = picture.resolution();
  if (!IsStretchPpm(r.x) || !IsStretchPpm(r.y)) return {};
  return PictureStretch{FromPpm(r.x), FromPpm(r.y)};
}

void MarkStretch(Image& picture, std::int32_t own_width, std::int32_t own_height,
                 std::int32_t seen_width, std::int32_t seen_height) {
  if (own_width <= 0 || own_height <= 0 || seen_width <= 0 || seen_height <= 0) return;
  if (own_width == seen_width && own_height == seen_height) return;
  picture.SetResolution({ToPpm(own_width, seen_width), ToPpm(own_height, seen_height)});
}

PictureStretch WindowStretch(std::int32_t own_width, std::int32_t own_height,
                             std::int32_t seen_width, std::int32_t seen_height) {
  if (own_width <= 0 || own_height <= 0 || seen_width <= 0 || seen_height <= 0) return {};
  const std::int32_t x = ToPpm(own_width, seen_width);
  const std::int32_t y = ToPpm(own_height, seen_height);
  if (!IsStretchPpm(x) || !IsStretchPpm(y)) return {};
  return PictureStretch{FromPpm(x), FromPpm(y)};
}

void MarkStretch(Image& picture, PictureStretch stretch) {
  if (stretch.IsNone()) return;
  // A stretch read from a resolution is that resolution over 96 DPI's.
  picture.SetResolution(
      {ToPpm(stretch.x.own, stretch.x.seen), ToPpm(stretch.y.own, stretch.y.seen)});
}

PixelRect StretchedRect(PixelRect own, PictureStretch stretch) {
  const auto down = [](std::int32_t v, Stretch s) {
    return static_cast<std::int32_t>(std::int64_t{v} * s.seen / s.own);
  };
  const auto up = [](std::int32_t v, Stretch s) {
    return static_cast<std::int32_t>((std::int64_t{v} * s.seen + s.own - 1) / s.own);
  };
  const std::int32_t left = down(own.x, stretch.x);
  const std::int32_t top = down(own.y, stretch.y);
  return PixelRect{left, top, up(own.x + own.width, stretch.x) - left,
                   up(own.y + own.height, stretch.y) - top};
}

Image Unstretch(const Image& picture, PixelRect own, PictureStretch stretch, Alignment alignment) {
  if (stretch.IsNone()) return picture.Cut(own);
  Image out;
  out.Create(own.width, own.height, 24);
  if (out.depth() != 24 || picture.depth() == -1) return out;

  // A cell's worth of working memory on the stack, since the look reads
  // every cell of every picture; larger rectangles take it from the heap.
  constexpr std::size_t kCellSums = 4096;
  const auto width = static_cast<std::size_t>(own.width);
  std::array<Taps, 32> few_columns;
  std::vector<Taps> many_columns;
  Taps* columns = few_columns.data();
  if (width > few_columns.size()) {
    many_columns.resize(width);
    columns = many_columns.data();
  }
  for (std::size_t i = 0; i < width; ++i) {
    columns[i] = TapsOf(own.x + static_cast<std::int32_t>(i), stretch.x, alignment);
  }
  // The picture rows the place covers.
  const Taps top = TapsOf(own.y, stretch.y, alignment);
  const Taps bottom = TapsOf(own.y + own.height - 1, stretch.y, alignment);
  const std::int32_t seen_y = top.first;
  const std::int32_t seen_height = bottom.first + static_cast<std::int32_t>(bottom.count) - seen_y;

  // The stretched rows across first: for each picture row the place
  // covers, each game column's weighted sums of blue, green and red.
  // Pixels outside the picture are black; other depths than 24 bits are
  // read a pixel at a time.
  const std::string_view bytes = picture.Bytes();
  const std::size_t stride = bmp::Stride(picture.width(), 24);
  const std::size_t rows_at = bytes.size() - stride * static_cast<std::size_t>(picture.height());
  // In 32 bits: a sum across is at most 255 * 2 * seen.x (the weights add up
  // to 2 * seen.x), under 2^23 for any stretch StretchOf gives.
  const std::size_t sum_count = static_cast<std::size_t>(seen_height) * width * 3;
  std::array<std::int32_t, kCellSums> few_sums;
  std::vector<std::int32_t> many_sums;
  std::int32_t* across = few_sums.data();
  if (sum_count > few_sums.size()) {
    many_sums.resize(sum_count);
    across = many_sums.data();
  }
  std::fill(across, across + sum_count, 0);
  for (std::int32_t r = 0; r < seen_height; ++r) {
    const std::int32_t y = seen_y + r;
    if (y < 0 || y >= picture.height()) continue;
    const auto* row = reinterpret_cast<const unsigned char*>(bytes.data()) + rows_at +
                      static_cast<std::size_t>(picture.height() - 1 - y) * stride;
    std::int32_t* sums = &across[static_cast<std::size_t>(r) * width * 3];
    for (std::size_t i = 0; i < width; ++i) {
      const Taps& taps = columns[i];
      for (std::size_t a = 0; a < taps.count; ++a) {
        const std::int32_t x = taps.first + static_cast<std::int32_t>(a);
        if (x < 0 || x >= picture.width()) continue;
        const std::int32_t w = taps.weights[a];
        if (picture.depth() == 24) {
          const unsigned char* p = row + 3 * static_cast<std::size_t>(x);
          sums[3 * i] += w * p[0];
          sums[3 * i + 1] += w * p[1];
          sums[3 * i + 2] += w * p[2];
        } else {
          const Colour c = picture.pixel(x, y);
          sums[3 * i] += w * static_cast<std::int32_t>(c >> 16 & 0xFF);
          sums[3 * i + 1] += w * static_cast<std::int32_t>(c >> 8 & 0xFF);
          sums[3 * i + 2] += w * static_cast<std::int32_t>(c & 0xFF);
        }
      }
    }
  }

  // Then down, each game row from the picture rows it covers.
  char* rows = out.PixelArray();
  const std::size_t out_stride = bmp::Stride(own.width, 24);
  const std::int64_t total = 4 * std::int64_t{stretch.x.seen} * stretch.y.seen;
  for (std::int32_t j = 0; j < own.height; ++j) {
    const Taps down = TapsOf(own.y + j, stretch.y, alignment);
    char* row = rows + static_cast<std::size_t>(own.height - 1 - j) * out_stride;
    for (std::size_t k = 0; k < width * 3; ++k) {
      std::int64_t sum = 0;
      for (std::size_t b = 0; b < down.count; ++b) {
        const std::int32_t r = down.first + static_cast<std::int32_t>(b) - seen_y;
        sum += std::int64_t{down.weights[b]} * across[static_cast<std::size_t>(r) * width * 3 + k];
      }
      row[k] = static_cast<char>((sum + total / 2) / total);
    }
  }
  return out;
}

Image SampleCentres(const Image& picture, PixelRect own, PictureStretch stretch,
                    Alignment alignment) {
  if (stretch.IsNone()) return picture.Cut(own);
  Image out;
  out.Create(own.width, own.height, 24);
  if (out.depth() != 24 || picture.depth() == -1) return out;
  // The centre of game pixel u lies at (2u + 1) * seen / (2 * own), less
  // the alignment's shift.
  const auto centre = [alignment](std::int32_t u, Stretch s) {
    return static_cast<std::int32_t>(FloorDiv(
        (std::int64_t{2} * u + 1) * s.seen - ShiftOf(s, alignment), std::int64_t{2} * s.own));
  };
  char* rows = out.PixelArray();
  const std::size_t out_stride = bmp::Stride(own.width, 24);
  for (std::int32_t j = 0; j < own.height; ++j) {
    const std::int32_t y = centre(own.y + j, stretch.y);
    char* row = rows + static_cast<std::size_t>(own.height - 1 - j) * out_stride;
    for (std::int32_t i = 0; i < own.width; ++i) {
      const Colour c = picture.pixel(centre(own.x + i, stretch.x), y);
      char* p = row + 3 * static_cast<std::size_t>(i);
      p[0] = static_cast<char>(c >> 16 & 0xFF);
      p[1] = static_cast<char>(c >> 8 & 0xFF);
      p[2] = static_cast<char>(c & 0xFF);
    }
  }
  return out;
}

std::int32_t MeanDifference(std::string_view a, std::string_view b) {
  if (a.size() != b.size() || a.size() < bmp::kHeadersSize ||
      a.compare(0, bmp::kHeadersSize, b.substr(0, bmp::kHeadersSize)) != 0) {
    return kMaxMeanDifference;
  }
  // Row padding, 0 in both, counts as agreeing samples: a cell picture has
  // 2 such bytes a row in 80.
  const std::size_t samples = a.size() - bmp::kHeadersSize;
  if (samples == 0) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(a.data()) + bmp::kHeadersSize;
  const auto* q = reinterpret_cast<const unsigned char*>(b.data()) + bmp::kHeadersSize;
  // In 32 bits, which the compiler can add up many at a time: a picture of
  // kMaxSide squared samples would need more, a cell picture far less.
  std::int64_t sum = 0;
  constexpr std::size_t kBlock = 1 << 20;  // 255 * 2^20 fits
  for (std::size_t from = 0; from < samples; from += kBlock) {
    std::int32_t part = 0;
    const std::size_t to = std::min(samples, from + kBlock);
    for (std::size_t i = from; i < to; ++i) part += std::abs(p[i] - q[i]);
    sum += part;
  }
  return static_cast<std::int32_t>(sum * 16 / static_cast<std::int64_t>(samples));
}

}  // namespace marlovex
