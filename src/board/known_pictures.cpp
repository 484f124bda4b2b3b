#include "board/known_pictures.h"

#include <cstdint>
#include <cstring>

#include "board/geometry.h"

namespace marlovex {
namespace {

// Read-only pixels of a serialized cell picture as Image::Cut makes them: a
// 54-byte header, then bottom-up rows of 24 or 32 bits, each padded to 4
// bytes. Anything else reads as no picture.
class CellPixels {
 public:
  explicit CellPixels(const CellImage& file) {
    if (file.size() < kHeaderBytes) return;
    const auto field = [&](std::size_t at, std::size_t bytes) {
      std::uint32_t v = 0;
      for (std::size_t i = 0; i < bytes; ++i) {
        v |= std::uint32_t{static_cast<unsigned char>(file[at + i])} << (8 * i);
      }
      return v;
    };
    const std::uint32_t width = field(18, 4);
    const std::uint32_t height = field(22, 4);
    const std::uint32_t depth = field(28, 2);
    if (width != kCellWidth || height != kCellHeight || (depth != 24 && depth != 32)) return;
    pixel_bytes_ = depth / 8;
    stride_ = (kCellWidth * pixel_bytes_ + 3) / 4 * 4;
    if (file.size() < kHeaderBytes + stride_ * kCellHeight) return;
    data_ = file.data() + kHeaderBytes;
  }

  bool valid() const { return data_ != nullptr; }

  // The colour bytes of (x, y), y counted from the top.
  std::uint32_t At(int x, int y) const {
    const char* p = data_ + static_cast<std::size_t>(kCellHeight - 1 - y) * stride_ +
                    static_cast<std::size_t>(x) * pixel_bytes_;
    return std::uint32_t{static_cast<unsigned char>(p[0])} |
           std::uint32_t{static_cast<unsigned char>(p[1])} << 8 |
           std::uint32_t{static_cast<unsigned char>(p[2])} << 16;
  }

  // Whether row y's pixels x0..x1-1 equal `other`'s.
  bool SameRun(const CellPixels& other, int y, int x0, int x1) const {
    if (x1 <= x0) return true;
    const auto offset = [&](const CellPixels& c) {
      return static_cast<std::size_t>(kCellHeight - 1 - y) * c.stride_ +
             static_cast<std::size_t>(x0) * c.pixel_bytes_;
    };
    if (pixel_bytes_ == other.pixel_bytes_) {
      return std::memcmp(data_ + offset(*this), other.data_ + offset(other),
                         static_cast<std::size_t>(x1 - x0) * pixel_bytes_) == 0;
    }
    for (int x = x0; x < x1; ++x) {
      if (At(x, y) != other.At(x, y)) return false;
    }
    return true;
  }

 private:
  static constexpr std::size_t kHeaderBytes = 54;
  const char* data_ = nullptr;
  std::size_t pixel_bytes_ = 0;
  std::size_t stride_ = 0;
};

// A frame thinner than this is one pixel of a picture; thicker, and too
// little of the tile is left inside to tell tiles apart with certainty.
constexpr int kThinnestFrame = 1;
constexpr int kThickestFrame = 3;

// Whether every pixel of the ring `width` pixels deep at the cell's edge is
// `colour`.
bool RingIs(const CellPixels& cell, int width, std::uint32_t colour) {
  for (int y = 0; y < kCellHeight; ++y) {
    const bool edge_row = y < width || y >= kCellHeight - width;
    for (int x = 0; x < kCellWidth; ++x) {
      if (!edge_row && x == width) x = kCellWidth - width;  // skip the middle
      if (cell.At(x, y) != colour) return false;
    }
  }
  return true;
}

bool InsideEqual(const CellPixels& a, const CellPixels& b, int width) {
  for (int y = width; y < kCellHeight - width; ++y) {
    if (!a.SameRun(b, y, width, kCellWidth - width)) return false;
  }
  return true;
}

}  // namespace

KnownPictures KnownPictures::FromBoard(const Board& board, const CellImage& blank) {
  KnownPictures known;
  known.AddBoard(board, blank);
  return known;
}

void KnownPictures::Add(const CellImage& picture) {
  if (picture.empty()) return;
  if (pictures_.insert(picture).second) details_.of.clear();
}

const CellImage* KnownPictures::Resembling(const CellImage& picture) const {
  if (const CellImage* same = Find(picture)) return same;
  if (details_.of.empty()) {
    for (const CellImage& tile : pictures_) details_.of.emplace_back(&tile, CellDetail(tile));
  }
  const CellDetail shown(picture);
  for (const auto& [tile, detail] : details_.of) {
    if (shown.Distance(detail, kOtherKindDetail) <= kSameKindDetail) return tile;
  }
  return nullptr;
}

void KnownPictures::AddBoard(const Board& board, const CellImage& blank) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const BoardCell& cell = board.at(k);
    if (cell.type != kBlank || cell.image != blank) Add(cell.image);
  }
}

const CellImage* KnownPictures::Unframed(const CellImage& picture) const {
  for (const CellImage& tile : pictures_) {
    if (ShowsFramed(picture, tile)) return &tile;
  }
  return nullptr;
}

bool ShowsFramed(const CellImage& shown, const CellImage& tile) {
  const CellPixels s(shown);
  const CellPixels t(tile);
  if (!s.valid() || !t.valid()) return false;
  const std::uint32_t colour = s.At(0, 0);
  for (int width = kThinnestFrame; width <= kThickestFrame; ++width) {
    if (!RingIs(s, width, colour)) return false;  // a thicker ring holds this one
    if (!RingIs(t, width, colour) && InsideEqual(s, t, width)) return true;
  }
  return false;
}

std::optional<std::uint32_t> CornerColour(const CellImage& picture) {
  const CellPixels cell(picture);
  if (!cell.valid()) return std::nullopt;
  return cell.At(0, 0);
}

}  // namespace marlovex
