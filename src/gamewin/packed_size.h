// How small a byte string packs. Recognition takes the first cell picture that
// packs below a threshold as the picture of an empty cell: a uniform
// background compresses to almost nothing, a tile picture does not.
#pragma once

#include <cstddef>
#include <string_view>

namespace marlovex {

// The length of the packed form: an 8-byte header (a 4-byte marker and the
// 4-byte unpacked length) followed by the zlib stream of compress2 at level 6.
// The empty string packs to the header alone, 8 bytes.
std::size_t PackedSize(std::string_view bytes);

}  // namespace marlovex
