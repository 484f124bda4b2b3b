// A busy game's drawing, from a seed (--chaos SEED): at random times things
// that are not tiles are drawn over the board for random lengths, shapes,
// texts, gradients and black rectangles from one cell to a quarter of the
// board, some until the next round; now and then the interruptions the game
// already has come too: a freeze, the faces hidden, a reshuffle, the hint
// ring, the selection drawn another way. The events come one after another,
// each a random wait after the last one's start, short in bursts and long
// in pauses, so they overlap. The same seed gives the same events.
#pragma once

#include <cstdint>
#include <string>

#include "overlays.h"
#include "seeded_rng.h"
#include "selection_style.h"

namespace marlovex::practice {

enum class ChaosKind { kDraw, kFreeze, kHideFaces, kReshuffle, kHint, kSelection };

std::string_view NameOf(ChaosKind kind);

inline constexpr int kShortestChaosMs = 50;
inline constexpr int kLongestChaosMs = 10000;

struct ChaosEvent {
  int after_ms = 0;  // after the start of the event before (the first: of the chaos)
  ChaosKind kind = ChaosKind::kDraw;
  // How long it lasts, kShortestChaosMs … kLongestChaosMs; a drawing may be
  // kUntilRound. A reshuffle takes no time.
  int ms = kShortestChaosMs;
  Overlay overlay;                                      // kDraw
  SelectionStyle selection = SelectionStyle::kOutside;  // kSelection
  std::uint64_t seed = 0;                               // kReshuffle
};

class Chaos {
 public:
  explicit Chaos(std::uint64_t seed) : rng_(MixSeed(seed, kChaosPurpose, 0)) {}
  ChaosEvent Next();

 private:
  static constexpr std::uint64_t kChaosPurpose = 13;
  Rng rng_;
};

// What the log says of an event other than a drawing, before the lines the
// interruption writes of its own: "chaos freeze ms 300 at T",
// "chaos selection invert ms 800 at T", "chaos reshuffle seed S at T".
std::string ChaosLine(const ChaosEvent& event, std::int64_t time_ms);

}  // namespace marlovex::practice
