// A picture stretched by repeating pixels. A system that stretches a window
// without smoothing shows each game pixel as a run of whole screen pixels,
// one or two long at 150 %, one or two at 125 % (one run in four of two),
// and so on: every screen pixel is a copy of one game pixel, the one the
// scale puts under it. Such a picture holds the game's own pixels exactly,
// only at places the scale fixes, and reading them there gives the game's
// picture byte for byte at any scale, which no reading that averages does.
//
// Which game pixel a screen pixel copies depends on where the system takes
// its sample (a pixel's centre, its corner, or anywhere between), so that is
// found from the picture: the offset at which every two neighbouring screen
// columns (rows) that copy one game column (row) are equal throughout.
#pragma once

#include <cstdint>
#include <optional>

#include "image/image.h"
#include "image/pixel_rect.h"
#include "image/resample.h"

namespace marlovex {

// Along one axis: screen pixel x copies game pixel floor((x * own + offset) /
// seen), `own` game pixels being shown over `seen` screen pixels (in lowest
// terms) and 0 <= offset < seen.
struct RepeatedAxis {
  std::int32_t own = 1;
  std::int32_t seen = 1;
  std::int32_t offset = 0;

  // The game pixel screen pixel x copies.
  constexpr std::int32_t GamePixel(std::int32_t x) const {
    return static_cast<std::int32_t>((std::int64_t{x} * own + offset) / seen);
  }
  // The first screen pixel that copies game pixel u.
  constexpr std::int32_t ScreenPixel(std::int32_t u) const {
    const std::int64_t need = std::int64_t{u} * seen - offset;  // x * own >= need
    return static_cast<std::int32_t>(need <= 0 ? -(-need / own) : (need + own - 1) / own);
  }

  friend constexpr bool operator==(const RepeatedAxis&, const RepeatedAxis&) = default;
};

struct PixelRepetition {
  RepeatedAxis x;
  RepeatedAxis y;

  friend constexpr bool operator==(const PixelRepetition&, const PixelRepetition&) = default;
};

// How `picture`, stretched by `stretch` (StretchOf), repeats the game's
// pixels within `own_area` (in game pixels): the offsets along each axis at
// which every two neighbouring screen columns that copy one game column are
// equal over the area's rows, and every two such rows over its columns.
// Nothing when the picture is not stretched, or no offset holds along some
// axis: a smooth stretch blends neighbouring game pixels, so two screen
// pixels of one game pixel differ wherever the game's picture changes.
// Each axis's own and seen come from the picture's size, the window shown
// whole, so that a window whose size the scale does not divide is mapped as
// the system mapped it.
std::optional<PixelRepetition> FindPixelRepetition(const Image& picture, PictureStretch stretch,
                                                   PixelRect own_area);

// The 24-bit picture of `own` (game pixels) from `picture`, each game pixel
// the screen pixel that copies it (pixels outside the picture read black):
// where `repetition` is how the picture was stretched, the game's own pixels.
Image SampleRepeated(const Image& picture, PixelRect own, const PixelRepetition& repetition);

}  // namespace marlovex
