#include "board/stretched_reader.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "board/geometry.h"
#include "board/recognition.h"
#include "image/bmp_format.h"

namespace marlovex {
namespace {

constexpr std::size_t kHeader = bmp::kHeadersSize;
constexpr std::size_t kStride = (3 * kCellWidth + 3) / 4 * 4;

// The largest difference of one colour sample between serialized cell
// pictures of one shape at pixels (x, y) with `inside(x, y)`.
template <typename Inside>
int LargestDifference(std::string_view a, std::string_view b, const Inside& inside) {
  int largest = 0;
  for (std::int32_t y = 0; y < kCellHeight; ++y) {
    const std::size_t row = kHeader + static_cast<std::size_t>(kCellHeight - 1 - y) * kStride;
    for (std::int32_t x = 0; x < kCellWidth; ++x) {
      if (!inside(x, y)) continue;
      for (std::size_t c = 0; c < 3; ++c) {
        const std::size_t at = row + 3 * static_cast<std::size_t>(x) + c;
        largest = std::max(largest, std::abs(static_cast<unsigned char>(a[at]) -
                                             static_cast<unsigned char>(b[at])));
      }
    }
  }
  return largest;
}

bool IsCell(std::string_view picture) {
  return picture.size() == kHeader + kStride * static_cast<std::size_t>(kCellHeight);
}

// How deep a selection frame, read back from a stretched picture, reaches
// into the cell: the game's frame is one to three pixels, and resampling
// blends it a pixel further.
constexpr std::int32_t kFrameReach = 4;

// A frame changes the cell's edge by at least this much somewhere, in a
// colour the game picks to stand out.
constexpr int kFrameContrast = 48;

// The tiles kept until all are read, then grouped by StretchedKinds.
class StretchedGrouping final : public KindGrouping {
 public:
  explicit StretchedGrouping(const StretchedReader& reader) : reader_(reader) {}

  void Add(Board& board, CellIndex k, CellImage image, bool read_here) override {
    BoardCell& cell = board.at(k);
    cell.image = std::move(image);
    cells_.push_back(k);
    // A picture read elsewhere lies at that cell's phase, not this one's.
    tiles_.push_back(read_here ? reader_.Tile(PosOf(k), cell.image)
                               : StretchedTile{&cell.image, cell.image, kNoPhase});
  }
  TileType Finish(Board& board) override { return GiveStretchedKinds(board, cells_, tiles_); }

 private:
  const StretchedReader& reader_;
  std::vector<CellIndex> cells_;
  std::vector<StretchedTile> tiles_;
};

}  // namespace

StretchedReader::StretchedReader(const Image& picture, PictureStretch stretch)
    : picture_(picture), stretch_(stretch) {}

CellImage StretchedReader::Picture(CellPos p) const {
  return Unstretch(picture_, CaptureRect(p), stretch_).Serialize();
}

StretchedTile StretchedReader::Tile(CellPos p, const CellImage& averaged) const {
  const PixelRect r = CaptureRect(p);
  return {&averaged, SampleCentres(picture_, r, stretch_).Serialize(), PhaseOf(p, stretch_),
          Unstretch(picture_, r, stretch_, Alignment::kCorner).Serialize(),
          SampleCentres(picture_, r, stretch_, Alignment::kCorner).Serialize()};
}

bool StretchedReader::Same(std::string_view a, std::string_view b) const {
  if (a.size() != b.size() || !IsCell(a)) return a == b;
  return NearlyEqual(a, b, kLookSlack);
}

bool StretchedReader::Framed(const CellImage& shown, const CellImage& tile) const {
  if (!IsCell(shown) || !IsCell(tile)) return false;
  // The tile untouched inside, and its edge changed by far more than
  // rounding: a link's line or a fading tile changes the middle instead.
  const auto middle = [](std::int32_t x, std::int32_t y) {
    return x >= kFrameReach && x < kCellWidth - kFrameReach && y >= kFrameReach &&
           y < kCellHeight - kFrameReach;
  };
  const auto edge = [](std::int32_t x, std::int32_t y) {
    return x < 2 || x >= kCellWidth - 2 || y < 2 || y >= kCellHeight - 2;
  };
  // At another phase than the tile's, the middle is held by its detail.
  const bool inside = LargestDifference(shown, tile, middle) <= kLookSlack ||
                      CellDetail(shown).Distance(CellDetail(tile), kOtherKindDetail, kFrameReach) <=
                          kSameKindDetail;
  return inside && LargestDifference(shown, tile, edge) >= kFrameContrast;
}

const CellImage* StretchedReader::Known(const KnownPictures& known, const CellImage& shown) const {
  return known.Resembling(shown);
}

const CellImage* StretchedReader::KnownFramed(const KnownPictures& known,
                                              const CellImage& shown) const {
  return known.FindIf([&](const CellImage& tile) { return Framed(shown, tile); });
}

std::unique_ptr<KindGrouping> StretchedReader::Grouping() const {
  return std::make_unique<StretchedGrouping>(*this);
}

}  // namespace marlovex
