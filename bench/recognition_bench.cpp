// How long a Home press spends reading the board: ReadBoard on an
// in-memory 800 x 600 snapshot of the sample full board, first with no blank
// template (cells are packed until the blank cell is met) and then with the
// template set, beside a plain copy of the snapshot bytes as the floor every
// capture pays at least once. The look and the read at 150 % beside them,
// on the sample board and on a full board of icon art.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "board/cell_reader.h"
#include "board/live_check.h"
#include "board/recognition.h"
#include "cli/grid_file.h"
#include "gamewin/snapshot.h"
#include "support/icon_art.h"
#include "support/icon_board.h"
#include "support/stretched_board.h"
#include "tools/board_picture.h"

namespace marlovex {
namespace {

const std::string& FullBoardSnapshot() {
  static const std::string bytes = [] {
    cli::GridRead read = cli::ReadGridFile(MARLOVEX_EXAMPLES_DIR "/full-board.txt");
    if (!read.board) std::abort();
    return tools::BoardSnapshot(*read.board);
  }();
  return bytes;
}

// Hands out a copy of the snapshot, as the live capture hands out new
// pixels.
class MemorySnapshots final : public SnapshotSource {
 public:
  Capture WindowSnapshot(WindowHandle) override { return CaptureOfFile(FullBoardSnapshot()); }
};

ReadResult ReadCapture(Board& board, RecognitionState& recognition, const Capture& capture) {
  return ReadBoard(board, recognition, *ReaderFor(capture.pixels, capture.stretch));
}

void BM_SnapshotCopy(benchmark::State& state) {
  const std::string& bytes = FullBoardSnapshot();
  for (auto _ : state) {
    std::string copy = bytes;
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_SnapshotCopy)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

void BM_FirstCapture(benchmark::State& state) {
  MemorySnapshots source;
  RecognitionState recognition;
  Board board;
  for (auto _ : state) {
    recognition.blank_template.clear();  // as at start-up
    ReadCapture(board, recognition, source.WindowSnapshot(WindowHandle{1}));
    benchmark::DoNotOptimize(board.at(kCellCount).type);
  }
  if (board.TileCount() != 208) state.SkipWithError("the sample board was misread");
}
BENCHMARK(BM_FirstCapture)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

// The sample board as Home leaves it: read once, the blank template set.
struct AfterHome {
  // The blank picture the read took is what the look holds empty cells
  // against; without it every empty cell looks changed.
  AfterHome() {
    blank = ReadCapture(board, recognition, source.WindowSnapshot(WindowHandle{1})).blank;
    known = KnownPictures::FromBoard(board, blank);
  }
  MemorySnapshots source;
  RecognitionState recognition;
  Board board;
  CellImage blank;
  KnownPictures known;
};

void BM_Recapture(benchmark::State& state) {
  AfterHome home;
  for (auto _ : state) {
    ReadCapture(home.board, home.recognition, home.source.WindowSnapshot(WindowHandle{1}));
    benchmark::DoNotOptimize(home.board.at(kCellCount).type);
  }
  if (home.board.TileCount() != 208) state.SkipWithError("the sample board was misread");
}
BENCHMARK(BM_Recapture)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

// What F1 and each auto-run tick pay to look at the game before clicking,
// beyond the capture itself: the new picture held against the model of a
// full board, every cell compared in place.
void BM_LiveCheck(benchmark::State& state) {
  const AfterHome home;
  Image picture;
  if (picture.Load(FullBoardSnapshot()) != BmpError::kNone) state.SkipWithError("no picture");
  for (auto _ : state) {
    const LiveComparison seen = CompareWithModel(home.board, home.blank, home.known, picture);
    benchmark::DoNotOptimize(seen.verdict);
    if (seen.verdict != LiveVerdict::kSame) state.SkipWithError("the check saw a change");
  }
}
BENCHMARK(BM_LiveCheck)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

// The same with the picture's bytes handed over as a capture hands them.
void BM_LiveCheckOfNewBytes(benchmark::State& state) {
  AfterHome home;
  for (auto _ : state) {
    const Capture capture = home.source.WindowSnapshot(WindowHandle{1});
    if (capture.empty()) state.SkipWithError("no picture");
    const LiveComparison seen = CompareWithModel(home.board, home.blank, home.known,
                                                 *ReaderFor(capture.pixels, capture.stretch));
    benchmark::DoNotOptimize(seen.verdict);
  }
}
BENCHMARK(BM_LiveCheckOfNewBytes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// The same at 150 %, a game the system stretches (smoothed, as Windows and
// Wine 10 stretch it): every cell is read back at the game's size from its
// stretched place before it is compared. The sample board, stretched.
const Image& StretchedBoard() {
  static const Image picture = [] {
    Image own;
    if (own.Load(FullBoardSnapshot()) != BmpError::kNone) std::abort();
    return testing::StretchedPicture(own, 150, testing::Smoothing::kBilinear);
  }();
  return picture;
}

void BM_LiveCheckAt150(benchmark::State& state) {
  Board board;
  RecognitionState recognition;
  const ReadResult home = ReadBoard(board, recognition, StretchedBoard());
  if (!home.summary.Plausible()) state.SkipWithError("the stretched board was misread");
  const KnownPictures known = KnownPictures::FromBoard(board, home.blank);
  for (auto _ : state) {
    const LiveComparison seen = CompareWithModel(board, home.blank, known, StretchedBoard());
    benchmark::DoNotOptimize(seen.verdict);
    if (seen.verdict != LiveVerdict::kSame) state.SkipWithError("the check saw a change");
  }
}
BENCHMARK(BM_LiveCheckAt150)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// Home's read of the stretched board: cells read back, then grouped.
void BM_ReadAt150(benchmark::State& state) {
  Board board;
  RecognitionState recognition;
  for (auto _ : state) {
    ReadBoard(board, recognition, StretchedBoard());
    benchmark::DoNotOptimize(board.at(kCellCount).type);
  }
  if (board.TileCount() != 208) state.SkipWithError("the stretched board was misread");
}
BENCHMARK(BM_ReadAt150)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

// The same on a full board of icon art (smoothed edges, one tile face,
// look-alike kinds), the hard case for grouping across phases, and the
// look at it.
const Image& StretchedIconBoard() {
  static const Image picture = testing::StretchedPicture(
      testing::IconBoardPicture(testing::IconSet::kGlossy, testing::IconBoardKinds(126, 26)), 150,
      testing::Smoothing::kBilinear);
  return picture;
}

// A full board of the practice game's real emoji, look-alikes side by side.
const Image& StretchedEmojiBoard() {
  static const Image picture = testing::StretchedPicture(
      testing::SetBoardPicture(practice::ArtStyle::kEmoji,
                               testing::SetBoardKinds(practice::ArtStyle::kEmoji, 126, 26)),
      150, testing::Smoothing::kBilinear);
  return picture;
}

// The same emoji stretched by repeating pixels (sampled at each screen
// pixel's corner): read exactly, the repetition found first.
const Image& RepeatedEmojiBoard() {
  static const Image picture = testing::StretchedPicture(
      testing::SetBoardPicture(practice::ArtStyle::kEmoji,
                               testing::SetBoardKinds(practice::ArtStyle::kEmoji, 126, 26)),
      150, testing::Smoothing::kNearestCorner);
  return picture;
}

using BoardPicture = const Image& (*)();

void BM_ReadIconsAt150(benchmark::State& state, BoardPicture picture) {
  Board board;
  RecognitionState recognition;
  ReadResult read;
  for (auto _ : state) {
    read = ReadBoard(board, recognition, picture());
    benchmark::DoNotOptimize(board.at(kCellCount).type);
  }
  if (!read.summary.Plausible() || read.last_type != 26) {
    state.SkipWithError("the stretched icon board was misread");
  }
}
BENCHMARK_CAPTURE(BM_ReadIconsAt150, glossy, &StretchedIconBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_ReadIconsAt150, emoji, &StretchedEmojiBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_ReadIconsAt150, emoji_repeated, &RepeatedEmojiBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

void BM_LiveCheckIconsAt150(benchmark::State& state, BoardPicture picture) {
  Board board;
  RecognitionState recognition;
  const ReadResult home = ReadBoard(board, recognition, picture());
  if (!home.summary.Plausible()) state.SkipWithError("the stretched icon board was misread");
  const KnownPictures known = KnownPictures::FromBoard(board, home.blank);
  for (auto _ : state) {
    const LiveComparison seen = CompareWithModel(board, home.blank, known, picture());
    benchmark::DoNotOptimize(seen.verdict);
    if (seen.verdict != LiveVerdict::kSame) state.SkipWithError("the check saw a change");
  }
}
BENCHMARK_CAPTURE(BM_LiveCheckIconsAt150, glossy, &StretchedIconBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_LiveCheckIconsAt150, emoji, &StretchedEmojiBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_LiveCheckIconsAt150, emoji_repeated, &RepeatedEmojiBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace marlovex
