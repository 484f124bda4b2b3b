// What the run log adds to a tick of the run: one look's line appended in
// memory, as a tick that looks at the game makes it. The line changes at
// every look here (the worst case: a look repeated is only counted), and
// the log is written out, as the window's timer does, every few thousand.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/log_events.h"
#include "assistant/platform.h"
#include "assistant/run_log.h"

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
class CountingClock final : public Clock {
 public:
  std::int64_t NowMs() const override { return ++now_; }
  mutable std::int64_t now_ = 0;
};
class NullSink final : public LogSink {
 public:
  std::uint64_t Size() override { return size_; }
  bool Append(std::string_view bytes) override {
    size_ += bytes.size();
    total_ += bytes.size();
    return true;
  }
  bool Roll() override {
    size_ = 0;
    return true;
  }
  std::uint64_t size_ = 0;
  std::uint64_t total_ = 0;
};

void BM_LogLook(benchmark::State& bench) {
  NoWindows locator;
  NoPictures snapshots;
  NoClicks poster;
  NoTimer timer;
  CountingClock clock;
  Platform platform{locator, snapshots, poster, timer, clock};
  AssistantState state;
  state.run.in_flight.assign(88, RemovedPair{});
  // Two looks that differ, so that each makes a line of its own.
  LiveComparison looks[2];
  looks[1].verdict = LiveVerdict::kPendingOnly;
  looks[1].pending.assign(12, CellPos{1, 1});
  NullSink sink;
  std::int64_t n = 0;
  for (auto _ : bench) {
    LogLook(state, platform, looks[n & 1]);
    if ((++n & 4095) == 0) static_cast<void>(state.log.Flush(sink));
  }
  bench.counters["bytes/look"] = benchmark::Counter(
      static_cast<double>(sink.total_ + state.log.Pending().size()) / static_cast<double>(n));
}
BENCHMARK(BM_LogLook)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace marlovex
