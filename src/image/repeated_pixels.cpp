#include "image/repeated_pixels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <vector>

#include "image/bmp_format.h"

namespace marlovex {
namespace {

// The rows of a 24- or 32-bit picture in place.
class Pixels {
 public:
  explicit Pixels(const Image& picture)
      : width_(picture.width()),
        height_(picture.height()),
        bytes_(static_cast<std::size_t>(std::max(picture.depth(), 0) / 8)) {
    const std::string_view file = picture.Bytes();
    stride_ = bmp::Stride(width_, picture.depth());
    bottom_ = file.data() + file.size() - stride_ * static_cast<std::size_t>(height_);
  }

  const unsigned char* Row(std::int32_t y) const {
    return reinterpret_cast<const unsigned char*>(bottom_) +
           static_cast<std::size_t>(height_ - 1 - y) * stride_;
  }
  std::size_t bytes() const { return bytes_; }

  // Whether pixels x0..x1-1 of rows a and b are equal in colour.
  bool SameRun(std::int32_t a, std::int32_t b, std::int32_t x0, std::int32_t x1) const {
    const unsigned char* p = Row(a) + static_cast<std::size_t>(x0) * bytes_;
    const unsigned char* q = Row(b) + static_cast<std::size_t>(x0) * bytes_;
    const auto n = static_cast<std::size_t>(x1 - x0);
    if (bytes_ == 3) return std::memcmp(p, q, 3 * n) == 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (std::memcmp(p + 4 * i, q + 4 * i, 3) != 0) return false;
    }
    return true;
  }

