#include "image/image.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace marlovex {
namespace {

// BMP file layout (all fields little-endian):
//   BITMAPFILEHEADER, 14 bytes: "BM", file size, two reserved words, offset of
//   the pixel rows.
//   BITMAPINFOHEADER, 40 bytes: header size, width, height (negative: rows
//   top-down), planes, bits per pixel, compression, image size, two
//   resolutions, colours used, colours important.
//   BITMAPCOREHEADER, 12 bytes (OS/2 1.x): header size, then width, height,
//   planes and bits per pixel as unsigned 16-bit values; its colour table
//   holds 3-byte RGBTRIPLEs instead of 4-byte RGBQUADs.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;  // 54

constexpr std::uint32_t kBiRgb = 0;  // uncompressed

bool IsSupportedDepth(std::int64_t depth) {
  return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
}

// Pictures of 8 bits or fewer index a colour table of 2^depth entries.
std::size_t TableEntries(std::int32_t depth) { return depth <= 8 ? std::size_t{1} << depth : 0; }

// Rows are padded to whole 32-bit words.
std::size_t Stride(std::int64_t width, std::int64_t depth) {
  return static_cast<std::size_t>((width * depth + 31) / 32 * 4);
}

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

// 5 bits of a 5-5-5 pixel back to 8, so that 0 and 31 map to 0 and 255.
std::uint8_t Widen5(std::uint32_t five) { return static_cast<std::uint8_t>(five << 3 | five >> 2); }

std::uint8_t Red(Colour c) { return c & 0xFF; }
std::uint8_t Green(Colour c) { return c >> 8 & 0xFF; }
std::uint8_t Blue(Colour c) { return c >> 16 & 0xFF; }

}  // namespace

