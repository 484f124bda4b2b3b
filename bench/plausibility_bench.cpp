// What the plausibility check costs a Home press: the check itself on the
// sample full board, beside a whole Home on the game alone (reading it
// and checking it), and a Home that first reads a look-alike window lying
// above the game and passes it over.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "assistant/game_binding.h"
#include "board/plausibility.h"
#include "cli/grid_file.h"
#include "tools/board_picture.h"

namespace marlovex {
namespace {

constexpr WindowHandle kGame{1};
constexpr WindowHandle kLookalike{2};

const Board& FullBoard() {
  static const Board board = [] {
    cli::GridRead read = cli::ReadGridFile(MARLOVEX_EXAMPLES_DIR "/full-board.txt");
    if (!read.board) std::abort();
    return *read.board;
  }();
  return board;
}

// The game's snapshot, and a look-alike's: a white page with a few glyphs.
class Snapshots final : public SnapshotSource {
 public:
  Snapshots() {
    pictures_[kGame] = tools::BoardSnapshot(FullBoard());
    Image page = tools::DrawBoard(Board{});
    tools::FillRect(page, PixelRect{0, 0, page.width(), page.height()}, Rgb(255, 255, 255));
    for (std::int32_t col = 3; col <= 9; ++col) tools::DrawTile(page, CaptureRect({col, 2}), col);
    pictures_[kLookalike] = std::move(page).Serialize();
  }
  Capture WindowSnapshot(WindowHandle window) override {
    return CaptureOfFile(pictures_.at(window));
  }

 private:
  std::map<WindowHandle, std::string> pictures_;
};

void BM_PlausibilityCheck(benchmark::State& state) {
  const Board& board = FullBoard();
  for (auto _ : state) {
    BoardSummary summary = Summarise(board);
    benchmark::DoNotOptimize(summary);
  }
}
BENCHMARK(BM_PlausibilityCheck)->Repetitions(10)->ReportAggregatesOnly();

void Home(benchmark::State& state, const std::vector<WindowEntry>& candidates) {
  Snapshots snapshots;
  RecognitionState recognition;
  Board board;
  GameBinding binding;
  ReadGame(board, recognition, snapshots, candidates, binding);  // the template is found
  for (auto _ : state) {
    const HomeRead read = ReadGame(board, recognition, snapshots, candidates, binding);
    benchmark::DoNotOptimize(read.read.summary);
  }
  if (binding.window != kGame || board.TileCount() != 208) {
    state.SkipWithError("the game was not the window read");
  }
}

void BM_HomeOnTheGame(benchmark::State& state) {
  Home(state, {{kGame, u"连连看角色", 800, 600, false}});
}
BENCHMARK(BM_HomeOnTheGame)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

void BM_HomePassingOverALookalike(benchmark::State& state) {
  Home(state, {{kLookalike, u"连连看角色 - 攻略.txt", 800, 600, false},
               {kGame, u"连连看角色", 800, 600, false}});
}
BENCHMARK(BM_HomePassingOverALookalike)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace marlovex
