// The BMP file format as this program reads and writes it: the layout of
// the headers, the rules that follow from them (row padding, colour-table
// length), and the one place where untrusted headers are checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace marlovex {

// Why `Image::Load` refused a byte string, one value per check.
enum class BmpError {
  kNone,
  kTooShort,         // under the 18 bytes of a file header and an info header's size
  kHeaderCut,        // the file ends inside its info header
  kNotBmp,           // no "BM" signature
  kHeaderSize,       // info header neither BITMAPINFOHEADER (40) nor BITMAPCOREHEADER (12)
  kPlanes,           // planes other than 1
  kBitCount,         // bits per pixel not 1, 4, 8, 16, 24 or 32
  kCompression,      // anything but BI_RGB (0)
  kWidth,            // width zero or negative
  kHeight,           // height zero
  kTooLarge,         // a side over Image::kMaxSide
  kColourTable,      // colour table too long or outside the file
  kPixelOffset,      // pixel rows said to start inside the headers or past the end
  kTruncatedPixels,  // fewer bytes after the offset than the rows need
};

// A short English phrase for messages: "no 'BM' signature".
std::string_view Describe(BmpError error);

namespace bmp {

// BMP file layout (all fields little-endian):
//   BITMAPFILEHEADER, 14 bytes: "BM", file size, two reserved words, offset of
//   the pixel rows.
//   BITMAPINFOHEADER, 40 bytes: header size, width, height (negative: rows
//   top-down), planes, bits per pixel, compression, image size, two
//   resolutions, colours used, colours important.
//   BITMAPCOREHEADER, 12 bytes (OS/2 1.x): header size, then width, height,
//   planes and bits per pixel as unsigned 16-bit values; its colour table
//   holds 3-byte RGBTRIPLEs instead of 4-byte RGBQUADs.
inline constexpr std::size_t kFileHeaderSize = 14;
inline constexpr std::size_t kInfoHeaderSize = 40;
inline constexpr std::size_t kCoreHeaderSize = 12;
inline constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;  // 54

// Neither side may exceed this: twice the width of an 8K screen, and small
// enough that a whole 32-bit picture (1 GiB) stays within a 32-bit size_t.
inline constexpr std::int32_t kMaxSide = 16384;

constexpr bool IsSupportedDepth(std::int64_t depth) {
  return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
}

// Pictures of 8 bits or fewer index a colour table of 2^depth entries.
constexpr std::size_t TableEntries(std::int32_t depth) {
  return depth <= 8 ? std::size_t{1} << depth : 0;
}

// Rows are padded to whole 32-bit words.
constexpr std::size_t Stride(std::int64_t width, std::int64_t depth) {
  return static_cast<std::size_t>((width * depth + 31) / 32 * 4);
}

// Writes the 54 bytes of file and info header at the start of `file` (at
// least that long) for a bottom-up picture whose rows start at `rows_at`, in
// a file of `file_size` bytes.
void WriteHeaders(std::string& file, std::int32_t width, std::int32_t height, std::int32_t depth,
                  std::size_t rows_at, std::size_t file_size);

}  // namespace bmp

// What the headers of a BMP file say, every field checked against the
// others and against the file's length.
struct BmpHeader {
  std::size_t info_size = 0;  // 40 (BITMAPINFOHEADER) or 12 (BITMAPCOREHEADER)
  std::int32_t width = 0;     // 1..kMaxSide
  std::int32_t rows = 0;      // 1..kMaxSide, the height without its sign
  bool top_down = false;      // a negative height: rows stored top row first
  std::int32_t depth = 0;     // 1, 4, 8, 16, 24 or 32 (core headers: not 16 or 32)
  std::size_t table_at = 0;   // where the colour table starts
  std::size_t table_entries = 0;
  std::size_t table_entry_size = 0;  // 4 (RGBQUAD) or 3 (RGBTRIPLE, core headers)
  std::size_t rows_offset = 0;       // after the table, and the rows fit before the end
  std::size_t stride = 0;            // bytes per row, padding included
};

// Checks the headers of `bytes`, before anything is allocated: the header,
// or the first thing found wrong.
std::variant<BmpHeader, BmpError> ReadBmpHeader(std::string_view bytes);

}  // namespace marlovex
