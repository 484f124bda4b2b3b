/*
 * Pins with literal pixel values how a board cell maps to the rectangle cut out for it and to the
 * point clicked in it. The two step down the board at different pitches, so the corners and every
 * cell are checked.
 */
#include "board/geometry.h"

#include <gtest/gtest.h>

namespace marlovex {
namespace {

TEST(GeometryTest, CornerCellsCaptureAndClickWhereTheGameDrawsThem) {
  struct Case {
    CellPos cell;
    PixelPoint capture_corner;
    PixelPoint click;
  };
  const Case cases[] = {
      {{1, 1}, {14, 185}, {29, 197}},  {{19, 1}, {572, 185}, {587, 197}},
      {{1, 11}, {14, 535}, {29, 537}}, {{19, 11}, {572, 535}, {587, 537}},
      {{2, 2}, {45, 220}, {60, 231}},  // one step of each pitch: 31 across, 35 vs 34 down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell.col << "," << c.cell.row);
    const PixelRect rect = CaptureRect(c.cell);
    EXPECT_EQ((PixelPoint{rect.x, rect.y}), c.capture_corner);
    EXPECT_EQ(rect.width, 26);
    EXPECT_EQ(rect.height, 30);
    EXPECT_EQ(ClickPoint(c.cell), c.click);
  }
}

TEST(GeometryTest, EveryClickPointFallsInsideItsOwnCaptureRectangle) {
  // The click lands 12 pixels below the rectangle's top in row 1 (197 - 185) but 2 below it in row
  // 11 (537 - 535), one pixel less per row.
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const CellPos p = PosOf(k);
    EXPECT_TRUE(CaptureRect(p).Contains(ClickPoint(p))) << p.col << "," << p.row;
  }
}

TEST(GeometryTest, CaptureAreaSpansTheDocumentedPixels) {
  const PixelRect first = CaptureRect({1, 1});
  const PixelRect last = CaptureRect({kColumns, kRows});
  EXPECT_EQ(first.x, 14);
  EXPECT_EQ(first.y, 185);
  // Width counts pixels, so the last one is at 572 + 26 - 1 = 597.
  EXPECT_EQ(last.x + last.width - 1, 597);
  EXPECT_EQ(last.y + last.height - 1, 564);
  EXPECT_EQ(kBoardArea, (PixelRect{14, 185, 597 - 14 + 1, 564 - 185 + 1}));
}

}  // namespace
}  // namespace marlovex
