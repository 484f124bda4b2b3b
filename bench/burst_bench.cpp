// What choosing and clicking F2's first burst costs on a full board: the
// plan's pairs taken off the model and posted, 88 of them, as a tick does
// it once the look has found the game's board. With no kind refused and
// none dealt odd, the choice of each pair is the plan's next.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/live_board.h"
#include "assistant/platform.h"
#include "assistant/run_steps.h"
#include "bench/null_platform.h"
#include "support/seeded_board.h"

namespace marlovex {
namespace {

using bench::NoClicks;
using bench::NoPictures;
using bench::NoTimer;
using bench::NoWindows;

class StillClock final : public Clock {
 public:
  std::int64_t NowMs() const override { return 0; }
};

void BM_FirstBurstOnAFullBoard(benchmark::State& bench) {
  NoWindows locator;
  NoPictures snapshots;
  NoClicks poster;
  NoTimer timer;
  StillClock clock;
  Platform platform{locator, snapshots, poster, timer, clock};
  AssistantState state;
  ModelRead read;
  read.board = testing::ClearableFullBoard();
  read.new_round = true;
  Model full;
  full.Adopt(std::move(read), state.blocks, true, 0);
  // Each burst starts again from the full board: the copy is a few hundred
  // bytes, far below the burst's own work.
  for (auto _ : bench) {
    state.model = full;
    state.run = Run{};
    state.run.goal = RunGoal::kClearAll;
    state.run.state = RunState::kTicking;
    Act(state, platform);
    benchmark::DoNotOptimize(state.run.in_flight.data());
  }
  bench.counters["pairs"] = static_cast<double>(state.run.in_flight.size());
}
BENCHMARK(BM_FirstBurstOnAFullBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace marlovex
