// How small a byte string packs. Recognition takes the first cell picture that
// packs below a threshold as the picture of an empty cell: a uniform
// background compresses to almost nothing, a tile picture does not.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace marlovex {

// The length of the packed form: an 8-byte header (a 4-byte marker and the
// 4-byte unpacked length) followed by the zlib stream of compress2 at level 6.
// The empty string packs to the header alone, 8 bytes.
std::size_t PackedSize(std::string_view bytes);

// The same measure with one zlib stream kept for every input, rather than a
// stream's 256 KiB of working memory allocated and freed for each picture
// (most of the cost of a first capture in sanitizer builds). A copy starts
// without a stream of its own.
class Packer {
 public:
  Packer();
  Packer(const Packer&);
  Packer& operator=(const Packer&);
  ~Packer();

  std::size_t PackedSize(std::string_view bytes);

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
};

}  // namespace marlovex
