/*
 * Builds the Chinese texts the player reads from a status event and the current key bindings.
 * StatusText picks a sentence by the event's kind, and small helpers supply the parts that several
 * sentences share: the tiles left, the cause of a doubtful read, and the notice that the board was
 * read again. Nothing is stored, so a text made before a key is rebound still names the old key.
 */
#include "assistant/status.h"

#include "assistant/text.h"

namespace marlovex {
namespace {

std::u16string Number(int value) { return DecimalText(value); }

// The likeliest cause of a doubtful read, the strongest sign first: a
// board that is all different or has no empty cell is not the game as it
// deals; a lone tile of a kind is most often one that is covered or drawn
// selected.
std::u16string Doubtful(const BoardSummary& read) {
  if (read.Has(Doubt::kFewTiles)) return u"未读到方块，游戏是否被遮挡？";
  if (read.Has(Doubt::kAllDistinct)) return u"方块各不相同，可能不是游戏或已缩放";
  if (read.Has(Doubt::kNoBlank)) return u"没有空格，游戏可能被遮挡或缩放";
  // Reached when none of the three doubts above is set, so callers ask only about a read that is
  // already in doubt.
  return u"有方块不成对，游戏可能被遮挡或有方块被选中";
}

std::u16string TilesLeft(int tiles) {
  // Zero gets a sentence of its own: 0 gives "棋盘已清空", 12 gives "剩 12 块".
  return tiles == 0 ? u"棋盘已清空" : u"剩 " + Number(tiles) + u" 块";
}

std::u16string Reread(const StatusEvent& event) {
  // Ends in a semicolon because the caller's sentence follows directly; without a reread it adds
  // nothing.
  return event.reread ? u"棋盘已变化，已重新读取；" : u"";
}

}  // namespace

std::u16string StatusText(const StatusEvent& event, const KeyBindings& keys) {
  switch (event.kind) {
    case StatusKind::kIdle:
      return u"尚未读取棋盘";
    case StatusKind::kNoGame:
      return u"未找到游戏窗口";
    case StatusKind::kMinimised:
      return u"游戏已最小化，未读取棋盘";
    case StatusKind::kTooSmall:
      return u"游戏窗口太小，未读取棋盘";
    case StatusKind::kBoardRead: {
      std::u16string text =
          u"已读取 " + Number(event.read.tiles) + u" 块，" + Number(event.read.kinds) + u" 种";
      if (!event.read.Plausible()) text += u"；" + Doubtful(event.read);
      return text;
    }
    case StatusKind::kPressHome:
      return u"请先按 " + KeyName(keys[KeyAction::kReadBoard]) + u" 读取棋盘";
    case StatusKind::kWindowChanged:
      return u"游戏窗口已变，请按 " + KeyName(keys[KeyAction::kReadBoard]) + u" 重新读取";
    case StatusKind::kAutoRunStarted:
      return u"正在消除…";
    case StatusKind::kPairRemoved:
      // A count below one is shown as one: pairs 0 with 6 tiles left reads "已消除 1 对，剩 6 块".
      return Reread(event) + u"已消除 " + Number(event.pairs > 1 ? event.pairs : 1) + u" 对，" +
             TilesLeft(event.tiles_left);
    case StatusKind::kNoPair:
      // On an empty board the lack of a pair is no failure, so only the cleared text is shown.
      return Reread(event) + (event.tiles_left == 0
                                  ? TilesLeft(0)
                                  : u"无可消除的对，" + TilesLeft(event.tiles_left));
    case StatusKind::kOnlyBlocksLeft:
      return u"已消除 " + Number(event.pairs) + u" 对，剩 " + Number(event.tiles_left) +
             u" 块无法消除";
    case StatusKind::kAutoRunStopped: {
      std::u16string text =
          u"已消除 " + Number(event.pairs) + u" 对，" + TilesLeft(event.tiles_left);
      // With 5 pairs removed and 4 tiles left this gives "已消除 5 对，剩 4 块，无可消除的对"; a cleared board
      // ends after "棋盘已清空".
      if (event.tiles_left > 0) text += u"，无可消除的对";
      return text;
    }
    case StatusKind::kBoardChanged:
      return u"棋盘已变化，已重新读取 " + Number(event.read.tiles) + u" 块";
    case StatusKind::kRereadDoubtful:
      return u"棋盘已变化，重新读取 " + Number(event.read.tiles) + u" 块；" + Doubtful(event.read);
    case StatusKind::kRereadUnclear:
      // For this kind the event's pairs field carries the number of cells that could not be made
      // out, and tiles_left the number recognised.
      return u"棋盘已变化，认出 " + Number(event.tiles_left) + u" 块，另有 " + Number(event.pairs) +
             u" 格看不清，已停止";
    case StatusKind::kNoResponse:
      return u"游戏没有响应，已停止，" + TilesLeft(event.tiles_left);
    case StatusKind::kAwaitingGame:
      return u"游戏暂未响应，稍后重试…";
    case StatusKind::kGameElevated:
      return u"游戏以管理员身份运行，请以管理员身份运行本助手";
    case StatusKind::kHintShown:
      return Reread(event) + u"已标出下一对，按 " + KeyName(keys[KeyAction::kOnePair]) + u" 消除";
    case StatusKind::kNoHint:
      return Reread(event) + u"无可消除的对";
    case StatusKind::kTimerFailed:
      return u"无法启动计时器，未消除";
    case StatusKind::kNote:
      return event.text;
  }
  // The switch has no default, so a kind without a case falls through to an empty text.
  return {};
}

std::u16string InstructionsText(const KeyBindings& keys) {
  // Appended piece by piece: GCC 12 warns, wrongly, of an overlapping copy
  // in "literal + temporary" (-Wrestrict).
  std::u16string text = u"\r\n每次开始请按下[";
  text += KeyName(keys[KeyAction::kReadBoard]);
  text += u"]键\r\n\r\n按下[";
  text += KeyName(keys[KeyAction::kOnePair]);
  text += u"]键可消除一个\r\n\r\n按下[";
  text += KeyName(keys[KeyAction::kAll]);
  text += u"]键可消除全部\r\n\r\n按下[";
  text += KeyName(keys[KeyAction::kHint]);
  text += u"]键可提示一对";
  return text;
}

}  // namespace marlovex
