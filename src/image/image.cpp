#include "image/image.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace marlovex {
namespace {

using bmp::IsSupportedDepth;
using bmp::kHeadersSize;
using bmp::kInfoHeaderSize;
using bmp::Stride;
using bmp::TableEntries;

// 5 bits of a 5-5-5 pixel back to 8, so that 0 and 31 map to 0 and 255.
std::uint8_t Widen5(std::uint32_t five) { return static_cast<std::uint8_t>(five << 3 | five >> 2); }

std::uint8_t Red(Colour c) { return c & 0xFF; }
std::uint8_t Green(Colour c) { return c >> 8 & 0xFF; }
std::uint8_t Blue(Colour c) { return c >> 16 & 0xFF; }

// The info header's horizontal resolution field; the vertical one follows.
constexpr std::size_t kResolutionAt = bmp::kFileHeaderSize + 24;

std::int32_t ReadLe32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

void WriteLe32(std::string& bytes, std::size_t at, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(bits >> (8 * i) & 0xFF);
}

}  // namespace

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
  bmp::WriteHeaders(file_, width_, height_, depth_, rows_at_, file_.size());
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

BmpError Image::Load(std::string file) {
  Clear();
  const std::string_view bytes = file;
  const std::variant<BmpHeader, BmpError> read = ReadBmpHeader(bytes);
  if (const BmpError* error = std::get_if<BmpError>(&read)) return *error;
  const BmpHeader& header = std::get<BmpHeader>(read);
  // The one field of the headers kept as the file has it: it may say how
  // much the picture is stretched. Core headers have none.
  const Resolution resolution =
      header.info_size == kInfoHeaderSize
          ? Resolution{ReadLe32(bytes, kResolutionAt), ReadLe32(bytes, kResolutionAt + 4)}
          : Resolution{};
  const auto used = static_cast<std::size_t>((std::int64_t{header.width} * header.depth + 7) / 8);

  // Rows already where this object keeps them: take the buffer over, put the
  // headers in their canonical form, drop whatever follows the rows.
  if (header.info_size == kInfoHeaderSize && !header.top_down && header.table_entries == 0 &&
      header.rows_offset == kHeadersSize) {
    const std::size_t size = SetShape(header.width, header.rows, header.depth);
    file_ = std::move(file);
    file_.resize(size);
    WriteHeaders();
    SetResolution(resolution);
    if (used < stride_) {  // bytes past a row's last pixel are held as 0, whatever the file had
      for (std::size_t at = rows_at_ + used; at < size; at += stride_) {
        std::memset(&file_[at], 0, stride_ - used);
      }
    }
    return BmpError::kNone;
  }

  Allocate(header.width, header.rows, header.depth);
  SetResolution(resolution);
  for (std::size_t i = 0; i < header.table_entries; ++i) {
    const std::size_t from = header.table_at + i * header.table_entry_size;
    std::memcpy(&file_[kHeadersSize + 4 * i], &bytes[from], 3);  // blue, green, red
  }
  // Bytes of a row beyond its last pixel are left 0, whatever the file held,
  // so equal pictures serialize to equal bytes.
  const auto rows = static_cast<std::size_t>(header.rows);
  for (std::size_t r = 0; r < rows; ++r) {
    const std::size_t from_row = header.top_down ? rows - 1 - r : r;  // r counts from the bottom
    std::memcpy(&file_[rows_at_ + r * header.stride],
                &bytes[header.rows_offset + from_row * header.stride], used);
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

void Image::Fill(PixelRect rect, Colour colour) {
  if (depth_ == -1) return;
  const PixelRect inside = Intersection(rect, PixelRect{0, 0, width_, height_});
  if (inside.IsEmpty()) return;
  if (depth_ != 24) {
    for (std::int32_t y = inside.y; y < inside.y + inside.height; ++y) {
      for (std::int32_t x = inside.x; x < inside.x + inside.width; ++x) SetPixel(x, y, colour);
    }
    return;
  }
  // The first row is written pixel by pixel, the others copied from it.
  unsigned char* first = reinterpret_cast<unsigned char*>(RowBytes(inside.y)) + 3 * inside.x;
  for (std::int32_t i = 0; i < inside.width; ++i) {
    first[3 * i] = Blue(colour);
    first[3 * i + 1] = Green(colour);
    first[3 * i + 2] = Red(colour);
  }
  const auto run = static_cast<std::size_t>(3 * inside.width);
  for (std::int32_t y = inside.y + 1; y < inside.y + inside.height; ++y) {
    std::memcpy(RowBytes(y) + 3 * inside.x, first, run);
  }
}

void Image::Paste(const Image& part, PixelPoint at) {
  if (depth_ == -1 || part.depth_ == -1) return;
  const PixelRect inside = Intersection(PixelRect{at.x, at.y, part.width_, part.height_},
                                        PixelRect{0, 0, width_, height_});
  if (inside.IsEmpty()) return;
  if (depth_ != 24 || part.depth_ != 24) {
    for (std::int32_t y = inside.y; y < inside.y + inside.height; ++y) {
      for (std::int32_t x = inside.x; x < inside.x + inside.width; ++x) {
        SetPixel(x, y, part.pixel(x - at.x, y - at.y));
      }
    }
    return;
  }
  const auto run = static_cast<std::size_t>(3 * inside.width);
  for (std::int32_t y = inside.y; y < inside.y + inside.height; ++y) {
    std::memcpy(RowBytes(y) + 3 * inside.x, part.RowBytes(y - at.y) + 3 * (inside.x - at.x), run);
  }
}

Image::Resolution Image::resolution() const {
  if (depth_ == -1) return {};
  return {ReadLe32(file_, kResolutionAt), ReadLe32(file_, kResolutionAt + 4)};
}

void Image::SetResolution(Resolution resolution) {
  if (depth_ == -1) return;
  WriteLe32(file_, kResolutionAt, resolution.x);
  WriteLe32(file_, kResolutionAt + 4, resolution.y);
}

std::string Image::Serialize() && {
  std::string out = std::move(file_);
  Clear();
  return out;
}

char* Image::PixelArray() {
  assert(depth_ != -1);
  return file_.data() + rows_at_;
}

Image Image::Cut(PixelRect rect) const {
  Image cut;
  cut.Create(rect.width, rect.height, depth_);
  if (cut.depth_ == -1) return cut;
  // Pixels outside this picture are black, which a new picture already holds
  // at every depth (black is entry 0 of the table of a created picture), so
  // only the part inside is written.
  const PixelRect inside = Intersection(rect, PixelRect{0, 0, width_, height_});
  if (inside.IsEmpty()) return cut;
  if (depth_ != 24) {
    for (std::int32_t y = inside.y; y < inside.y + inside.height; ++y) {
      for (std::int32_t x = inside.x; x < inside.x + inside.width; ++x) {
        cut.SetPixel(x - rect.x, y - rect.y, pixel(x, y));
      }
    }
    return cut;
  }
  // A 24-bit pixel reads and writes as its three bytes unchanged, so whole
  // runs of a row are copied.
  const auto run = static_cast<std::size_t>(3 * inside.width);
  for (std::int32_t y = inside.y; y < inside.y + inside.height; ++y) {
    std::memcpy(cut.RowBytes(y - rect.y) + 3 * (inside.x - rect.x), RowBytes(y) + 3 * inside.x,
                run);
  }
  return cut;
}

bool Image::CutEquals(PixelRect rect, std::string_view serialized) const {
  // Only 24-bit pictures are copied byte for byte by Cut; the other depths
  // pass through colour conversions, which the comparison must repeat.
  if (depth_ != 24 || rect.width < 1 || rect.width > kMaxSide || rect.height < 1 ||
      rect.height > kMaxSide) {
    return Cut(rect).Serialize() == serialized;
  }
  const std::size_t stride = Stride(rect.width, 24);
  const std::size_t size = kHeadersSize + stride * static_cast<std::size_t>(rect.height);
  if (serialized.size() != size) return false;
  std::string headers(kHeadersSize, '\0');
  bmp::WriteHeaders(headers, rect.width, rect.height, 24, kHeadersSize, size);
  if (serialized.compare(0, kHeadersSize, headers) != 0) return false;

  const auto zero = [](std::string_view bytes) {
    return bytes.find_first_not_of('\0') == std::string_view::npos;
  };
  const PixelRect inside = Intersection(rect, PixelRect{0, 0, width_, height_});
  const auto before = static_cast<std::size_t>(3 * (inside.x - rect.x));
  const auto run = static_cast<std::size_t>(3 * inside.width);
  for (std::int32_t j = 0; j < rect.height; ++j) {
    // The cut's rows are stored bottom-up, like every picture's.
    const std::string_view row = serialized.substr(
        kHeadersSize + stride * static_cast<std::size_t>(rect.height - 1 - j), stride);
    const std::int32_t y = rect.y + j;
    if (inside.IsEmpty() || y < inside.y || y >= inside.y + inside.height) {
      if (!zero(row)) return false;
      continue;
    }
    if (!zero(row.substr(0, before)) ||
        row.compare(before, run, std::string_view(RowBytes(y) + 3 * inside.x, run)) != 0 ||
        !zero(row.substr(before + run))) {
      return false;
    }
  }
  return true;
}

}  // namespace marlovex
