// How long planning a whole board takes: every board of a fixed seeded set
// of full boards is planned once per iteration, and the spread over boards
// (processor time) is reported as counters (milliseconds per board: median, p95, max), next
// to the fixed order run to its end on the same boards.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <vector>

#include "solver/planner.h"
#include "support/seeded_board.h"

namespace marlovex {
namespace {

constexpr int kBoardsPerSet = 200;

// This thread's processor time: the machine is shared, and wall time
// would count other programs' turns as planning.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

const std::vector<Board>& FullBoards(int kinds) {
  static std::vector<std::vector<Board>> sets(64);
  std::vector<Board>& set = sets[static_cast<std::size_t>(kinds)];
  if (set.empty()) {
    for (int seed = 1; seed <= kBoardsPerSet; ++seed) {
      set.push_back(testing::SeededFullBoard(kinds, static_cast<std::uint32_t>(seed)));
    }
  }
  return set;
}

double Percentile(std::vector<double> ms, double fraction) {
  std::sort(ms.begin(), ms.end());
  return ms[static_cast<std::size_t>(fraction * static_cast<double>(ms.size() - 1) + 0.5)];
}

template <typename Run>
void TimeEachBoard(benchmark::State& state, Run run) {
  const std::vector<Board>& boards = FullBoards(static_cast<int>(state.range(0)));
  std::vector<double> ms;
  std::int64_t cleared = 0;
  for (auto _ : state) {
    cleared = 0;
    for (const Board& board : boards) {
      const double start = ThreadMs();
      cleared += run(board);
      ms.push_back(ThreadMs() - start);
    }
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p95_ms"] = Percentile(ms, 0.95);
  state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
  state.counters["cleared"] = static_cast<double>(cleared);
  state.counters["boards"] = static_cast<double>(boards.size());
}

void BM_PlanFullBoards(benchmark::State& state) {
  TimeEachBoard(state, [](const Board& board) { return PlanFullClear(board).Clears(); });
}
BENCHMARK(BM_PlanFullBoards)->Arg(26)->Arg(36)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadingOrderFullBoards(benchmark::State& state) {
  TimeEachBoard(state, [](const Board& board) {
    return ReadingOrderPairs(board).size() * 2 == static_cast<std::size_t>(board.TileCount());
  });
}
BENCHMARK(BM_ReadingOrderFullBoards)
    ->Arg(26)
    ->Arg(36)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace marlovex
