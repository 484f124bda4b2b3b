// A change the game makes by itself once it has handled a given number of
// presses (WM_LBUTTONDOWN), so that it lands at a known point of a burst of
// clicks whose rest is still waiting in the game's queue. It is the same
// change another program asks for with the window messages: a new round
// from a seed, the tiles left permuted with a seed, a freeze of the presses
// or the faces hidden (each for the time the command line gives).
//   --at-press N new-round[:SEED[:LAYOUT]]
//   --at-press N reshuffle[:SEED]
//   --at-press N freeze
//   --at-press N hide-faces
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "layout.h"

namespace marlovex::practice {

enum class BoardChangeKind { kNewRound, kReshuffle, kFreeze, kHideFaces };

struct BoardChange {
  BoardChangeKind kind = BoardChangeKind::kNewRound;
  // Left out on the command line: the game's starting seed plus one, filled
  // in once the whole command line is read.
  std::optional<std::uint64_t> seed;
  std::optional<LayoutKind> layout;  // a new round's; none keeps the layout in force

  friend bool operator==(const BoardChange&, const BoardChange&) = default;
};

struct PressTrigger {
  std::int64_t press = 0;  // 1 for the first press the game handles
  BoardChange change;

  friend bool operator==(const PressTrigger&, const PressTrigger&) = default;
};

// Press numbers beyond this are surely typing mistakes (a full board takes
// 208 presses to clear).
inline constexpr std::int64_t kMaxTriggerPress = 1000000;

// "new-round", "new-round:9", "new-round:9:sparse", "reshuffle",
// "reshuffle:5", "freeze", "hide-faces"; or one line saying what is wrong.
std::variant<BoardChange, std::string> ParseBoardChange(std::string_view text);

// The change due right after the press-th press, if any.
std::optional<BoardChange> ChangeAfterPress(const std::vector<PressTrigger>& triggers,
                                            std::int64_t press);

}  // namespace marlovex::practice
