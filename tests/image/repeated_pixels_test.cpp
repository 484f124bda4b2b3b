// Finding how a picture stretched by repeating pixels maps the game's
// pixels, and reading them back: byte for byte at every scale and wherever
// the system takes its sample within a screen pixel; a smooth stretch is
// never taken for one.
#include "image/repeated_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "image/image.h"
#include "image/resample.h"
#include "support/stretched_board.h"

namespace marlovex {
namespace {

using testing::Smoothing;

// A 64 x 48 picture whose neighbouring pixels all differ, with a flat
// band (as the background between cells is) that repeats either way.
Image Patterned() {
  Image picture;
  picture.Create(64, 48, 24);
  for (std::int32_t y = 0; y < 48; ++y) {
    for (std::int32_t x = 0; x < 64; ++x) {
      const bool band = x >= 20 && x < 26;
      picture.SetPixel(x, y,
                       band ? Rgb(46, 74, 58)
                            : Rgb(static_cast<std::uint8_t>(37 * x + 11 * y),
                                  static_cast<std::uint8_t>(5 * x * y + 3), 0x80));
    }
  }
  return picture;
}

// `own` stretched by `percent` % with screen pixel x copying game pixel
// floor((x * own + offset) / seen) along both axes.
Image Repeated(const Image& own, std::int32_t percent, std::int32_t offset) {
  const RepeatedAxis axis{100, percent, offset};
  Image seen;
  seen.Create(own.width() * percent / 100, own.height() * percent / 100, 24);
  for (std::int32_t y = 0; y < seen.height(); ++y) {
    for (std::int32_t x = 0; x < seen.width(); ++x) {
      seen.SetPixel(x, y, own.pixel(axis.GamePixel(x), axis.GamePixel(y)));
    }
  }
  MarkStretch(seen, own.width(), own.height(), seen.width(), seen.height());
  return seen;
}

constexpr std::int32_t kPercents[] = {125, 150, 175, 200, 250};

TEST(RepeatedPixelsTest, EveryOffsetAtEveryScaleGivesBackTheGamesPixels) {
  const Image own = Patterned();
  const PixelRect whole{0, 0, own.width(), own.height()};
  for (const std::int32_t percent : kPercents) {
    for (std::int32_t offset = 0; offset < percent; offset += 10) {
      SCOPED_TRACE(std::to_string(percent) + "%, offset " + std::to_string(offset));
      const Image seen = Repeated(own, percent, offset);
      const std::optional<PixelRepetition> found =
          FindPixelRepetition(seen, StretchOf(seen), whole);
      ASSERT_TRUE(found.has_value());
      // All but the edge, which an offset may push off the picture; and a
      // part alone, as a cell is read.
      for (const PixelRect part : {PixelRect{2, 2, 60, 44}, PixelRect{7, 5, 26, 30}}) {
        EXPECT_TRUE(SampleRepeated(seen, part, *found).Serialize() == own.Cut(part).Serialize());
      }
    }
  }
}

// A window whose size the scale does not divide: 63 x 47 shown as 78 x 58
// (about 124 %), each axis mapped as its own sides say.
TEST(RepeatedPixelsTest, AWindowTheScaleDoesNotDivideIsMappedByItsSides) {
  const Image own = Patterned().Cut({0, 0, 63, 47});
  for (const std::int32_t offset : {0, 31, 77}) {
    SCOPED_TRACE("offset " + std::to_string(offset));
    const RepeatedAxis across{63, 78, offset};
    const RepeatedAxis down{47, 58, offset % 58};
    Image seen;
    seen.Create(78, 58, 24);
    for (std::int32_t y = 0; y < 58; ++y) {
      for (std::int32_t x = 0; x < 78; ++x) {
        seen.SetPixel(x, y, own.pixel(across.GamePixel(x), down.GamePixel(y)));
      }
    }
    MarkStretch(seen, 63, 47, 78, 58);
    const PixelRect inner{2, 2, 58, 42};
    const std::optional<PixelRepetition> found = FindPixelRepetition(seen, StretchOf(seen), inner);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(SampleRepeated(seen, inner, *found).Serialize() == own.Cut(inner).Serialize());
  }
}

// The test stretches: centred or from the corner, repeated or smoothed.
TEST(RepeatedPixelsTest, OnlyAStretchThatRepeatsPixelsIsFound) {
  const Image own = Patterned();
  const PixelRect whole{0, 0, own.width(), own.height()};
  for (const std::int32_t percent : kPercents) {
    for (const Smoothing smoothing : testing::kSmoothings) {
      SCOPED_TRACE(std::to_string(percent) + "% " + testing::NameOf(smoothing));
      const Image seen = testing::StretchedPicture(own, percent, smoothing);
      const std::optional<PixelRepetition> found =
          FindPixelRepetition(seen, StretchOf(seen), whole);
      const bool repeats =
          smoothing == Smoothing::kNearest || smoothing == Smoothing::kNearestCorner;
      ASSERT_EQ(found.has_value(), repeats);
      if (repeats) {
        EXPECT_TRUE(SampleRepeated(seen, whole, *found).Serialize() == own.Serialize());
      }
    }
  }
}

TEST(RepeatedPixelsTest, APictureAtItsOwnSizeOrNoneHasNoRepetition) {
  const Image own = Patterned();
  EXPECT_FALSE(FindPixelRepetition(own, StretchOf(own), {0, 0, 64, 48}).has_value());
  EXPECT_FALSE(FindPixelRepetition(Image(), {{5, 4}, {5, 4}}, {0, 0, 64, 48}).has_value());
}

}  // namespace
}  // namespace marlovex
