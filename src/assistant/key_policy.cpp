/*
 * Weighs the pause flag, the mode and the foreground window, in that order, into one decision to
 * hold, release or keep, with no state of its own, and maps each mode to and from its settings
 * word.
 */
#include "assistant/key_policy.h"

#include "gamewin/window_locator.h"

namespace marlovex {

std::string_view KeyModeName(KeyMode mode) {
  return mode == KeyMode::kAlways ? "always" : "playing";
}

std::optional<KeyMode> ParseKeyMode(std::string_view text) {
  // The match is exact, case included: "Always" gives nothing.
  if (text == KeyModeName(KeyMode::kWhilePlaying)) return KeyMode::kWhilePlaying;
  if (text == KeyModeName(KeyMode::kAlways)) return KeyMode::kAlways;
  return std::nullopt;
}

KeyDecision DecideKeys(const KeyPolicyInput& input) {
  if (input.paused) return KeyDecision::kRelease;
  if (input.mode == KeyMode::kAlways) return KeyDecision::kHold;
  const ForegroundWindow& front = input.foreground;
  if (front.ours) return KeyDecision::kHold;
  if (!front.handle) return KeyDecision::kKeep;
  bool at_game = false;
  // A bound game is matched by handle alone, whatever its title reads by then.
  if (input.bound_game) {
    at_game = *front.handle == *input.bound_game;
  } else {
    WindowEntry entry;
    entry.handle = *front.handle;
    entry.title = front.title;
    at_game = TitleMatches(entry, kGameTitleFragment);
  }
  return at_game ? KeyDecision::kHold : KeyDecision::kRelease;
}

}  // namespace marlovex
