// The families of boards the planner survey covers, each board named by its
// family and a seed. Dealt as seeded_board.h deals (std::mt19937 and a
// shuffle written out), so a name gives the same board with every standard
// library: the survey's data file can keep names instead of boards.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board.h"
#include "support/seeded_board.h"

namespace marlovex::testing {

struct SurveyFamily {
  std::string_view name;
  int kinds;
  int pairs;
  // Each pair's kind drawn at random (some kinds then have many tiles, some
  // none) instead of dealt round-robin.
  bool scattered_kinds = false;
};

// Full boards of 16 to 42 kinds, the game's own fills, partial fills, a
// sparse board, and full boards whose kinds are drawn at random.
inline const std::vector<SurveyFamily>& SurveyFamilies() {
  static const std::vector<SurveyFamily> families = {
      {"full16", 16, kFullBoardPairs},
      {"full26", 26, kFullBoardPairs},
      {"full30", 30, kFullBoardPairs},
      {"full36", 36, kFullBoardPairs},
      {"full42", 42, kFullBoardPairs},
      {"fill96", 36, 96},
      {"fill90", 36, 90},
      {"fill80", 36, 80},
      {"sparse60", 30, 60},
      {"scattered36", 36, kFullBoardPairs, true},
  };
  return families;
}

inline std::optional<SurveyFamily> FindSurveyFamily(std::string_view name) {
  for (const SurveyFamily& family : SurveyFamilies()) {
    if (family.name == name) return family;
  }
  return std::nullopt;
}

inline Board SurveyBoard(const SurveyFamily& family, std::uint32_t seed) {
  std::mt19937 rng(seed);
  if (!family.scattered_kinds) return DealtBoard(rng, family.kinds, family.pairs);
  std::vector<TileType> cells;
  for (int pair = 0; pair < family.pairs; ++pair) {
    cells.insert(cells.end(), 2,
                 static_cast<TileType>(rng() % static_cast<std::uint32_t>(family.kinds)) + 1);
  }
  return ShuffledBoard(std::move(cells), rng);
}

}  // namespace marlovex::testing
