// Pictures in memory, held the way a BMP file lays them out: a 14-byte file
// header, a 40-byte BITMAPINFOHEADER, a colour table for 1-, 4- and 8-bit
// pictures, then the pixel rows, bottom row first, each padded to a multiple
// of 4 bytes. Recognition compares and measures cell pictures as serialized
// bytes, so the serialized form is the one kept, and serializing is a copy.
//
// Pictures of 24 bits (the only kind the assistant captures or creates) are
// exact. For the other depths the object stays sound and little more: 1-, 4-
// and 8-bit pictures created here get a grey ramp as colour table and a
// written colour becomes the nearest table entry; 16-bit pictures are 5-5-5
// and keep the top 5 bits of each channel; 32-bit pictures keep B, G, R and a
// zero fourth byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "image/bmp_format.h"
#include "image/pixel_rect.h"

namespace marlovex {

// R + G * 256 + B * 65536: red in the low byte, as Windows' COLORREF.
using Colour = std::uint32_t;

constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return Colour{r} | Colour{g} << 8 | Colour{b} << 16;
}

class Image {
 public:
  // Neither side may exceed this, the largest the BMP reader accepts.
  static constexpr std::int32_t kMaxSide = bmp::kMaxSide;

  // A new object holds no image.
  Image() = default;

  // Bits per pixel, or -1 when there is no image.
  std::int32_t depth() const { return depth_; }
  std::int32_t width() const { return width_; }    // 0 when there is no image
  std::int32_t height() const { return height_; }  // 0 when there is no image

  // Discards the current image. For a depth of 1, 4, 8, 16, 24 or 32 and sides
  // of 1..kMaxSide, makes a picture whose pixel and padding bytes are all 0;
  // otherwise leaves no image.
  void Create(std::int32_t width, std::int32_t height, std::int32_t depth);

  // Discards the current image, then takes the picture of a BMP file: "BM",
  // a 40- or 12-byte info header (so at least 54 or 26 bytes of headers, then
  // the colour table and rows they call for), uncompressed. Anything else
  // leaves no image and says why. A negative height in a 40-byte header marks
  // rows stored top-down; such a picture is accepted and held bottom-up like
  // any other. The bytes are taken by value: a file already laid out as this
  // object holds pictures (a 40-byte header, bottom-up rows of 16 to 32 bits
  // right after it), such as a window snapshot, is kept in place rather than
  // copied, so pass it with std::move.
  [[nodiscard]] BmpError Load(std::string bytes);

  // The colour of column x, row y (rows counted from the top); 0 outside the
  // picture or when there is no image.
  Colour pixel(std::int32_t x, std::int32_t y) const;

  // Writes one pixel; does nothing outside the picture or when there is no
  // image.
  void SetPixel(std::int32_t x, std::int32_t y, Colour colour);

  // Writes `colour` over the part of `rect` inside the picture, as SetPixel
  // on each of its pixels would, a row at a time.
  void Fill(PixelRect rect, Colour colour);

  // Writes `part` with its top-left pixel at `at`, as SetPixel of each of its
  // pixels would; what falls outside this picture is dropped. Two 24-bit
  // pictures are copied a row at a time.
  void Paste(const Image& part, PixelPoint at);

  // The serialized picture in place, valid until this object changes: to
  // read many pixels without copying the picture or asking for each.
  std::string_view Bytes() const { return file_; }

  // The picture as a BMP file with a 40-byte info header and bottom-up rows:
  // for 24 bits, 54 header bytes then the rows. Empty when there is no image.
  std::string Serialize() const& { return file_; }
  // The same, leaving this object with no image; saves a copy.
  std::string Serialize() &&;

  // The pixel rows as the BMP file lays them out, bottom row first, each
  // padded to a multiple of 4 bytes: the block a device-independent bitmap
  // is read into in one call. Requires an image.
  char* PixelArray();

  // The picture's resolution as the BMP info header holds it, in pixels per
  // metre across and down (0 when unknown). A saved picture of a game that
  // the system shows stretched says by how much here (see image/resample.h);
  // a loaded file keeps its fields, a created picture has 0.
  struct Resolution {
    std::int32_t x = 0;
    std::int32_t y = 0;
  };
  Resolution resolution() const;
  // Does nothing when there is no image.
  void SetResolution(Resolution resolution);

  // The part of this picture inside `rect`, as a picture of its own of the
  // same depth; pixels of `rect` outside this picture are black. No image
  // when this object has none or `rect` is empty.
  Image Cut(PixelRect rect) const;

  // Whether `serialized` is exactly Cut(rect).Serialize(): decided for 24-bit
  // pictures by comparing the rows in place, without making the cut, so a
  // whole board of cells can be checked against a new picture cheaply.
  bool CutEquals(PixelRect rect, std::string_view serialized) const;

 private:
  // The bytes of row y (counted from the top), at least width * depth / 8
  // long. Requires an image and 0 <= y < height().
  const char* RowBytes(std::int32_t y) const;
  char* RowBytes(std::int32_t y);
  void Clear();
  // Sets the shape of the picture and the size `file_` must have for it.
  std::size_t SetShape(std::int32_t width, std::int32_t height, std::int32_t depth);
  // Writes the 54 bytes of file and info header for the current shape.
  void WriteHeaders();
  // Makes a picture of the given shape whose colour table and rows are zero.
  void Allocate(std::int32_t width, std::int32_t height, std::int32_t depth);
  std::size_t PixelOffset(std::int32_t x, std::int32_t y) const;
  Colour TableColour(std::uint32_t index) const;
  std::uint32_t NearestTableIndex(Colour colour) const;
  // NearestTableIndex, remembering the last answer: pictures cut from a
  // table picture repeat a few colours, and each search reads the table.
  std::uint32_t TableIndexFor(Colour colour);

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t depth_ = -1;
  std::size_t stride_ = 0;   // bytes per row, padding included
  std::size_t rows_at_ = 0;  // offset of the bottom row in file_
  std::string file_;         // the whole BMP file; empty when no image
  // The last colour TableIndexFor looked up and its entry; forgotten with
  // the picture (and so its table) by Clear, which every new picture
  // passes through.
  bool nearest_known_ = false;
  Colour nearest_colour_ = 0;
  std::uint32_t nearest_index_ = 0;
};

}  // namespace marlovex
