#include "assistant/game_binding.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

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
                  const std::vector<WindowEntry>& candidates, GameBinding& binding) {
  binding = GameBinding{};
  // Each window is captured once and read into objects of its own, so the
  // first readable window's read can be kept aside in case no window gives a
  // plausible board, and the reads of windows not taken leave no trace.
  struct Read {
    std::size_t candidate = 0;
    Board board;
    RecognitionState recognition;
    ReadResult result;
  };
  // The plausible read, or else the first readable window's.
  std::optional<Read> taken;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!CanHoldBoard(candidates[i])) continue;
    Read read{i, Board{}, recognition, {}};
    read.result =
        ReadBoard(read.board, read.recognition, snapshots.WindowSnapshot(candidates[i].handle));
    const bool plausible = read.result.summary.Plausible();
    if (plausible || !taken) taken = std::move(read);
    if (plausible) break;
  }
  if (taken) {
    board = std::move(taken->board);
    recognition = std::move(taken->recognition);
    Bind(binding, candidates, taken->candidate);
    return {HomeOutcome::kRead, std::move(taken->result)};
  }
  // No window to read: no picture, so every cell is blank.
  board.Reset();
  if (candidates.empty()) return {HomeOutcome::kNoGame, {}};
  const bool minimised = std::any_of(candidates.begin(), candidates.end(),
                                     [](const WindowEntry& w) { return w.minimised; });
  return {minimised ? HomeOutcome::kMinimised : HomeOutcome::kTooSmall, {}};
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
