// Reads boards of icon art that a scaled display shows stretched, over
// every icon set (the synthetic ones and the practice game's real emoji,
// Tango and Oxygen pictures), board (2, 3, 5, 10 kinds of two tiles each,
// and full boards of 26 kinds; for the real sets also the practice game's
// own deals, full and sparse, from all its pictures or a round's subset of
// 40), display scale and resampler (pixels repeated or smoothed, sampled
// at the screen pixel's centre or its corner, and bicubic), and counts the
// reads that are exact, doubtful (the assistant says so and clicks nothing)
// and plausible but wrong (the assistant would click pairs of two kinds),
// the one outcome that must never happen.
//
//   marlovex_stretch_survey [seeds] [--distances] [--set NAME]...
//
// `seeds` boards of each kind (4 by default: 4200 boards). --distances also
// prints, for each set, scale and resampler, the largest smoothed distance
// between two groups of one kind and the least between two kinds, the
// margin the read's bounds live in. --set reads only the sets named (as
// printed: faces, glossy, "line art", emoji, tango, oxygen, "emoji game",
// "tango game", "oxygen game").
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/cell_sampler.h"
#include "board/geometry.h"
#include "board/recognition.h"
#include "board/stretched_kinds.h"
#include "image/resample.h"
#include "support/icon_art.h"
#include "support/icon_board.h"
#include "support/stretched_board.h"

namespace marlovex {
namespace {

using testing::IconSet;
using testing::Smoothing;

constexpr int kKindCounts[] = {2, 3, 5, 10, 26};
constexpr std::int32_t kPercents[] = {125, 150, 175, 200, 250};

// A set of tile pictures: its boards (the truth, types naming pictures,
// and the game's own picture of it), `variants` for each seed, and how its
// pictures are numbered in what the survey prints.
struct SurveySet {
  std::string name;
  int variants;
  std::function<std::pair<Board, Image>(int seed, int variant)> board;
  int first_number;  // the number printed for type 1
  bool real;         // the practice game's real pictures
};

// The practice game's own deals: full and sparse layouts, each with kind k
// showing picture k and with the subset of 40 a round picks; the truth is
// the read of the game's own pixels.
std::pair<Board, Image> GameDeal(practice::ArtStyle style, int seed, int variant) {
  const practice::LayoutKind layout =
      variant % 2 == 0 ? practice::LayoutKind::kFull : practice::LayoutKind::kSparse;
  Image own = testing::IconBoardPicture(style, static_cast<std::uint64_t>(seed), layout,
                                        variant < 2 ? 0 : 40);
  Board truth;
  RecognitionState state;
  ReadBoard(truth, state, own);
  return {truth, std::move(own)};
}

std::vector<SurveySet> SurveySets() {
  std::vector<SurveySet> sets;
  const auto kinds_of = [](int variant) { return kKindCounts[variant]; };
  for (const IconSet set : testing::kIconSets) {
    sets.push_back({std::string(testing::NameOf(set)), std::size(kKindCounts),
                    [set, kinds_of](int seed, int variant) {
                      const int kinds = kinds_of(variant);
                      Board truth = testing::IconBoardKinds(
                          static_cast<std::uint64_t>(seed * 100 + kinds), kinds);
                      Image own = testing::IconBoardPicture(set, truth);
                      return std::make_pair(std::move(truth), std::move(own));
                    },
                    0, false});
  }
  constexpr practice::ArtStyle kReal[] = {practice::ArtStyle::kEmoji, practice::ArtStyle::kTango,
                                          practice::ArtStyle::kOxygen};
  for (const practice::ArtStyle style : kReal) {
    sets.push_back({std::string(practice::NameOf(style)), std::size(kKindCounts),
                    [style, kinds_of](int seed, int variant) {
                      const int kinds = kinds_of(variant);
                      Board truth = testing::SetBoardKinds(
                          style, static_cast<std::uint64_t>(seed * 100 + kinds), kinds);
                      Image own = testing::SetBoardPicture(style, truth);
                      return std::make_pair(std::move(truth), std::move(own));
                    },
                    1, true});
  }
  for (const practice::ArtStyle style : kReal) {
    sets.push_back({std::string(practice::NameOf(style)) + " game", 4,
                    [style](int seed, int variant) { return GameDeal(style, seed, variant); }, 0,
                    true});
  }
  return sets;
}

struct Counts {
  int exact = 0;
  int doubtful = 0;
  int wrong = 0;
};

// Whether two boards put their tiles into the same kinds (the names of the
// kinds aside) with the same blank cells.
bool SamePartition(const Board& read, const Board& truth) {
  std::map<TileType, TileType> forward, backward;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType a = read.at(k).type;
    const TileType b = truth.at(k).type;
    if ((a == kBlank) != (b == kBlank)) return false;
    if (a == kBlank) continue;
    if (forward.emplace(a, b).first->second != b) return false;
    if (backward.emplace(b, a).first->second != a) return false;
  }
  return true;
}

struct Margin {
  std::int32_t same_most = 0;
  std::int32_t other_least = 255;
  std::pair<TileType, TileType> closest;  // the two icons (types) nearest
};

// The distances between groups of one phase and kind, by the truth, as the
// reading of a smooth stretch measures them.
void Measure(const Image& seen, const Board& truth, Margin& margin) {
  const PictureStretch stretch = StretchOf(seen);
  struct Seen {
    TileType kind;
    CellPhase phase;
    CellImage averaged;
    StretchedTile tile;
  };
  std::vector<Seen> groups;
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType t = truth.at(k).type;
    if (t == kBlank) continue;
    const CellPhase phase = PhaseOf(PosOf(k), stretch);
    const bool met = std::any_of(groups.begin(), groups.end(),
                                 [&](const Seen& s) { return s.kind == t && s.phase == phase; });
    if (met) continue;
    groups.push_back({t, phase, Unstretch(seen, CaptureRect(PosOf(k)), stretch).Serialize(), {}});
    groups.back().tile = {nullptr, SampleCentres(seen, CaptureRect(PosOf(k)), stretch).Serialize(),
                          phase};
  }
  for (Seen& s : groups) s.tile.averaged = &s.averaged;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    for (std::size_t j = i + 1; j < groups.size(); ++j) {
      const std::int32_t d = DetailDistance(groups[i].tile, groups[j].tile);
      if (groups[i].kind == groups[j].kind) {
        margin.same_most = std::max(margin.same_most, d);
      } else {
        if (d < margin.other_least) {
          margin.other_least = d;
          margin.closest = {groups[i].kind, groups[j].kind};
        }
      }
    }
  }
}

