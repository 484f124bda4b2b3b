#include "image/image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace marlovex {
namespace {

void PutLe(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

std::uint32_t GetLe(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
  }
  return value;
}

// A BMP file with a 40-byte info header, one field per member in file order,
// so that a fixture can get exactly one of them wrong.
struct BmpFields {
  char magic[2] = {'B', 'M'};
  std::uint32_t file_size = 0;  // not used by readers; left 0
  std::uint32_t rows_offset = 54;
  std::uint32_t header_size = 40;
  std::int32_t width = 2;
  std::int32_t height = 2;
  std::uint16_t planes = 1;
  std::uint16_t depth = 24;
  std::uint32_t compression = 0;
  std::uint32_t colours_used = 0;
  // Colour table and pixel rows, as they follow the headers.
  std::string body = std::string(
                         "\x01\x02\x03"
                         "\x04\x05\x06"
                         "\0\0",
                         8) +  // bottom row: 2 pixels, 2 padding
                     std::string(
                         "\x07\x08\x09"
                         "\x0A\x0B\x0C"
                         "\0\0",
                         8);  // top row

  std::string Bytes() const {
    std::string out(magic, 2);
    PutLe(out, file_size, 4);
    PutLe(out, 0, 2);  // reserved
    PutLe(out, 0, 2);  // reserved
    PutLe(out, rows_offset, 4);
    PutLe(out, header_size, 4);
    PutLe(out, static_cast<std::uint32_t>(width), 4);
    PutLe(out, static_cast<std::uint32_t>(height), 4);
    PutLe(out, planes, 2);
    PutLe(out, depth, 2);
    PutLe(out, compression, 4);
    PutLe(out, 0, 4);  // image size
    PutLe(out, 0, 4);  // horizontal resolution
    PutLe(out, 0, 4);  // vertical resolution
    PutLe(out, colours_used, 4);
    PutLe(out, 0, 4);  // important colours
    return out + body;
  }
};

// A BMP file with a 12-byte BITMAPCOREHEADER (sides, planes and depth in 16
// bits; 3-byte colour table entries), one field per member in file order.
// As it stands, the smallest such file: one 24-bit pixel, 30 bytes in all.
struct CoreBmpFields {
  char magic[2] = {'B', 'M'};
  std::uint32_t file_size = 30;
  std::uint32_t rows_offset = 26;  // right after the headers
  std::uint32_t header_size = 12;
  std::uint16_t width = 1;
  std::uint16_t height = 1;
  std::uint16_t planes = 1;
  std::uint16_t depth = 24;
  // Colour table and pixel rows, as they follow the headers.
  std::string body = std::string("\x30\x20\x10\x00", 4);  // blue, green, red, padding

  std::string Bytes() const {
    std::string out(magic, 2);
    PutLe(out, file_size, 4);
    PutLe(out, 0, 4);  // reserved
    PutLe(out, rows_offset, 4);
    PutLe(out, header_size, 4);
    PutLe(out, width, 2);
    PutLe(out, height, 2);
    PutLe(out, planes, 2);
    PutLe(out, depth, 2);
    return out + body;
  }
};

void ExpectNoImage(const Image& image) {
  EXPECT_EQ(image.depth(), -1);
  EXPECT_EQ(image.Serialize(), "");
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {25, 29}}) {
    EXPECT_EQ(image.pixel(x, y), 0u);
  }
}

