// What the game does to the player beyond changing the board, as real
// games do: a ring round a pair after a while without a press (hint_ring.h),
// a freeze during which every press is ignored, and a spell during which
// every tile shows the same card back while presses still play on the real
// board (as an opponent's item does in versus games, which still take
// clicks). A freeze or a spell starts at a given press (--at-press N freeze,
// --at-press N hide-faces) or when another program asks
// (game_messages_win32.h), and lasts its time from then.
#pragma once

#include <algorithm>
#include <cstdint>

namespace marlovex::practice {

struct InterruptionSettings {
  int hint_after_ms = 0;  // 0: the game never rings a pair by itself
  int freeze_ms = 2000;
  int hide_ms = 2000;
};

// A hint after a minute without a press is already longer than any game waits.
inline constexpr int kMaxHintAfterMs = 60000;
// A freeze or hidden faces longer than ten seconds is surely a typing mistake.
inline constexpr int kMaxSpellMs = 10000;

// A freeze or hidden faces: from its start for its time. Another one while
// it lasts makes it last until the later end.
class Spell {
 public:
  void Start(std::int64_t now_ms, int ms) { ends_ms_ = std::max(ends_ms_, now_ms + ms); }
  bool ActiveAt(std::int64_t now_ms) const { return now_ms < ends_ms_; }
  std::int64_t EndsAt() const { return ends_ms_; }

 private:
  std::int64_t ends_ms_ = 0;
};

}  // namespace marlovex::practice