int Run(int seeds, bool distances, const std::vector<std::string>& only) {
  Counts total;
  Counts real;
  std::vector<std::pair<std::string, Counts>> by_set;
  std::map<std::int32_t, Counts> by_scale;
  std::map<std::string, Counts> by_smoothing;
  const auto add = [](Counts& to, const Counts& c) {
    to.exact += c.exact;
    to.doubtful += c.doubtful;
    to.wrong += c.wrong;
  };
  for (const SurveySet& set : SurveySets()) {
    if (!only.empty() && std::find(only.begin(), only.end(), set.name) == only.end()) continue;
    by_set.push_back({set.name, {}});
    std::vector<std::pair<Board, Image>> boards;
    for (int variant = 0; variant < set.variants; ++variant) {
      for (int seed = 1; seed <= seeds; ++seed) boards.push_back(set.board(seed, variant));
    }
    for (const std::int32_t percent : kPercents) {
      for (const Smoothing smoothing : testing::kSmoothings) {
        Counts counts;
        Margin margin;
        for (const auto& [truth, own] : boards) {
          const Image seen = testing::StretchedPicture(own, percent, smoothing);
          Board board;
          RecognitionState state;
          const ReadResult read = ReadBoard(board, state, seen);
          if (!read.summary.Plausible()) {
            ++counts.doubtful;
          } else if (SamePartition(board, truth)) {
            ++counts.exact;
          } else {
            ++counts.wrong;
          }
          if (distances) Measure(seen, truth, margin);
        }
        std::printf("%-11s %3d%% %-10s exact %3d  doubtful %3d  wrong %3d", set.name.c_str(),
                    percent, testing::NameOf(smoothing), counts.exact, counts.doubtful,
                    counts.wrong);
        if (distances) {
          std::printf("  one kind <= %3d  two kinds >= %3d (icons %d, %d)", margin.same_most,
                      margin.other_least, margin.closest.first - 1 + set.first_number,
                      margin.closest.second - 1 + set.first_number);
        }
        std::printf("\n");
        std::fflush(stdout);
        add(total, counts);
        if (set.real) add(real, counts);
        add(by_set.back().second, counts);
        add(by_scale[percent], counts);
        add(by_smoothing[testing::NameOf(smoothing)], counts);
      }
    }
  }
  const auto print = [](const std::string& what, const Counts& c) {
    const int n = c.exact + c.doubtful + c.wrong;
    std::printf("%-11s exact %4d of %4d (%5.1f%%)  doubtful %3d  wrong %3d\n", what.c_str(),
                c.exact, n, 100.0 * c.exact / std::max(n, 1), c.doubtful, c.wrong);
  };
  for (const auto& [name, c] : by_set) print(name, c);
  for (const auto& [percent, c] : by_scale) print(std::to_string(percent) + "%", c);
  for (const auto& [name, c] : by_smoothing) print(name, c);
  print("real sets", real);
  const int boards = total.exact + total.doubtful + total.wrong;
  std::printf("%d boards: exact %d (%.1f%%), doubtful %d, plausible but wrong %d\n", boards,
              total.exact, 100.0 * total.exact / std::max(boards, 1), total.doubtful, total.wrong);
  return total.wrong == 0 ? 0 : 1;
}

}  // namespace
}  // namespace marlovex

int main(int argc, char** argv) {
  int seeds = 4;
  bool distances = false;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--distances") == 0) {
      distances = true;
    } else if (std::strcmp(argv[i], "--set") == 0 && i + 1 < argc) {
      only.emplace_back(argv[++i]);
    } else if (const int n = std::atoi(argv[i]); n > 0 && n <= 1000) {
      seeds = n;
    } else {
      std::fprintf(
          stderr, "usage: marlovex_stretch_survey [seeds 1..1000] [--distances] [--set NAME]...\n");
      return 2;
    }
  }
  return marlovex::Run(seeds, distances, only);
}
