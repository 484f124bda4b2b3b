/*
 * Checks when the hotkeys are held, released or left as they are, given the key mode, the pause
 * flag, the bound window and the window in front. The table fixes the precedence: a pause releases
 * in either mode, the always mode then holds whatever is in front, and only the playing mode looks
 * at the window itself. A second test sends the mode names through their parser.
 */
#include "assistant/key_policy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace marlovex {
namespace {

constexpr WindowHandle kGame{0x1234};
constexpr WindowHandle kOtherGame{0x2345};
constexpr WindowHandle kOurs{0x3456};
constexpr WindowHandle kOurBox{0x3457};
constexpr WindowHandle kEditor{0x4567};
constexpr std::optional<WindowHandle> kNone;

TEST(DecideKeysTest, HoldsWhereThePlayerPlaysAndNowhereElse) {
  const ForegroundWindow game{kGame, u"连连看角色", false};
  const ForegroundWindow other_game{kOtherGame, u"连连看角色 - 2", false};
  const ForegroundWindow ours{kOurs, u"Marlovexv23.1", true};
  // Neither of the assistant's own windows is the bound one or has a game title; the true in the
  // last field is what makes them hold.
  const ForegroundWindow our_box{kOurBox, u"信息：", true};
  const ForegroundWindow editor{kEditor, u"notes.txt - 记事本", false};
  // With no window in front, the playing mode answers kKeep, so whatever is held stays as it was.
  // The always mode still holds and a pause still releases.
  const ForegroundWindow none{kNone, u"", false};
  // This title begins with the game's own text but belongs to another handle. Unbound, the title
  // is enough to hold; bound to kGame, the handle decides and the same window releases.
  const ForegroundWindow tab{kEditor, u"连连看角色攻略 - 浏览器", false};

  using enum KeyDecision;
  struct Case {
    std::string name;
    KeyMode mode;
    bool paused;
    std::optional<WindowHandle> bound;
    ForegroundWindow front;
    KeyDecision expected;
  };
  const Case cases[] = {
      {"playing, unbound, the game", KeyMode::kWhilePlaying, false, kNone, game, kHold},
      {"playing, unbound, any game title", KeyMode::kWhilePlaying, false, kNone, tab, kHold},
      {"playing, unbound, elsewhere", KeyMode::kWhilePlaying, false, kNone, editor, kRelease},
      {"playing, bound, the bound game", KeyMode::kWhilePlaying, false, kGame, game, kHold},
      {"playing, bound, a title like it", KeyMode::kWhilePlaying, false, kGame, tab, kRelease},
      {"playing, bound, another game", KeyMode::kWhilePlaying, false, kGame, other_game, kRelease},
      {"playing, bound, its title changed", KeyMode::kWhilePlaying, false, kGame,
       ForegroundWindow{kGame, u"", false}, kHold},
      {"playing, our window", KeyMode::kWhilePlaying, false, kGame, ours, kHold},
      {"playing, our message box", KeyMode::kWhilePlaying, false, kNone, our_box, kHold},
      {"playing, no foreground", KeyMode::kWhilePlaying, false, kGame, none, kKeep},
      {"playing, elsewhere, bound", KeyMode::kWhilePlaying, false, kGame, editor, kRelease},
      {"always, elsewhere", KeyMode::kAlways, false, kGame, editor, kHold},
      {"always, no foreground", KeyMode::kAlways, false, kNone, none, kHold},
      {"paused, the game", KeyMode::kWhilePlaying, true, kGame, game, kRelease},
      {"paused, always", KeyMode::kAlways, true, kNone, ours, kRelease},
      {"paused, no foreground", KeyMode::kWhilePlaying, true, kGame, none, kRelease},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecideKeys({c.mode, c.paused, c.bound, c.front}), c.expected);
  }
}

TEST(KeyModeTest, NamesReadBackAndNothingElseIsAMode) {
  for (const KeyMode mode : {KeyMode::kWhilePlaying, KeyMode::kAlways}) {
    EXPECT_EQ(ParseKeyMode(KeyModeName(mode)), mode);
  }
  // Names must match exactly: a capital letter or a trailing space gives no mode, not a default
  // one.
  for (const std::string_view text : {"", "Always", "playing ", "paused", "1"}) {
    EXPECT_EQ(ParseKeyMode(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace marlovex
