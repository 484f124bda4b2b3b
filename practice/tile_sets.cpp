/*
 * Turns an art style and a picture number counted from 1 into pixels or a look-alike note, and
 * chooses which pictures a round's kinds show. DataOf separates the icon sets, whose pixels and
 * notes lie in tables, from blocks, for which it gives null and the picture is drawn from the
 * seed. Numbers from PicturesOfKinds go to PictureOf, so the picture set must not exceed
 * PictureCount(style).
 */
#include "tile_sets.h"

#include <cassert>
#include <numeric>

#include "seeded_rng.h"

namespace marlovex::practice {
namespace {

constexpr std::uint64_t kPictureSubsetPurpose = 4;

const IconSetData* DataOf(ArtStyle style) {
  switch (style) {
    case ArtStyle::kEmoji:
      return &kEmojiSet;
    case ArtStyle::kTango:
      return &kTangoSet;
    case ArtStyle::kOxygen:
      return &kOxygenSet;
    case ArtStyle::kBlocks:
      break;
  }
  return nullptr;
}

}  // namespace

std::optional<ArtStyle> ParseArtStyle(std::string_view name) {
  // Matches against NameOf, so a style parses once it is listed in kAllArtStyles and named there;
  // the match is exact, case included.
  for (const ArtStyle style : kAllArtStyles) {
    if (NameOf(style) == name) return style;
  }
  return std::nullopt;
}

std::string_view NameOf(ArtStyle style) {
  switch (style) {
    case ArtStyle::kEmoji:
      return "emoji";
    case ArtStyle::kTango:
      return "tango";
    case ArtStyle::kOxygen:
      return "oxygen";
    case ArtStyle::kBlocks:
      break;
  }
  return "blocks";
}

int PictureCount(ArtStyle style) {
  const IconSetData* data = DataOf(style);
  return data != nullptr ? data->count : kMaxKind;
}

TilePicture PictureOf(ArtStyle style, int picture, std::uint64_t seed) {
  assert(picture >= 1 && picture <= PictureCount(style));
  const IconSetData* data = DataOf(style);
  if (data == nullptr) return MakeTilePicture(seed, picture);
  constexpr std::size_t kBytes = std::size_t{kTileWidth} * kTileHeight * 3;
  // Pictures lie back to back at three bytes a pixel, so picture 3 starts 2 * kBytes in.
  const std::uint8_t* bytes = data->pixels + static_cast<std::size_t>(picture - 1) * kBytes;
  TilePicture p;
  for (Rgb& pixel : p) {
    pixel = Rgb{bytes[0], bytes[1], bytes[2]};
    bytes += 3;
  }
  return p;
}

IconNote NoteOf(ArtStyle style, int picture) {
  assert(picture >= 1 && picture <= PictureCount(style));
  const IconSetData* data = DataOf(style);
  if (data == nullptr) return IconNote{"", LookAlike::kNone, 0};
  return data->notes[picture - 1];
}

std::vector<int> PicturesOfKinds(int picture_set, TileKind highest, std::uint64_t round_seed) {
  assert(highest >= 0 && (picture_set == 0 || picture_set >= highest));
  std::vector<int> pictures(static_cast<std::size_t>(picture_set == 0 ? highest : picture_set));
  std::iota(pictures.begin(), pictures.end(), 1);
  if (picture_set == 0) return pictures;
  // The first `highest` places of a Fisher-Yates shuffle: a subset in a
  // random order, so which kind shows which picture changes too.
  Rng rng(MixSeed(round_seed, kPictureSubsetPurpose, static_cast<std::uint64_t>(picture_set)));
  // Place i swaps only with itself or a later place, so earlier picks stay put and no picture
  // comes twice. With picture_set 5 and i = 1, a draw of 2 swaps places 1 and 3.
  for (int i = 0; i < highest; ++i) {
    const int j = i + rng.Below(picture_set - i);
    std::swap(pictures[static_cast<std::size_t>(i)], pictures[static_cast<std::size_t>(j)]);
  }
  pictures.resize(static_cast<std::size_t>(highest));
  return pictures;
}

}  // namespace marlovex::practice
