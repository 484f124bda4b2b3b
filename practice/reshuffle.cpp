#include "reshuffle.h"

#include <utility>
#include <vector>

#include "greedy_clear.h"
#include "seeded_rng.h"

namespace marlovex::practice {
namespace {

// Kept apart from the layouts' purpose, so a reshuffle with the seed a game
// started from does not simply deal that game's board again.
constexpr std::uint64_t kReshufflePurpose = 11;

bool ClearsCompletely(const Kinds& kinds) {
  GameBoard trial(kinds);
  ClearInReadingOrder(trial);
  return trial.TilesLeft() == 0;
}

}  // namespace

Reshuffled Reshuffle(const Kinds& kinds, std::uint64_t seed) {
  std::vector<std::size_t> occupied;
  std::vector<TileKind> tiles;
  for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
    if (kinds[slot] == kBlank || kinds[slot] == kStone) continue;  // a stone stays put
    occupied.push_back(slot);
    tiles.push_back(kinds[slot]);
  }
  Reshuffled out{kinds, tiles.empty()};
  for (int attempt = 0; attempt < kMaxReshuffleTries && !out.clears; ++attempt) {
    Rng rng(MixSeed(seed, kReshufflePurpose, static_cast<std::uint64_t>(attempt)));
    // Fisher-Yates over the tiles alone; the cells they go to stay put.
    for (int i = static_cast<int>(tiles.size()) - 1; i > 0; --i) {
      std::swap(tiles[static_cast<std::size_t>(i)],
                tiles[static_cast<std::size_t>(rng.Below(i + 1))]);
    }
    for (std::size_t i = 0; i < occupied.size(); ++i) out.kinds[occupied[i]] = tiles[i];
    out.clears = ClearsCompletely(out.kinds);
  }
  return out;
}

}  // namespace marlovex::practice