  // Whether pixels x and x + 1 of row `row` are equal in colour.
  bool SameAsNext(const unsigned char* row, std::int32_t x) const {
    const unsigned char* p = row + static_cast<std::size_t>(x) * bytes_;
    return p[0] == p[bytes_] && p[1] == p[bytes_ + 1] && p[2] == p[bytes_ + 2];
  }

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::size_t bytes_;
  std::size_t stride_ = 0;
  const char* bottom_ = nullptr;
};

// One axis's own and seen, in lowest terms: the picture's side is what the
// system made of the window's, which the stretch gives to within rounding.
RepeatedAxis AxisOf(std::int32_t side, Stretch stretch) {
  const std::int64_t own = (std::int64_t{side} * stretch.own + stretch.seen / 2) / stretch.seen;
  if (own <= 0 || own >= side) return {};
  const auto divisor = static_cast<std::int32_t>(std::gcd(own, std::int64_t{side}));
  return RepeatedAxis{static_cast<std::int32_t>(own / divisor), side / divisor, 0};
}

// The screen pixels from..to-1 that copy the same game pixel as the next
// one, by `axis`.
std::vector<std::int32_t> Repeats(const RepeatedAxis& axis, std::int32_t from, std::int32_t to) {
  std::vector<std::int32_t> at;
  for (std::int32_t x = from; x + 1 < to; ++x) {
    if (axis.GamePixel(x) == axis.GamePixel(x + 1)) at.push_back(x);
  }
  return at;
}

// Each offset of `axis` in turn, the first at which every screen pixel
// that copies the same game pixel as the next passes `quick`, and then the
// list of them `whole`; nothing when none does. A smooth stretch fails
// `quick` within a few pixels at each offset.
template <typename Quick, typename Whole>
std::optional<RepeatedAxis> FirstOffset(RepeatedAxis axis, std::int32_t from, std::int32_t to,
                                        const Quick& quick, const Whole& whole) {
  if (axis.own == axis.seen) return axis;
  for (axis.offset = 0; axis.offset < axis.seen; ++axis.offset) {
    bool alike = true;
    for (std::int32_t x = from; alike && x + 1 < to; ++x) {
      alike = axis.GamePixel(x) != axis.GamePixel(x + 1) || quick(x);
    }
    if (alike && whole(Repeats(axis, from, to))) return axis;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PixelRepetition> FindPixelRepetition(const Image& picture, PictureStretch stretch,
                                                   PixelRect own_area) {
  if (stretch.IsNone() || (picture.depth() != 24 && picture.depth() != 32)) return std::nullopt;
  const PixelRect seen = StretchedRect(own_area, stretch);
  const std::int32_t x0 = std::max(seen.x, 0);
  const std::int32_t y0 = std::max(seen.y, 0);
  const std::int32_t x1 = std::min(seen.x + seen.width, picture.width());
  const std::int32_t y1 = std::min(seen.y + seen.height, picture.height());
  if (x1 - x0 < 2 || y1 - y0 < 2) return std::nullopt;
  const Pixels pixels(picture);

  // Down first, each offset tried at a few columns spread over the area
  // before whole rows are compared: a smooth stretch is ruled out there.
  constexpr std::int32_t kProbes = 16;
  std::array<std::int32_t, kProbes> probe_columns{};
  for (std::int32_t i = 0; i < kProbes; ++i) {
    probe_columns[static_cast<std::size_t>(i)] = x0 + (2 * i + 1) * (x1 - x0) / (2 * kProbes);
  }
  const auto same_at_probes = [&](std::int32_t y) {
    const unsigned char* a = pixels.Row(y);
    const unsigned char* b = pixels.Row(y + 1);
    return std::all_of(probe_columns.begin(), probe_columns.end(), [&](std::int32_t x) {
      const std::size_t at = static_cast<std::size_t>(x) * pixels.bytes();
      return std::memcmp(a + at, b + at, 3) == 0;
    });
  };
  const std::optional<RepeatedAxis> down = FirstOffset(
      AxisOf(picture.height(), stretch.y), y0, y1, same_at_probes,
      [&](const std::vector<std::int32_t>& repeats) {
        return std::all_of(repeats.begin(), repeats.end(),
                           [&](std::int32_t y) { return pixels.SameRun(y, y + 1, x0, x1); });
      });
  if (!down) return std::nullopt;

  // Across: every row that starts a game row (the others repeat it), with
  // a few rows spread over the area tried first, which rule out most
  // offsets at once.
  std::vector<std::int32_t> rows;
  for (std::int32_t y = y0; y < y1; ++y) {
    if (y == y0 || down->GamePixel(y) != down->GamePixel(y - 1)) rows.push_back(y);
  }
  std::vector<bool> probed(static_cast<std::size_t>(x1 - x0), true);
  const auto probes = static_cast<std::size_t>(kProbes);
  for (std::size_t i = 0; i < probes; ++i) {
    const unsigned char* row = pixels.Row(rows[(2 * i + 1) * rows.size() / (2 * probes)]);
    for (std::int32_t x = x0; x + 1 < x1; ++x) {
      if (!pixels.SameAsNext(row, x)) probed[static_cast<std::size_t>(x - x0)] = false;
    }
  }
  const std::optional<RepeatedAxis> across = FirstOffset(
      AxisOf(picture.width(), stretch.x), x0, x1,
      [&](std::int32_t x) { return static_cast<bool>(probed[static_cast<std::size_t>(x - x0)]); },
      [&](const std::vector<std::int32_t>& repeats) {
        return std::all_of(rows.begin(), rows.end(), [&](std::int32_t y) {
          const unsigned char* row = pixels.Row(y);
          return std::all_of(repeats.begin(), repeats.end(),
                             [&](std::int32_t x) { return pixels.SameAsNext(row, x); });
        });
      });
  if (!across) return std::nullopt;
  return PixelRepetition{*across, *down};
}

Image SampleRepeated(const Image& picture, PixelRect own, const PixelRepetition& repetition) {
  Image out;
  out.Create(own.width, own.height, 24);
  if (out.depth() != 24 || picture.depth() == -1) return out;
  std::array<std::int32_t, 64> few{};
  std::vector<std::int32_t> many;
  std::int32_t* columns = few.data();
  if (static_cast<std::size_t>(own.width) > few.size()) {
    many.resize(static_cast<std::size_t>(own.width));
    columns = many.data();
  }
  for (std::int32_t i = 0; i < own.width; ++i) columns[i] = repetition.x.ScreenPixel(own.x + i);
  const bool direct = picture.depth() == 24 || picture.depth() == 32;
  const Pixels pixels(picture);
  char* rows = out.PixelArray();
  const std::size_t out_stride = bmp::Stride(own.width, 24);
  for (std::int32_t j = 0; j < own.height; ++j) {
    const std::int32_t y = repetition.y.ScreenPixel(own.y + j);
    char* to = rows + static_cast<std::size_t>(own.height - 1 - j) * out_stride;
    const bool row_inside = y >= 0 && y < picture.height();
    const unsigned char* from = direct && row_inside ? pixels.Row(y) : nullptr;
    for (std::int32_t i = 0; i < own.width; ++i) {
      const std::int32_t x = columns[i];
      char* p = to + 3 * static_cast<std::size_t>(i);
      if (!row_inside || x < 0 || x >= picture.width()) continue;  // black, as created
      if (from != nullptr) {
        std::memcpy(p, from + static_cast<std::size_t>(x) * pixels.bytes(), 3);
      } else {
        const Colour c = picture.pixel(x, y);
        p[0] = static_cast<char>(c >> 16 & 0xFF);
        p[1] = static_cast<char>(c >> 8 & 0xFF);
        p[2] = static_cast<char>(c & 0xFF);
      }
    }
  }
  return out;
}

}  // namespace marlovex
