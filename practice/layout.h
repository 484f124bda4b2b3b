// The starting boards. Every layout is fixed by its seed and kind:
//   full   - 208 tiles (104 pairs of 26 kinds) and one blank cell;
//   sparse - 72 tiles (36 pairs of 18 kinds) scattered over the board;
//   stuck  - a full board holding a 2 x 2 block "A B / B A" of two kinds found
//            nowhere else: no path of two turns joins either pair, so at least
//            those four tiles always stay;
//   tricky - a stuck board whose block kind A has two more tiles elsewhere:
//            the reading-order clearing pairs those two with each other and
//            leaves the block, while pairing each with one of the block's A
//            tiles opens the block and clears the whole board.
// full and sparse boards are cleared completely by the reading-order clearing
// of greedy_clear.h; stuck and tricky boards down to the block.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game_board.h"

namespace marlovex::practice {

enum class LayoutKind { kFull, kSparse, kStuck, kTricky };
inline constexpr LayoutKind kAllLayoutKinds[] = {LayoutKind::kFull, LayoutKind::kSparse,
                                                 LayoutKind::kStuck, LayoutKind::kTricky};

std::optional<LayoutKind> ParseLayoutKind(std::string_view name);
std::string_view NameOf(LayoutKind kind);

// Tiles the reading-order clearing leaves on this layout: 0, or 4 for stuck
// and tricky.
int TilesLeftByReadingOrder(LayoutKind kind);

// The highest kind number the layout uses.
TileKind HighestKind(LayoutKind kind);

Kinds MakeLayout(std::uint64_t seed, LayoutKind kind);

}  // namespace marlovex::practice