TEST(ImageTest, CellPictureSerializesToTheCellImageLayout) {
  Image cell;
  cell.Create(26, 30, 24);
  cell.SetPixel(0, 29, Rgb(0x11, 0x22, 0x33));   // bottom row, left
  cell.SetPixel(25, 29, Rgb(0x44, 0x55, 0x66));  // bottom row, right
  cell.SetPixel(0, 0, Rgb(0x77, 0x88, 0x99));    // top row, left
  const std::string bytes = cell.Serialize();
  ASSERT_EQ(bytes.size(), 2454u);

  struct Field {
    std::size_t offset;
    int size;
    std::uint32_t value;
    const char* name;
  };
  const Field fields[] = {
      {0, 2, 19778, "file type 'BM'"},
      {2, 4, 2454, "file size"},
      {6, 2, 0, "reserved"},
      {8, 2, 0, "reserved"},
      {10, 4, 54, "offset of the pixel rows"},
      {14, 4, 40, "header size"},
      {18, 4, 26, "width"},
      {22, 4, 30, "height"},
      {26, 2, 1, "planes"},
      {28, 2, 24, "bits per pixel"},
      {30, 4, 0, "compression"},
      {34, 4, 0, "image size"},
      {38, 4, 0, "horizontal resolution"},
      {42, 4, 0, "vertical resolution"},
      {46, 4, 0, "colours used"},
      {50, 4, 0, "important colours"},
  };
  for (const Field& f : fields) {
    EXPECT_EQ(GetLe(bytes, f.offset, f.size), f.value) << f.name;
  }

  // The first row stored is the bottom one: 26 pixels of blue, green, red,
  // then two zero bytes of padding to 80.
  std::string bottom(80, '\0');
  bottom.replace(0, 3, "\x33\x22\x11");
  bottom.replace(75, 3, "\x66\x55\x44");
  EXPECT_EQ(bytes.substr(54, 80), bottom);
  // The top row comes last.
  EXPECT_EQ(bytes.substr(54 + 29 * 80, 3), "\x99\x88\x77");
  EXPECT_EQ(bytes.substr(54 + 80, 28 * 80), std::string(28 * 80, '\0'));
}

TEST(ImageTest, ColourValueIsRedInTheLowByte) {
  Image image;
  image.Create(2, 1, 24);
  image.SetPixel(0, 0, 0xFF030201);  // the top byte is not a channel
  EXPECT_EQ(image.pixel(0, 0), 0x030201u);
  EXPECT_EQ(image.pixel(0, 0), Rgb(1, 2, 3));
  EXPECT_EQ(image.Serialize().substr(54, 3), "\x03\x02\x01");  // stored blue, green, red
}

TEST(ImageTest, PixelAccessOutsideThePictureReadsZeroAndWritesNothing) {
  Image cell;
  cell.Create(26, 30, 24);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 26; ++x) cell.SetPixel(x, y, 0xFFFFFF);
  }
  const std::string before = cell.Serialize();
  EXPECT_EQ(cell.pixel(25, 29), 0xFFFFFFu);
  EXPECT_EQ(cell.pixel(0, 0), 0xFFFFFFu);

  const std::pair<int, int> outside[] = {{26, 0},
                                         {0, 30},
                                         {-1, 0},
                                         {0, -1},
                                         {26, 30},
                                         {std::numeric_limits<std::int32_t>::min(), 0},
                                         {0, std::numeric_limits<std::int32_t>::max()}};
  for (const auto& [x, y] : outside) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    EXPECT_EQ(cell.pixel(x, y), 0u);
    cell.SetPixel(x, y, 0x123456);
    EXPECT_EQ(cell.Serialize(), before);
  }
}

TEST(ImageTest, WindowSnapshotOf800By600Is1440054Bytes) {
  Image snapshot;
  snapshot.Create(800, 600, 24);
  EXPECT_EQ(snapshot.Serialize().size(), 54u + 600u * 2400u);
  EXPECT_EQ(snapshot.Serialize().size(), 1'440'054u);
}

TEST(ImageTest, CreateRefusesUnsupportedDepthsAndSizesLeavingNoImage) {
  struct Case {
    std::int32_t width, height, depth;
  };
  const Case cases[] = {
      {26, 30, -1},
      {26, 30, 0},
      {26, 30, 2},
      {26, 30, 15},
      {26, 30, 23},
      {26, 30, 25},
      {26, 30, 64},
      {0, 30, 24},
      {26, 0, 24},
      {-26, 30, 24},
      {26, -30, 24},
      {Image::kMaxSide + 1, 1, 24},
      {1, Image::kMaxSide + 1, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.depth);
    Image image;
    image.Create(4, 4, 24);  // an earlier picture must not survive
    image.Create(c.width, c.height, c.depth);
    ExpectNoImage(image);
    image.SetPixel(0, 0, 0xFFFFFF);
    ExpectNoImage(image);
  }
}

