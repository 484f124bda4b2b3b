/*
 * Reads cells byte for byte, cutting them out at the game's own size or sampling repeated pixels
 * when a repetition is given. Grouping hands out a fresh ExactGrouping per read, so its kinds
 * start over at 1.
 */
#include "board/exact_reader.h"

#include <utility>

#include "board/geometry.h"
#include "board/recognition.h"

namespace marlovex {
namespace {

// Equal pictures are one kind: the first cell met with a picture stands for
// it, found by a hash of the picture's bytes.
class ExactGrouping final : public KindGrouping {
 public:
  // Where the picture was read makes no difference here, since equality alone decides the kind.
  void Add(Board& board, CellIndex k, CellImage image, bool /*read_here*/) override {
    ClassifyCell(board, last_type_, earlier_, k, std::move(image));
  }
  // Add has already settled the kinds; 0 means no tile was added.
  TileType Finish(Board& /*board*/) override { return last_type_; }

 private:
  EarlierPictures earlier_;
  TileType last_type_ = 0;
};

}  // namespace

ExactReader::ExactReader(const Image& picture, std::optional<PixelRepetition> repetition)
    : picture_(picture), repetition_(repetition) {}

CellImage ExactReader::Picture(CellPos p) const {
  if (repetition_) return SampleRepeated(picture_, CaptureRect(p), *repetition_).Serialize();
  return picture_.Cut(CaptureRect(p)).Serialize();
}

// Holds only without a repetition: CaptureRect counts unstretched pixels, so column 2, row 1
// starts at x = 14 + 31 = 45, y = 185.
bool ExactReader::ShowsInPlace(CellPos p, std::string_view expected) const {
  return picture_.CutEquals(CaptureRect(p), expected);
}

bool ExactReader::Framed(const CellImage& shown, const CellImage& tile) const {
  return ShowsFramed(shown, tile);
}

const CellImage* ExactReader::Known(const KnownPictures& known, const CellImage& shown) const {
  return known.Find(shown);
}

const CellImage* ExactReader::KnownFramed(const KnownPictures& known,
                                          const CellImage& shown) const {
  return known.Unframed(shown);
}

std::unique_ptr<KindGrouping> ExactReader::Grouping() const {
  return std::make_unique<ExactGrouping>();
}

}  // namespace marlovex