std::string_view Describe(BmpError error) {
  static_assert(Image::kMaxSide == 16384, "kTooLarge's text names the limit");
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

void Image::Clear() {
  width_ = 0;
  height_ = 0;
  depth_ = -1;
  stride_ = 0;
  rows_at_ = 0;
  nearest_known_ = false;
  file_.clear();  // keeps the capacity: the next snapshot is usually the same size
}

std::size_t Image::SetShape(std::int32_t width, std::int32_t height, std::int32_t depth) {
  assert(IsSupportedDepth(depth) && width >= 1 && width <= kMaxSide && height >= 1 &&
         height <= kMaxSide);
  width_ = width;
  height_ = height;
  depth_ = depth;
  stride_ = Stride(width, depth);
  rows_at_ = kHeadersSize + TableEntries(depth) * 4;
  return rows_at_ + stride_ * static_cast<std::size_t>(height);
}

void Image::WriteHeaders() {
  std::memset(file_.data(), 0, kHeadersSize);
  // BITMAPFILEHEADER
  file_[0] = 'B';
  file_[1] = 'M';
  PutU32(file_, 2, static_cast<std::uint32_t>(file_.size()));  // file size
  // 6, 8: reserved, 0
  PutU32(file_, 10, static_cast<std::uint32_t>(rows_at_));  // offset of the pixel rows
  // BITMAPINFOHEADER
  PutU32(file_, 14, kInfoHeaderSize);                      // header size
  PutU32(file_, 18, static_cast<std::uint32_t>(width_));   // width
  PutU32(file_, 22, static_cast<std::uint32_t>(height_));  // height, positive: bottom-up
  PutU16(file_, 26, 1);                                    // planes
  PutU16(file_, 28, static_cast<std::uint32_t>(depth_));   // bits per pixel
  // 30 compression BI_RGB, 34 image size (may be 0 for BI_RGB), 38 and 42
  // resolutions, 46 colours used (0: the full 2^depth table), 50 colours
  // important: all 0.
}

void Image::Allocate(std::int32_t width, std::int32_t height, std::int32_t depth) {
  file_.assign(SetShape(width, height, depth), '\0');
  WriteHeaders();
}

void Image::Create(std::int32_t width, std::int32_t height, std::int32_t depth) {
  Clear();
  if (!IsSupportedDepth(depth) || width < 1 || width > kMaxSide || height < 1 ||
      height > kMaxSide) {
    return;
  }
  Allocate(width, height, depth);
  const std::size_t entries = TableEntries(depth);
  for (std::size_t i = 0; i < entries; ++i) {
    const char grey = static_cast<char>(i * 255 / (entries - 1));
    const std::size_t at = kHeadersSize + 4 * i;
    file_[at] = file_[at + 1] = file_[at + 2] = grey;  // blue, green, red; the fourth byte stays 0
  }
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
  if (!IsSupportedDepth(depth) || (info_size == kCoreHeaderSize && (depth == 16 || depth == 32))) {
    return BmpError::kBitCount;
  }
  if (compression != kBiRgb) return BmpError::kCompression;
  if (width <= 0) return BmpError::kWidth;
  if (height == 0) return BmpError::kHeight;
  const bool top_down = height < 0;
  const std::int64_t rows = top_down ? -height : height;  // 64-bit: -INT32_MIN fits
  if (width > Image::kMaxSide || rows > Image::kMaxSide) return BmpError::kTooLarge;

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
  const std::size_t stride = Stride(width, depth);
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

BmpError Image::Load(std::string file) {
  Clear();
  const std::string_view bytes = file;
  const std::variant<BmpHeader, BmpError> read = ReadBmpHeader(bytes);
  if (const BmpError* error = std::get_if<BmpError>(&read)) return *error;
  const BmpHeader& header = std::get<BmpHeader>(read);
  const std::int64_t width = header.width;
  const std::int64_t rows = header.rows;
  const std::int64_t depth = header.depth;
  const bool top_down = header.top_down;
  const std::size_t header_size = header.info_size;
  const std::size_t table_entries = header.table_entries;
  const std::size_t table_entry_size = header.table_entry_size;
  const std::size_t table_at = header.table_at;
  const std::size_t rows_offset = header.rows_offset;
  const std::size_t stride = header.stride;

  const auto used = static_cast<std::size_t>((width * depth + 7) / 8);
  const auto signed_depth = static_cast<std::int32_t>(depth);

  // Rows already where this object keeps them: take the buffer over, put the
  // headers in their canonical form, drop whatever follows the rows.
  if (header_size == kInfoHeaderSize && !top_down && table_entries == 0 &&
      rows_offset == kHeadersSize) {
    const std::size_t size =
        SetShape(static_cast<std::int32_t>(width), static_cast<std::int32_t>(rows), signed_depth);
    file_ = std::move(file);
    file_.resize(size);
    WriteHeaders();
    if (used < stride_) {  // bytes past a row's last pixel are held as 0, whatever the file had
      for (std::size_t at = rows_at_ + used; at < size; at += stride_) {
        std::memset(&file_[at], 0, stride_ - used);
      }
    }
    return BmpError::kNone;
  }

  Allocate(static_cast<std::int32_t>(width), static_cast<std::int32_t>(rows), signed_depth);
  for (std::size_t i = 0; i < table_entries; ++i) {
    const std::size_t from = table_at + i * table_entry_size;
    std::memcpy(&file_[kHeadersSize + 4 * i], &bytes[from], 3);  // blue, green, red
  }
  // Bytes of a row beyond its last pixel are left 0, whatever the file held,
  // so equal pictures serialize to equal bytes.
  for (std::int64_t r = 0; r < rows; ++r) {
    const std::int64_t from_row = top_down ? rows - 1 - r : r;  // r counts from the bottom
    std::memcpy(&file_[rows_at_ + static_cast<std::size_t>(r) * stride],
                &bytes[rows_offset + static_cast<std::size_t>(from_row) * stride], used);
  }
  return BmpError::kNone;
}

const char* Image::RowBytes(std::int32_t y) const {
  assert(depth_ != -1 && y >= 0 && y < height_);
  return file_.data() + rows_at_ + static_cast<std::size_t>(height_ - 1 - y) * stride_;
}

char* Image::RowBytes(std::int32_t y) {
  return const_cast<char*>(std::as_const(*this).RowBytes(y));
}

Colour Image::TableColour(std::uint32_t index) const {
  const auto* entry =
      reinterpret_cast<const unsigned char*>(file_.data()) + kHeadersSize + 4 * index;
  return Rgb(entry[2], entry[1], entry[0]);
}

std::uint32_t Image::NearestTableIndex(Colour colour) const {
  const auto entries = static_cast<std::uint32_t>(TableEntries(depth_));
  std::uint32_t best = 0;
  std::int32_t best_distance = -1;
  for (std::uint32_t i = 0; i < entries; ++i) {
    const Colour entry = TableColour(i);
    const std::int32_t dr = Red(entry) - Red(colour);
    const std::int32_t dg = Green(entry) - Green(colour);
    const std::int32_t db = Blue(entry) - Blue(colour);
    const std::int32_t distance = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

std::uint32_t Image::TableIndexFor(Colour colour) {
  if (!nearest_known_ || colour != nearest_colour_) {
    nearest_index_ = NearestTableIndex(colour);
    nearest_colour_ = colour;
    nearest_known_ = true;
  }
  return nearest_index_;
}

Colour Image::pixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;  // also when there is no image
  const auto* row = reinterpret_cast<const unsigned char*>(RowBytes(y));
  switch (depth_) {
    case 24: {
      const unsigned char* p = row + 3 * x;
      return Rgb(p[2], p[1], p[0]);
    }
    case 32: {
      const unsigned char* p = row + 4 * x;
      return Rgb(p[2], p[1], p[0]);
    }
    case 16: {
      // 0RRRRRGGGGGBBBBB, little-endian
      const std::uint32_t v = std::uint32_t{row[2 * x]} | std::uint32_t{row[2 * x + 1]} << 8;
      return Rgb(Widen5(v >> 10 & 31), Widen5(v >> 5 & 31), Widen5(v & 31));
    }
    case 8:
      return TableColour(row[x]);
    case 4:  // the left pixel in the high nibble
      return TableColour(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 15);
    case 1:  // the left pixel in the most significant bit
      return TableColour(row[x / 8] >> (7 - x % 8) & 1);
  }
  return 0;
}

void Image::SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  auto* row = reinterpret_cast<unsigned char*>(RowBytes(y));
  switch (depth_) {
    case 24:
    case 32: {
      unsigned char* p = row + (depth_ / 8) * x;
      p[0] = Blue(colour);
      p[1] = Green(colour);
      p[2] = Red(colour);
      return;
    }
    case 16: {
      const std::uint32_t v = std::uint32_t{Red(colour)} >> 3 << 10 |
                              std::uint32_t{Green(colour)} >> 3 << 5 |
                              std::uint32_t{Blue(colour)} >> 3;
      row[2 * x] = static_cast<unsigned char>(v & 0xFF);
      row[2 * x + 1] = static_cast<unsigned char>(v >> 8);
      return;
    }
    case 8:
      row[x] = static_cast<unsigned char>(TableIndexFor(colour));
      return;
    case 4: {
      const std::uint32_t index = TableIndexFor(colour);
      unsigned char& b = row[x / 2];
      b = static_cast<unsigned char>(x % 2 == 0 ? (b & 0x0F) | index << 4 : (b & 0xF0) | index);
      return;
    }
    case 1: {
      const unsigned bit = 0x80u >> (x % 8);
      unsigned char& b = row[x / 8];
      b = static_cast<unsigned char>(TableIndexFor(colour) ? b | bit : b & ~bit);
      return;
    }
  }
}

std::string Image::Serialize() && {
  std::string out = std::move(file_);
  Clear();
  return out;
}

}  // namespace marlovex
