// Pictures of the practice game's board as a scaled display shows them: the
// game's own 640 x 600 frame (its tile art, dealt from a seed) stretched to
// the display's scale by repeating pixels, by smoothing between them or by a
// sharper cubic, as a system may stretch a DPI-unaware window, and marked
// with its stretch as the snapshot of such a window is.
#pragma once

#include <cstdint>

#include "board_view.h"
#include "image/image.h"
#include "layout.h"

namespace marlovex::testing {

enum class Smoothing {
  kNearest,   // each screen pixel takes the game pixel under its centre
  kBilinear,  // each screen pixel blends the four game pixels round its centre
  kBicubic,   // each screen pixel weighs the 4 x 4 game pixels round its centre
              // by the cubic of Keys (a = -1/2), which overshoots at edges
  // The same two with the screen pixel's top-left corner taken for where it
  // lies, as a resampler that steps through the source from its corner does:
  // the game's picture half a screen pixel off the centred stretch.
  kNearestCorner,
  kBilinearCorner,
};

inline constexpr Smoothing kSmoothings[] = {Smoothing::kNearest, Smoothing::kBilinear,
                                            Smoothing::kBicubic, Smoothing::kNearestCorner,
                                            Smoothing::kBilinearCorner};

// "repeated", "smoothed", "bicubic", "corner-rep", "corner-smo"
const char* NameOf(Smoothing smoothing);

// The practice game's client area (which is its whole window) for the
// board of `seed` and `layout`, as a 24-bit picture.
Image PracticeBoardPicture(std::uint64_t seed, practice::LayoutKind layout);

// The same with the tiles of `kinds` (reading order), drawn in the art of
// `seed`.
Image PracticeBoardPicture(std::uint64_t seed, const practice::Kinds& kinds);

// The same with the tiles of `kinds` drawn in `art`: blocks, or icons of a
// tile set (support/icon_art.h).
Image PracticeBoardPicture(const practice::TileArt& art, const practice::Kinds& kinds);

// `own` stretched to `percent` % of its size (sides rounded down), marked
// with that stretch.
Image StretchedPicture(const Image& own, std::int32_t percent, Smoothing smoothing);

}  // namespace marlovex::testing
