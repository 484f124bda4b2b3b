#include "gamewin/packed_size.h"

#include <zlib.h>

#include <cassert>
#include <vector>

namespace marlovex {
namespace {

// The marker 0x033E0F0D and the unpacked length, 4 bytes each, precede the
// zlib stream; only their length matters here.
constexpr std::size_t kPackedHeaderSize = 8;
constexpr int kLevel = 6;  // zlib's default level

}  // namespace

std::size_t PackedSize(std::string_view bytes) {
  if (bytes.empty()) return kPackedHeaderSize;
  // compressBound is the documented worst case, so compress2 cannot run out
  // of room; uLong is 32-bit on Windows, which bounds the input to 4 GiB.
  assert(bytes.size() <= 0xFFFFFFFFu);
  const auto source_length = static_cast<uLong>(bytes.size());
  uLongf packed_length = compressBound(source_length);
  std::vector<Bytef> packed(packed_length);
  const int status = compress2(packed.data(), &packed_length,
                               reinterpret_cast<const Bytef*>(bytes.data()), source_length, kLevel);
  assert(status == Z_OK);  // only Z_MEM_ERROR remains possible
  if (status != Z_OK) return kPackedHeaderSize + source_length;
  return kPackedHeaderSize + packed_length;
}

}  // namespace marlovex
