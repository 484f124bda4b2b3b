// Reading the game's own pixels back out of a picture the system stretched.
// A game that declares no DPI awareness draws for 96 DPI; on a display at
// 150 % the system shows each of its pixels over 1.5 screen pixels,
// resampled, and a capture of the screen holds that stretched copy. The
// stretch travels with the capture (gamewin/capture.h) and, in a picture
// saved to a file, in the BMP's resolution fields (a game pixel is 96 DPI,
// kUnstretchedPpm pixels per metre), so a reader of the file knows how to
// take it back.
#pragma once

#include <cstdint>
#include <string_view>

#include "image/image.h"
#include "image/pixel_rect.h"

namespace marlovex {

// 96 DPI in pixels per metre, as Windows writes it into a BMP header.
inline constexpr std::int32_t kUnstretchedPpm = 3780;

// Along one axis: `own` game pixels cover `seen` picture pixels.
struct Stretch {
  std::int32_t seen = 1;
  std::int32_t own = 1;

  constexpr bool IsNone() const { return seen == own; }
  friend constexpr bool operator==(const Stretch&, const Stretch&) = default;
};

struct PictureStretch {
  Stretch x;
  Stretch y;

  constexpr bool IsNone() const { return x.IsNone() && y.IsNone(); }
  friend constexpr bool operator==(const PictureStretch&, const PictureStretch&) = default;
};

// The most a picture is taken to be stretched: twice the 200 % of the
// largest common display scale. A resolution beyond it (a scan at 300 DPI)
// is no stretch of the game's.
inline constexpr std::int32_t kMaxStretch = 4;

// The stretch `picture`'s resolution says. None unless both fields lie above
// kUnstretchedPpm and within kMaxStretch of it: files from other programs
// commonly say 72 or 96 DPI, or nothing.
PictureStretch StretchOf(const Image& picture);

// Writes into `picture`'s resolution the stretch of a window whose outer
// size is `own` in its own pixels and `seen` on the screen (the picture's
// size): each side as pixels per metre, rounded. Nothing when the sizes
// are equal or not positive.
void MarkStretch(Image& picture, std::int32_t own_width, std::int32_t own_height,
                 std::int32_t seen_width, std::int32_t seen_height);

// The stretch MarkStretch marks for those sizes, as StretchOf reads it back:
// a picture written to a file with its stretch and read again reads alike.
PictureStretch WindowStretch(std::int32_t own_width, std::int32_t own_height,
                             std::int32_t seen_width, std::int32_t seen_height);

// Writes `stretch` into `picture`'s resolution, for a file: nothing for no
// stretch.
void MarkStretch(Image& picture, PictureStretch stretch);

// Where `own` (game pixels) lies in the stretched picture, its edges
// rounded down and up to whole pixels: the pixels Unstretch reads.
PixelRect StretchedRect(PixelRect own, PictureStretch stretch);

// Where a stretch puts the game's picture within the screen's pixels.
// kCentre: each screen pixel shows the game's picture at the point its centre
// maps to, game pixel u covering screen [u, u + 1) * seen / own. kCorner: at
// the point its top-left corner maps to, as a resampler stepping through the
// source from a pixel's corner does: the same picture moved up and to the
// left by (seen - own) / (2 * own) of a screen pixel.
enum class Alignment { kCentre, kCorner };

// The 24-bit picture of `own` (a rectangle in game pixels) as the game drew
// it, from `picture` stretched by `stretch`: each game pixel the mean of the
// picture pixels its stretched place covers, weighted by how much of each it
// covers (pixels outside the picture count as black). With no stretch,
// picture.Cut(own).
Image Unstretch(const Image& picture, PixelRect own, PictureStretch stretch,
                Alignment alignment = Alignment::kCentre);

// The 24-bit picture of `own` from `picture` stretched by `stretch`, each
// game pixel taken from the one picture pixel its centre falls in. A
// stretch that repeats pixels gives the game's own pixels back exactly
// this way, whatever fraction of a screen pixel the rectangle starts at;
// a smooth one blends each with a little of its neighbours.
Image SampleCentres(const Image& picture, PixelRect own, PictureStretch stretch,
                    Alignment alignment = Alignment::kCentre);

// The mean absolute difference, per colour sample, between two serialized
// 24-bit pictures of the same size, times 16 so that fractions count: 0 for
// equal pixels, 16 * 255 at most. Pictures of different shapes are as far
// apart as can be.
std::int32_t MeanDifference(std::string_view a, std::string_view b);

inline constexpr std::int32_t kMaxMeanDifference = 16 * 255;

}  // namespace marlovex
