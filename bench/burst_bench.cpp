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
#include "support/seeded_board.h"

namespace marlovex {
namespace {

class NoWindows final : public WindowLocator {
 public:
  std::vector<WindowEntry> FindWindowsByFilters(std::u16string_view) override { return {}; }
};
class NoPictures final : public SnapshotSource {
 public:
  Capture WindowSnapshot(WindowHandle) override { return {}; }
};
class NoClicks final : public MessagePoster {
 public:
  PostResult Post(WindowHandle, std::uint32_t, std::uint64_t, std::int64_t) override {
    return PostResult::kPosted;
  }
};
class NoTimer final : public RunTimer {
 public:
  bool Start(std::int32_t) override { return true; }
  void Stop() override {}
};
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
