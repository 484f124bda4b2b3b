#include "assistant/game_binding.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "assistant/capture_choice.h"

namespace marlovex {
namespace {

void Bind(GameBinding& binding, const std::vector<WindowEntry>& candidates, std::size_t taken) {
  binding.window = candidates[taken].handle;
  binding.passed_over.clear();
  for (std::size_t i = 0; i < taken; ++i) binding.passed_over.push_back(candidates[i].handle);
}

}  // namespace

bool CanHoldBoard(const WindowEntry& window) {
  return !window.minimised && window.width >= kBoardWindowMinWidth &&
         window.height >= kBoardWindowMinHeight;
}

HomeRead ReadGame(Board& board, RecognitionState& recognition, SnapshotSource& snapshots,
                  const std::vector<WindowEntry>& candidates, GameBinding& binding,
                  PictureStretch blank_stretch) {
  binding = GameBinding{};
  // Each window is captured once and read into objects of its own, so the
  // first readable window's read can be kept aside in case no window gives a
  // plausible board, and the reads of windows not taken leave no trace.
  struct Read {
    std::size_t candidate = 0;
    WindowRead read;
  };
  // The plausible read, or else the first readable window's.
  std::optional<Read> taken;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!CanHoldBoard(candidates[i])) continue;
    Read read{i, ReadEachWay(snapshots, candidates[i], recognition, blank_stretch)};
    const bool plausible = read.read.result.summary.Plausible();
    if (plausible || !taken) taken = std::move(read);
    if (plausible) break;
  }
  if (taken) {
    WindowRead& read = taken->read;
    board = std::move(read.board);
    recognition = std::move(read.recognition);
    Bind(binding, candidates, taken->candidate);
    KeepWay(snapshots, candidates[taken->candidate].handle, read);
    return {HomeOutcome::kRead, std::move(read.result), read.way, std::move(read.tried),
            read.stretch};
  }
  // No window to read: no picture, so every cell is blank.
  board.Reset();
  if (candidates.empty()) return {HomeOutcome::kNoGame, {}, std::nullopt, {}, {}};
  const bool minimised = std::any_of(candidates.begin(), candidates.end(),
                                     [](const WindowEntry& w) { return w.minimised; });
  return {minimised ? HomeOutcome::kMinimised : HomeOutcome::kTooSmall, {}, std::nullopt, {}, {}};
}

std::optional<WindowEntry> PlayableWindow(const GameBinding& binding,
                                          const std::vector<WindowEntry>& candidates) {
  if (!binding.window) return std::nullopt;
  for (const WindowEntry& candidate : candidates) {
    if (candidate.handle == *binding.window) return candidate;
    const bool passed_over = std::find(binding.passed_over.begin(), binding.passed_over.end(),
                                       candidate.handle) != binding.passed_over.end();
    if (!passed_over) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace marlovex