// Every depth holds black and white exactly and survives its own file.
TEST(ImageTest, EveryDepthRoundTripsThroughItsSerialization) {
  struct Case {
    std::int32_t depth;
    std::size_t size;  // 54 + colour table + rows
  };
  const Case cases[] = {
      {1, 54 + 2 * 4 + 3 * 4}, {4, 54 + 16 * 4 + 3 * 8}, {8, 54 + 256 * 4 + 3 * 12},
      {16, 54 + 3 * 20},       {24, 54 + 3 * 32},        {32, 54 + 3 * 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << " bits");
    Image image;
    image.Create(10, 3, c.depth);
    ASSERT_EQ(image.depth(), c.depth);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 10; ++x) image.SetPixel(x, y, (x + y) % 3 == 0 ? 0xFFFFFF : 0);
    }
    const std::string bytes = image.Serialize();
    EXPECT_EQ(bytes.size(), c.size);
    EXPECT_EQ(GetLe(bytes, 2, 4), c.size);

    Image copy;
    ASSERT_EQ(copy.Load(bytes), BmpError::kNone);
    EXPECT_EQ(copy.Serialize(), bytes);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(copy.pixel(x, y), (x + y) % 3 == 0 ? 0xFFFFFFu : 0u) << x << "," << y;
      }
    }
  }
}

TEST(ImageTest, LowDepthsKeepTheNearestColourTheyHold) {
  Image grey;
  grey.Create(1, 1, 8);
  grey.SetPixel(0, 0, Rgb(100, 100, 100));
  EXPECT_EQ(grey.pixel(0, 0), Rgb(100, 100, 100));  // the ramp holds every grey
  Image two;
  two.Create(1, 1, 1);
  two.SetPixel(0, 0, Rgb(200, 180, 220));
  EXPECT_EQ(two.pixel(0, 0), 0xFFFFFFu);
  Image high;
  high.Create(1, 1, 16);
  high.SetPixel(0, 0, Rgb(0xFF, 0x84, 0x07));  // 5 bits per channel: 31, 16, 0
  EXPECT_EQ(high.pixel(0, 0), Rgb(0xFF, 0x84, 0x00));
}

TEST(ImageTest, LoadTakesAPictureAndLaterLoadsReplaceIt) {
  Image image;
  ASSERT_EQ(image.Load(BmpFields{}.Bytes()), BmpError::kNone);
  EXPECT_EQ(image.depth(), 24);
  EXPECT_EQ(image.width(), 2);
  EXPECT_EQ(image.height(), 2);
  EXPECT_EQ(image.pixel(0, 1), Rgb(3, 2, 1));  // bottom row first in the file
  EXPECT_EQ(image.pixel(1, 1), Rgb(6, 5, 4));
  EXPECT_EQ(image.pixel(0, 0), Rgb(9, 8, 7));
  EXPECT_EQ(image.pixel(1, 0), Rgb(0x0C, 0x0B, 0x0A));

  EXPECT_EQ(image.Load(""), BmpError::kTooShort);
  ExpectNoImage(image);

  ASSERT_EQ(image.Load(BmpFields{}.Bytes()), BmpError::kNone);
  EXPECT_EQ(image.Load(std::string(2454, 'x')), BmpError::kNotBmp);
  ExpectNoImage(image);
}

TEST(ImageTest, TopDownRowsAreHeldBottomUp) {
  BmpFields top_down;
  top_down.height = -2;  // the first row in the file is the top one
  Image image;
  ASSERT_EQ(image.Load(top_down.Bytes()), BmpError::kNone);
  EXPECT_EQ(image.height(), 2);
  EXPECT_EQ(image.pixel(0, 0), Rgb(3, 2, 1));
  EXPECT_EQ(image.pixel(0, 1), Rgb(9, 8, 7));

  const std::string bytes = image.Serialize();
  EXPECT_EQ(GetLe(bytes, 22, 4), 2u);
  EXPECT_EQ(bytes.substr(54, 3), "\x07\x08\x09");  // now the bottom row comes first
}

