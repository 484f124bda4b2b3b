// The pixels of the icon tile sets, as practice/art/make_tile_sets.py draws
// them at build time from Debian's icon packages into a generated source
// file. tile_sets.h is the way in; this is only the generated file's shape.
#pragma once

#include <cstdint>

namespace marlovex::practice {

// How a picture imitates another of its set, the thing that makes real
// games' tiles hard to read.
enum class LookAlike {
  kNone,
  kRecoloured,  // the same shape in other colours
  kMarked,      // the same outline with a small mark or detail of its own
};

struct IconNote {
  const char* source;  // the emoji's codepoint or the icon's file, and its variant
  LookAlike look_alike;
  int like;  // the picture (1-based) it imitates; 0 when it imitates none
};

struct IconSetData {
  // count pictures of 26 x 30 pixels, each row-major from the top-left, 3
  // bytes (red, green, blue) a pixel.
  const std::uint8_t* pixels;
  const IconNote* notes;
  int count;
};

extern const IconSetData kEmojiSet;
extern const IconSetData kTangoSet;
extern const IconSetData kOxygenSet;

}  // namespace marlovex::practice
