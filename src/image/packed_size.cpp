#include "image/packed_size.h"

#include <zlib.h>

#include <array>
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

struct Packer::Stream {
  z_stream zlib{};
  bool ready = false;  // deflateInit succeeded; deflateEnd is owed
  std::array<Bytef, 4096> out{};

  ~Stream() {
    if (ready) deflateEnd(&zlib);
  }
};

Packer::Packer() = default;
Packer::Packer(const Packer&) {}
Packer& Packer::operator=(const Packer&) { return *this; }
Packer::~Packer() = default;

std::size_t Packer::PackedSize(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > 0xFFFFFFFFu) return marlovex::PackedSize(bytes);
  if (!stream_) stream_ = std::make_unique<Stream>();
  Stream& s = *stream_;
  // compress2 is deflateInit at the level, one deflate to Z_FINISH and
  // deflateEnd; a reset stream with the same settings writes the same bytes,
  // however the output is split.
  if (!s.ready) {
    s.ready = deflateInit(&s.zlib, kLevel) == Z_OK;
    if (!s.ready) return marlovex::PackedSize(bytes);
  } else if (deflateReset(&s.zlib) != Z_OK) {
    return marlovex::PackedSize(bytes);
  }
  s.zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  s.zlib.avail_in = static_cast<uInt>(bytes.size());
  int status = Z_OK;
  while (status == Z_OK) {
    s.zlib.next_out = s.out.data();
    s.zlib.avail_out = static_cast<uInt>(s.out.size());
    status = deflate(&s.zlib, Z_FINISH);
  }
  if (status != Z_STREAM_END) return marlovex::PackedSize(bytes);
  return kPackedHeaderSize + s.zlib.total_out;
}

}  // namespace marlovex
