/*
 * Checks, through a poster that records, that a left click becomes three messages to one window,
 * all with the same packed point.
 */
#include "gamewin/mouse_click.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace marlovex {
namespace {

using testing::PostedMessage;
using testing::RecordingPoster;

TEST(PostLeftClickTest, PostsMoveDownUpWithThePackedPoint) {
  RecordingPoster poster;
  PostLeftClick(poster, WindowHandle{0x1234}, 29, 197);
  // 197 is 0xC5 and 29 is 0x1D, so y above x gives 0x00C5001D.
  const std::vector<PostedMessage> expected = {
      {WindowHandle{0x1234}, 0x0200, 2, 0x00C5001D},
      {WindowHandle{0x1234}, 0x0201, 1, 0x00C5001D},
      {WindowHandle{0x1234}, 0x0202, 0, 0x00C5001D},
  };
  EXPECT_EQ(poster.messages, expected);
}

TEST(PostLeftClickTest, PacksXLowAndYHigh) {
  EXPECT_EQ(PackPointParam(0, 0), 0);
  EXPECT_EQ(PackPointParam(0xFFFF, 0), 0xFFFF);
  EXPECT_EQ(PackPointParam(0, 1), 0x10000);
}

}  // namespace
}  // namespace marlovex
