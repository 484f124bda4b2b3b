// When the assistant holds its keys. Registered hotkeys are taken from
// every other program for as long as they are held, so by default they are
// held only while the player is at the game (or at the assistant itself):
// elsewhere Home, F1, F2 and F3 do what they always do there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gamewin/window_handle.h"

namespace marlovex {

enum class KeyMode {
  kWhilePlaying,  // held while the game or the assistant is in front
  kAlways,        // held for as long as the assistant runs
};

// The settings file's spelling of each mode ("playing", "always"), and back;
// nothing for any other text.
std::string_view KeyModeName(KeyMode mode);
std::optional<KeyMode> ParseKeyMode(std::string_view text);

// The window in front, as the Windows side sees it when the foreground
// changes.
struct ForegroundWindow {
  // None: GetForegroundWindow "can be NULL in certain circumstances, such
  // as when a window is losing activation".
  std::optional<WindowHandle> handle;
  std::u16string title;
  bool ours = false;  // a window of the assistant's own process, its boxes included
};

struct KeyPolicyInput {
  KeyMode mode = KeyMode::kWhilePlaying;
  // The player's "暂停热键" from the notification icon's menu; not kept
  // across starts.
  bool paused = false;
  // The window the board is bound to; none before Home bound one, and once
  // that window has closed (the caller asks IsWindow), so that Home can be
  // pressed in a game started again.
  std::optional<WindowHandle> bound_game;
  ForegroundWindow foreground;
};

enum class KeyDecision {
  kHold,     // register the keys (HeldKeys::Hold)
  kRelease,  // give them back (HeldKeys::Release)
  kKeep,     // leave them as they are
};

// Whether the keys should be held now. Paused: never. Always: always.
// While playing: when the foreground window is one of ours, or the bound
// game, or, with none bound, a window whose title holds the game's
// (kGameTitleFragment). Once a game is bound, another window with a title
// like it (a browser tab about the game, say) does not take the keys. With
// no foreground window at all, while playing, the keys stay as they are:
// that moment passes between two windows, and giving the keys back only
// to take them again would be churn another program could slip into.
KeyDecision DecideKeys(const KeyPolicyInput& input);

// The notification menu's item that pauses the keys and the one that
// brings them back.
inline constexpr std::u16string_view kPauseKeysText = u"暂停热键";
inline constexpr std::u16string_view kResumeKeysText = u"恢复热键";

}  // namespace marlovex