TEST(ImageTest, LoadReadsCoreHeadersColourTablesAndDropsPaddingBytes) {
  // BITMAPCOREHEADER, 1 bit, a 2-entry table of 3-byte entries, one row of
  // 3 pixels, and bytes to spare after it.
  CoreBmpFields core;
  core.rows_offset = 40;  // 26 + table of 6 + 8 spare bytes
  core.width = 3;
  core.depth = 1;
  core.body = std::string(
                  "\x10\x20\x30"
                  "\x40\x50\x60",
                  6) +                              // table: blue, green, red
              std::string(8, '\0') +                // spare
              std::string("\xBF\xFF\xFF\xFF", 4) +  // 1 0 1, then set unused bits and padding
              std::string(10, '\0');                // spare after the row
  Image image;
  ASSERT_EQ(image.Load(core.Bytes()), BmpError::kNone);
  EXPECT_EQ(image.depth(), 1);
  EXPECT_EQ(image.pixel(0, 0), Rgb(0x60, 0x50, 0x40));
  EXPECT_EQ(image.pixel(1, 0), Rgb(0x30, 0x20, 0x10));
  EXPECT_EQ(image.pixel(2, 0), Rgb(0x60, 0x50, 0x40));

  // Padding bytes of a file do not reach the held picture.
  BmpFields padded;
  padded.body[6] = padded.body[7] = '\x5A';
  Image a;
  Image b;
  ASSERT_EQ(a.Load(padded.Bytes()), BmpError::kNone);
  ASSERT_EQ(b.Load(BmpFields{}.Bytes()), BmpError::kNone);
  EXPECT_EQ(a.Serialize(), b.Serialize());

  // A short table: indices past it read black.
  BmpFields indexed;
  indexed.depth = 8;
  indexed.colours_used = 1;
  indexed.rows_offset = 58;
  indexed.body = std::string("\x11\x22\x33\x00", 4) +  // one table entry
                 std::string("\x00\x05\0\0", 4) + std::string("\x00\x00\0\0", 4);
  ASSERT_EQ(image.Load(indexed.Bytes()), BmpError::kNone);
  EXPECT_EQ(image.pixel(0, 1), Rgb(0x33, 0x22, 0x11));
  EXPECT_EQ(image.pixel(1, 1), 0u);

  // A colour written before the picture was replaced is looked up again in
  // the new table: grey 100 is entry 100 of a created ramp, but entry 0 here.
  Image reused;
  reused.Create(1, 1, 8);
  reused.SetPixel(0, 0, Rgb(100, 100, 100));
  ASSERT_EQ(reused.Load(indexed.Bytes()), BmpError::kNone);
  reused.SetPixel(1, 1, Rgb(100, 100, 100));
  EXPECT_EQ(reused.pixel(1, 1), Rgb(0x33, 0x22, 0x11));
}

// The smallest files of each header: a 12-byte header leaves a whole file
// shorter than a 40-byte header alone.
TEST(ImageTest, LoadReadsTheSmallestFileOfEachHeader) {
  const std::string core = CoreBmpFields{}.Bytes();
  ASSERT_EQ(core.size(), 30u);
  Image image;
  ASSERT_EQ(image.Load(core), BmpError::kNone);
  EXPECT_EQ(image.pixel(0, 0), Rgb(0x10, 0x20, 0x30));
  EXPECT_EQ(image.Load(core.substr(0, 25)), BmpError::kHeaderCut);
  EXPECT_EQ(image.Load(core.substr(0, 29)), BmpError::kTruncatedPixels);

  BmpFields info;
  info.width = info.height = 1;
  info.body = std::string("\x30\x20\x10\x00", 4);
  ASSERT_EQ(info.Bytes().size(), 58u);
  ASSERT_EQ(image.Load(info.Bytes()), BmpError::kNone);
  EXPECT_EQ(image.pixel(0, 0), Rgb(0x10, 0x20, 0x30));
}

