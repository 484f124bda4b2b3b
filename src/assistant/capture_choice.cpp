/*
 * Reads the window's picture once for each way the snapshot source offers and keeps the read whose
 * way ChooseCaptureWay picks. ReadEachWay only returns what it found; KeepWay has to be called
 * with that result before the source is told of the choice. ScaleChanged tells when the model's
 * pictures no longer compare, and StartAfresh then drops them and runs both steps again.
 */
#include "assistant/capture_choice.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "assistant/log_events.h"
#include "board/cell_reader.h"
#include "board/plausibility.h"

namespace marlovex {
namespace {

bool AtOwnSize(const Capture& capture, const WindowEntry& window) {
  return !capture.empty() && capture.stretch.IsNone() && capture.pixels.width() == window.width &&
         capture.pixels.height() == window.height;
}

// Along one axis, seen / own of `a` against that of `b`, within 1 / 200.
bool SameAxis(Stretch a, Stretch b) {
  // Cross-multiplied in 64 bits to avoid division and overflow. 125 seen of 100 own against 251 of
  // 200 gives 25000 and 25100; 200 times the difference is 20000, just equal to 100 * 200, so they
  // still match.
  const std::int64_t left = std::int64_t{a.seen} * b.own;
  const std::int64_t right = std::int64_t{b.seen} * a.own;
  return 200 * std::llabs(left - right) <= std::int64_t{a.own} * b.own;
}

}  // namespace

WindowRead ReadEachWay(SnapshotSource& snapshots, const WindowEntry& window,
                       const RecognitionState& recognition, PictureStretch blank_stretch) {
  std::vector<WindowRead> reads;
  std::vector<WayOutcome> tried;
  for (Capture& taken : snapshots.PicturesEachWay(window.handle)) {
    WindowRead read;
    read.recognition = recognition;
    read.stretch = taken.stretch;
    // A blank picture read at another scale is no blank at this one.
    if (!SameScale(read.stretch, blank_stretch)) read.recognition.blank_template.clear();
    // No picture: read so.
    read.result = ReadBoard(read.board, read.recognition, *ReaderFor(taken.pixels, taken.stretch));
    const bool plausible = read.result.summary.Plausible() || OnlyOneTileAmiss(read.board);
    // Judged before the capture is moved out below. Both vectors grow together, so one index
    // serves both when the kept read is picked.
    tried.push_back({taken.way, !taken.empty(), AtOwnSize(taken, window), plausible});
    read.capture = std::move(taken);
    reads.push_back(std::move(read));
  }
  WindowRead kept;
  const std::optional<CaptureWay> way = ChooseCaptureWay(tried);
  for (std::size_t i = 0; way && i < reads.size(); ++i) {
    if (tried[i].way != *way) continue;
    kept = std::move(reads[i]);
    break;
  }
  // Set after the loop, since the move there replaces kept whole.
  kept.way = way;
  kept.tried = std::move(tried);
  return kept;
}

void KeepWay(SnapshotSource& snapshots, WindowHandle window, const WindowRead& read) {
  snapshots.UseWay(window, read.tried.size() > 1 ? read.way : std::nullopt);
}

bool SameScale(PictureStretch a, PictureStretch b) {
  return SameAxis(a.x, b.x) && SameAxis(a.y, b.y);
}

bool ScaleChanged(PictureStretch model, const Capture& capture) {
  if (capture.empty()) return false;
  return !SameScale(model, capture.stretch);
}

Capture StartAfresh(AssistantState& state, Platform& platform, const WindowEntry& game) {
  // Has to come first: ReadEachWay reads with copies of the recognition passed to it.
  state.model.ForgetPictures();
  WindowRead read = ReadEachWay(platform.snapshots, game, state.model.recognition(), {});
  KeepWay(platform.snapshots, game.handle, read);
  LogCapture(state, platform, "again", read.way, read.tried, read.stretch);
  return std::move(read.capture);
}

}  // namespace marlovex
