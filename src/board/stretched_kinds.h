// The kinds of the tiles of a picture the system stretched. A system
// stretches the whole window by one rule, so two cells that start at the
// same fraction of a screen pixel (the same phase) are resampled alike: of
// one kind, their pictures are equal but for rounding. Cells at different
// phases differ where the art has edges, by at most a fraction of the edge
// spread over a pixel, while two kinds of icon on one tile face differ in a
// small part of the cell by far more. So tiles are grouped exactly within a
// phase, and groups are joined across phases by their largest local
// difference, never by a mean over the whole cell that a small mark is lost
// in. Where that evidence is not clear, the read is left doubtful.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board.h"
#include "image/resample.h"

namespace marlovex {

// Where a cell's capture rectangle starts within a screen pixel, along each
// axis in units of 1 / own of a screen pixel.
struct CellPhase {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend constexpr bool operator==(const CellPhase&, const CellPhase&) = default;
};

CellPhase PhaseOf(CellPos p, PictureStretch stretch);

// The phase of a picture that was read from some other cell than the one it
// is placed in: no other tile shares it.
inline constexpr CellPhase kNoPhase{-1, -1};

// Two cell pictures at one phase show one tile when no colour sample differs
// by more than this: what a resampler that rounds a little differently from
// place to place leaves.
inline constexpr std::int32_t kRoundingSlack = 2;

// Whether two serialized pictures of one size differ by at most `slack` in
// every byte (their headers and row padding equal).
bool NearlyEqual(std::string_view a, std::string_view b, std::int32_t slack = kRoundingSlack);

// A cell picture smoothed over 3 x 3 pixels (the outermost ring left out,
// where the neighbouring gap bleeds in): a sub-pixel shift of an edge moves
// its smoothed picture a little, a mark of a few pixels much.
class CellDetail {
 public:
  CellDetail() = default;
  // `cell`: a serialized 26 x 30, 24-bit cell picture; anything else gives
  // a detail as far from every other as can be.
  explicit CellDetail(const CellImage& cell);

  // The largest difference of one colour sample between the two smoothed
  // pictures, in levels (0..255), less what a change of phase may move a
  // sample on an edge. Stops counting once past `enough`. `margin` leaves
  // out that many more pixels at the cell's edge.
  std::int32_t Distance(const CellDetail& other, std::int32_t enough = 255,
                        std::int32_t margin = 0) const;

 private:
  static constexpr std::size_t kSamples = 24 * 28 * 3;
  bool valid_ = false;
  std::array<std::int16_t, kSamples> sums_{};  // 9 times the smoothed levels
  // For each sample, the largest step to a neighbouring sample: how far a
  // shift of a fraction of a pixel can move it.
  std::array<std::int16_t, kSamples> slopes_{};
};

// Across phases, groups whose smoothed pictures lie this close show one
// kind, and groups this far apart or more show two; anything between is no
// evidence either way and leaves the read doubtful. Measured on icon art
// stretched 125 % to 250 % by repeating, bilinear and bicubic resamplers.
inline constexpr std::int32_t kSameKindDetail = 14;
inline constexpr std::int32_t kOtherKindDetail = 18;
// A system that blurs more (Wine's own stretch spreads one kind up to 22
// apart at 125%) is read by the spread its picture shows, up to this bound
// (StretchedKinds).
inline constexpr std::int32_t kLoosestSameKind = 30;

// One tile of a stretched picture as the grouping sees it.
struct StretchedTile {
  StretchedTile() = default;
  StretchedTile(const CellImage* averaged_picture, CellImage centres_picture, CellPhase at,
                CellImage corner_averaged_picture = {}, CellImage corner_centres_picture = {})
      : averaged(averaged_picture),
        centres(std::move(centres_picture)),
        phase(at),
        corner_averaged(std::move(corner_averaged_picture)),
        corner_centres(std::move(corner_centres_picture)) {}

  // The cell read back at the game's size, each game pixel the mean of what
  // its stretched place covers (CellPicture).
  const CellImage* averaged = nullptr;
  // The same with each game pixel the one picture pixel under its centre
  // (SampleCentres): the game's own pixels where the system repeats pixels,
  // at any phase, which averaging blurs differently from phase to phase.
  CellImage centres;
  CellPhase phase;
  // Both read again as if the system took each screen pixel's sample at its
  // corner (Alignment::kCorner): a resampler that does spreads one kind's
  // phases apart in the readings above. Empty: not read so.
  CellImage corner_averaged;
  CellImage corner_centres;
};

// How far apart two tiles' smoothed pictures are: the nearest of the
// averaged and the centre-sampled readings, centred and from the corner,
// each being the one some resampler leaves closest to the game's own
// pixels.
std::int32_t DetailDistance(const StretchedTile& a, const StretchedTile& b);

// For each tile (in CellIndex order), its kind: 1, 2, 3, ... by first
// appearance. Tiles whose kind the evidence leaves in doubt each get a kind
// of their own, so that the board is never plausible.
std::vector<TileType> StretchedKinds(const std::vector<StretchedTile>& tiles);

}  // namespace marlovex
