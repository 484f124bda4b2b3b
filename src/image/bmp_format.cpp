#include "image/bmp_format.h"

#include <cstring>

namespace marlovex {
namespace {

using bmp::kCoreHeaderSize;
using bmp::kFileHeaderSize;
using bmp::kInfoHeaderSize;
using bmp::kMaxSide;

constexpr std::uint32_t kBiRgb = 0;  // uncompressed

std::uint32_t Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}
std::uint16_t ReadU16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(Byte(bytes, at) | Byte(bytes, at + 1) << 8);
}
std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 |
         Byte(bytes, at + 3) << 24;
}
std::int32_t ReadI32(std::string_view bytes, std::size_t at) {
  return static_cast<std::int32_t>(ReadU32(bytes, at));
}

void PutU16(std::string& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}
void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  PutU16(bytes, at, value & 0xFFFF);
  PutU16(bytes, at + 2, value >> 16);
}

}  // namespace

void bmp::WriteHeaders(std::string& file, std::int32_t width, std::int32_t height,
                       std::int32_t depth, std::size_t rows_at, std::size_t file_size) {
  std::memset(file.data(), 0, kHeadersSize);
  // BITMAPFILEHEADER
  file[0] = 'B';
  file[1] = 'M';
  PutU32(file, 2, static_cast<std::uint32_t>(file_size));  // file size
  // 6, 8: reserved, 0
  PutU32(file, 10, static_cast<std::uint32_t>(rows_at));  // offset of the pixel rows
  // BITMAPINFOHEADER
  PutU32(file, 14, kInfoHeaderSize);                     // header size
  PutU32(file, 18, static_cast<std::uint32_t>(width));   // width
  PutU32(file, 22, static_cast<std::uint32_t>(height));  // height, positive: bottom-up
  PutU16(file, 26, 1);                                   // planes
  PutU16(file, 28, static_cast<std::uint32_t>(depth));   // bits per pixel
  // 30 compression BI_RGB, 34 image size (may be 0 for BI_RGB), 38 and 42
  // resolutions, 46 colours used (0: the full 2^depth table), 50 colours
  // important: all 0.
}

std::string_view Describe(BmpError error) {
  static_assert(bmp::kMaxSide == 16384, "kTooLarge's text names the limit");
  switch (error) {
    case BmpError::kNone:
      return "no error";
    case BmpError::kTooShort:
      return "too short for a BMP file (under 18 bytes)";
    case BmpError::kHeaderCut:
      return "BMP info header cut short";
    case BmpError::kNotBmp:
      return "not a BMP file (no 'BM' signature)";
    case BmpError::kHeaderSize:
      return "unsupported BMP info header (only 40- and 12-byte headers are read)";
    case BmpError::kPlanes:
      return "BMP planes field is not 1";
    case BmpError::kBitCount:
      return "unsupported BMP bits per pixel";
    case BmpError::kCompression:
      return "compressed BMP (only uncompressed pictures are read)";
    case BmpError::kWidth:
      return "BMP width is zero or negative";
    case BmpError::kHeight:
      return "BMP height is zero";
    case BmpError::kTooLarge:
      return "BMP picture too large (a side over 16384 pixels)";
    case BmpError::kColourTable:
      return "BMP colour table too long or outside the file";
    case BmpError::kPixelOffset:
      return "BMP pixel offset lies inside the headers or past the end";
    case BmpError::kTruncatedPixels:
      return "BMP pixel rows cut short";
  }
  return "unknown BMP error";
}

std::variant<BmpHeader, BmpError> ReadBmpHeader(std::string_view bytes) {
  // The file header and the info header's own size field: enough to know
  // which header follows and so how long the headers are.
  constexpr std::size_t kSizeFieldEnd = kFileHeaderSize + 4;
  if (bytes.size() >= 2 && (bytes[0] != 'B' || bytes[1] != 'M')) return BmpError::kNotBmp;
  if (bytes.size() < kSizeFieldEnd) return BmpError::kTooShort;
  const std::uint32_t rows_offset = ReadU32(bytes, 10);
  const std::uint32_t info_size = ReadU32(bytes, 14);
  if (info_size != kInfoHeaderSize && info_size != kCoreHeaderSize) return BmpError::kHeaderSize;
  if (bytes.size() < kFileHeaderSize + info_size) return BmpError::kHeaderCut;

  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t planes = 0;
  std::uint32_t depth = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t colours_used = 0;
  std::size_t table_entry_size = 4;
  if (info_size == kInfoHeaderSize) {
    width = ReadI32(bytes, 18);
    height = ReadI32(bytes, 22);
    planes = ReadU16(bytes, 26);
    depth = ReadU16(bytes, 28);
    compression = ReadU32(bytes, 30);
    colours_used = ReadU32(bytes, 46);
  } else {
    width = ReadU16(bytes, 18);
    height = ReadU16(bytes, 20);
    planes = ReadU16(bytes, 22);
    depth = ReadU16(bytes, 24);
    table_entry_size = 3;
  }

  if (planes != 1) return BmpError::kPlanes;
  // BITMAPCOREHEADER allows only 1, 4, 8 and 24 bits per pixel.
  if (!bmp::IsSupportedDepth(depth) ||
      (info_size == kCoreHeaderSize && (depth == 16 || depth == 32))) {
    return BmpError::kBitCount;
  }
  if (compression != kBiRgb) return BmpError::kCompression;
  if (width <= 0) return BmpError::kWidth;
  if (height == 0) return BmpError::kHeight;
  const bool top_down = height < 0;
  const std::int64_t rows = top_down ? -height : height;  // 64-bit: -INT32_MIN fits
  if (width > kMaxSide || rows > kMaxSide) return BmpError::kTooLarge;

  // A colour-used count of 0 means the full table of 2^depth entries. Tables
  // of 16- to 32-bit pictures are optional hints and are not read.
  std::size_t table_entries = 0;
  if (depth <= 8) {
    const std::uint32_t full = 1u << depth;
    if (colours_used > full) return BmpError::kColourTable;
    table_entries = colours_used == 0 ? full : colours_used;
  }
  const std::size_t table_at = kFileHeaderSize + info_size;
  const std::size_t table_end = table_at + table_entries * table_entry_size;  // at most 1078
  if (table_end > bytes.size()) return BmpError::kColourTable;
  if (rows_offset < table_end || rows_offset > bytes.size()) return BmpError::kPixelOffset;

  // Both factors are bounded by kMaxSide, so the product cannot overflow; the
  // rows must be present, so nothing is allocated beyond the input's size.
  const std::size_t stride = bmp::Stride(width, depth);
  if (stride * static_cast<std::size_t>(rows) > bytes.size() - rows_offset) {
    return BmpError::kTruncatedPixels;
  }
  return BmpHeader{info_size,
                   static_cast<std::int32_t>(width),
                   static_cast<std::int32_t>(rows),
                   top_down,
                   static_cast<std::int32_t>(depth),
                   table_at,
                   table_entries,
                   table_entry_size,
                   rows_offset,
                   stride};
}

}  // namespace marlovex