TEST(ImageTest, LoadRefusesMalformedFilesLeavingNoImage) {
  struct Case {
    const char* name;
    std::string bytes;
    BmpError error;
  };
  const auto with = [](auto change) {
    BmpFields f;
    change(f);
    return f.Bytes();
  };
  const std::string good = BmpFields{}.Bytes();
  const Case cases[] = {
      {"empty", "", BmpError::kTooShort},
      {"17 bytes", good.substr(0, 17), BmpError::kTooShort},
      {"53 bytes", good.substr(0, 53), BmpError::kHeaderCut},
      {"magic", with([](BmpFields& f) { f.magic[1] = 'A'; }), BmpError::kNotBmp},
      {"BITMAPV4HEADER", with([](BmpFields& f) { f.header_size = 108; }), BmpError::kHeaderSize},
      {"header size 0", with([](BmpFields& f) { f.header_size = 0; }), BmpError::kHeaderSize},
      {"planes 0", with([](BmpFields& f) { f.planes = 0; }), BmpError::kPlanes},
      {"planes 2", with([](BmpFields& f) { f.planes = 2; }), BmpError::kPlanes},
      {"0 bits", with([](BmpFields& f) { f.depth = 0; }), BmpError::kBitCount},
      {"7 bits", with([](BmpFields& f) { f.depth = 7; }), BmpError::kBitCount},
      {"48 bits", with([](BmpFields& f) { f.depth = 48; }), BmpError::kBitCount},
      {"RLE8", with([](BmpFields& f) { f.compression = 1; }), BmpError::kCompression},
      {"BI_BITFIELDS", with([](BmpFields& f) { f.compression = 3; }), BmpError::kCompression},
      {"width 0", with([](BmpFields& f) { f.width = 0; }), BmpError::kWidth},
      {"width -2", with([](BmpFields& f) { f.width = -2; }), BmpError::kWidth},
      {"height 0", with([](BmpFields& f) { f.height = 0; }), BmpError::kHeight},
      {"width 16385", with([](BmpFields& f) { f.width = 16385; }), BmpError::kTooLarge},
      {"width INT32_MAX", with([](BmpFields& f) { f.width = 0x7FFFFFFF; }), BmpError::kTooLarge},
      {"height INT32_MIN",
       with([](BmpFields& f) { f.height = std::numeric_limits<std::int32_t>::min(); }),
       BmpError::kTooLarge},
      {"16384 x 16384 x 32 in 70 bytes", with([](BmpFields& f) {
         f.width = f.height = 16384;
         f.depth = 32;
       }),
       BmpError::kTruncatedPixels},
      {"one byte of rows missing", good.substr(0, good.size() - 1), BmpError::kTruncatedPixels},
      {"offset inside the headers", with([](BmpFields& f) { f.rows_offset = 53; }),
       BmpError::kPixelOffset},
      {"offset past the end", with([](BmpFields& f) { f.rows_offset = 71; }),
       BmpError::kPixelOffset},
      {"offset 0xFFFFFFFF", with([](BmpFields& f) { f.rows_offset = 0xFFFFFFFF; }),
       BmpError::kPixelOffset},
      {"rows cut by a late offset", with([](BmpFields& f) { f.rows_offset = 55; }),
       BmpError::kTruncatedPixels},
      {"table of 257 entries", with([](BmpFields& f) {
         f.depth = 8;
         f.colours_used = 257;
       }),
       BmpError::kColourTable},
      {"table past the end", with([](BmpFields& f) { f.depth = 8; }), BmpError::kColourTable},
      {"table over the rows", with([](BmpFields& f) {
         f.depth = 1;  // 2 entries end at 62
         f.rows_offset = 58;
       }),
       BmpError::kPixelOffset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image image;
    ASSERT_EQ(image.Load(good), BmpError::kNone);
    EXPECT_EQ(image.Load(c.bytes), c.error) << Describe(image.Load(c.bytes));
    ExpectNoImage(image);
  }

  // A 12-byte header allows only 1, 4, 8 and 24 bits.
  CoreBmpFields core;
  core.depth = 16;
  core.body = std::string(28, '\0');
  Image image;
  EXPECT_EQ(image.Load(core.Bytes()), BmpError::kBitCount);
  ExpectNoImage(image);
}

}  // namespace
}  // namespace marlovex
