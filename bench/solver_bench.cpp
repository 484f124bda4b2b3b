// How fast the solver clears a board from one capture: a full board of 208
// tiles removed pair by pair, and the link test over every pair of cells.
#include <benchmark/benchmark.h>

#include <vector>

#include "board/board.h"
#include "solver/eliminate.h"
#include "solver/link.h"
#include "support/seeded_board.h"

namespace marlovex {
namespace {

int ClearAll(Board& board) {
  int removed = 0;
  while (EliminateOnePair(board)) ++removed;
  return removed;
}

void BM_FullClear(benchmark::State& state) {
  const Board& start = testing::ClearableFullBoard();
  for (auto _ : state) {
    state.PauseTiming();
    Board board = start;
    state.ResumeTiming();
    benchmark::DoNotOptimize(ClearAll(board));
  }
}
BENCHMARK(BM_FullClear)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

void BM_CanLinkAllPairs(benchmark::State& state) {
  const Board& board = testing::ClearableFullBoard();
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
