// How fast the solver clears a board from one capture: a full board of 208
// tiles removed pair by pair, and the link test over every pair of cells.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "board/board.h"
#include "solver/eliminate.h"
#include "solver/link.h"

namespace marlovex {
namespace {

class NullPoster final : public MessagePoster {
 public:
  void Post(WindowHandle, std::uint32_t, std::uint64_t, std::int64_t) override {}
};

// A shuffled full board: 26 pictures, 8 tiles each, one blank cell.
Board ShuffledFullBoard(unsigned seed) {
  std::vector<TileType> tiles;
  for (TileType t = 1; t <= 26; ++t) tiles.insert(tiles.end(), 8, t);
  tiles.push_back(kBlank);
  std::mt19937 rng(seed);
  std::shuffle(tiles.begin(), tiles.end(), rng);
  Board board;
  for (CellIndex k = 1; k <= kCellCount; ++k)
    board.at(k).type = tiles[static_cast<std::size_t>(k - 1)];
  return board;
}

int ClearAll(Board& board) {
  NullPoster poster;
  DetachedTimer timer;
  NoEventPump pump;
  int removed = 0;
  while (EliminateOnePair(board, kNoWindow, 0, StepTargets{poster, timer, pump})) ++removed;
  return removed;
}

// The first seeded board that the assistant's order clears completely.
const Board& ClearableFullBoard() {
  static const Board board = [] {
    for (unsigned seed = 1;; ++seed) {
      Board candidate = ShuffledFullBoard(seed);
      Board trial = candidate;
      if (ClearAll(trial) == 104) return candidate;
    }
  }();
  return board;
}

void BM_FullClear(benchmark::State& state) {
  const Board& start = ClearableFullBoard();
  for (auto _ : state) {
    state.PauseTiming();
    Board board = start;
    state.ResumeTiming();
    benchmark::DoNotOptimize(ClearAll(board));
  }
}
BENCHMARK(BM_FullClear)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

void BM_CanLinkAllPairs(benchmark::State& state) {
  const Board& board = ClearableFullBoard();
  std::int64_t links = 0;
  for (auto _ : state) {
    for (CellIndex a = 1; a < kCellCount; ++a) {
      for (CellIndex b = a + 1; b <= kCellCount; ++b) {
        links += CanLink(board, PosOf(a), PosOf(b));
      }
    }
    benchmark::DoNotOptimize(links);
  }
  // Per CanLink call.
  state.SetItemsProcessed(state.iterations() * (kCellCount * (kCellCount - 1) / 2));
}
BENCHMARK(BM_CanLinkAllPairs)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace marlovex
