/*
 * Checks the Chinese sentence that StatusText builds for a status event, first word for word and
 * then by length. An event carries its kind, a board summary with doubt bits, the pairs removed
 * and the tiles left, and kinds that need no numbers leave those out. Both tests convert to UTF-8
 * so that a failure prints readable text.
 */
#include "assistant/status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marlovex {
namespace {

std::uint8_t Bits(std::initializer_list<Doubt> doubts) {
  std::uint8_t bits = 0;
  for (const Doubt d : doubts) bits |= static_cast<std::uint8_t>(d);
  return bits;
}

// Encodes each UTF-16 unit by itself, which is enough for text without surrogate pairs. For
// example U+5DF2 takes the last branch and becomes E5 B7 B2.
std::string Utf8(const std::u16string& text) {
  std::string out;
  for (const char16_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | c >> 6));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | c >> 12));
      out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

TEST(StatusTextTest, OneSentencePerEvent) {
  struct Case {
    StatusEvent event;
    std::u16string want;
  };
  // When several doubts are set, one sentence is chosen: all tiles distinct, or no blank, wins
  // over an odd count. Zero tiles left switches to the wording for a cleared board.
  const std::vector<Case> cases = {
      {{StatusKind::kIdle}, u"尚未读取棋盘"},
      {{StatusKind::kNoGame}, u"未找到游戏窗口"},
      {{StatusKind::kMinimised}, u"游戏已最小化，未读取棋盘"},
      {{StatusKind::kTooSmall}, u"游戏窗口太小，未读取棋盘"},
      {{StatusKind::kBoardRead, {208, 26, 0}}, u"已读取 208 块，26 种"},
      {{StatusKind::kBoardRead, {72, 20, 0}}, u"已读取 72 块，20 种"},
      {{StatusKind::kBoardRead, {0, 0, Bits({Doubt::kFewTiles})}},
       u"已读取 0 块，0 种；未读到方块，游戏是否被遮挡？"},
      {{StatusKind::kBoardRead, {176, 176, Bits({Doubt::kOddKindCount, Doubt::kAllDistinct})}},
       u"已读取 176 块，176 种；方块各不相同，可能不是游戏或已缩放"},
      {{StatusKind::kBoardRead, {209, 27, Bits({Doubt::kOddKindCount, Doubt::kNoBlank})}},
       u"已读取 209 块，27 种；没有空格，游戏可能被遮挡或缩放"},
      {{StatusKind::kBoardRead, {207, 26, Bits({Doubt::kOddKindCount})}},
       u"已读取 207 块，26 种；有方块不成对，游戏可能被遮挡或有方块被选中"},
      {{StatusKind::kPressHome}, u"请先按 Home 读取棋盘"},
      {{StatusKind::kWindowChanged}, u"游戏窗口已变，请按 Home 重新读取"},
      {{StatusKind::kAutoRunStarted}, u"正在消除…"},
      {{StatusKind::kPairRemoved, {}, 0, 206}, u"已消除 1 对，剩 206 块"},
      {{StatusKind::kPairRemoved, {}, 0, 0}, u"已消除 1 对，棋盘已清空"},
      {{StatusKind::kNoPair, {}, 0, 12}, u"无可消除的对，剩 12 块"},
      {{StatusKind::kNoPair, {}, 0, 0}, u"棋盘已清空"},
      {{StatusKind::kAutoRunStopped, {}, 104, 0}, u"已消除 104 对，棋盘已清空"},
      {{StatusKind::kAutoRunStopped, {}, 30, 148}, u"已消除 30 对，剩 148 块，无可消除的对"},
      {{StatusKind::kHintShown, {}, 0, 206}, u"已标出下一对，按 F1 消除"},
      {{StatusKind::kNoHint, {}, 0, 12}, u"无可消除的对"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.want));
    EXPECT_EQ(Utf8(StatusText(c.event)), Utf8(c.want));
  }
}

// The tray tooltip holds 127 characters, and the status line two lines of
// about 20: no sentence may be longer than the line shows.
TEST(StatusTextTest, EverySentenceFitsTheStatusLine) {
  const BoardSummary worst{209, 209, Bits({Doubt::kOddKindCount})};
  // The loop relies on the kinds being numbered from 0 without gaps and on kNoHint being the last;
  // a kind added after it would not be measured.
  for (int kind = 0; kind <= static_cast<int>(StatusKind::kNoHint); ++kind) {
    const std::u16string text = StatusText({static_cast<StatusKind>(kind), worst, 104, 209});
    EXPECT_FALSE(text.empty()) << kind;
    EXPECT_LE(text.size(), 40u) << Utf8(text);
  }
}

}  // namespace
}  // namespace marlovex
