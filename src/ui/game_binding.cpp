/*
 * Chooses which candidate window to read the board from, and later tells whether that choice still
 * holds. ReadGame takes the first window with a plausible read, else the first that could be read,
 * and records it in the binding with the windows ahead of it. PlayableWindow checks a candidate
 * list against that record, so the order of candidates matters to both.
 */
#include "ui/game_binding.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace marlovex {
namespace {

// What a read of no window gets: no picture, so every cell is blank.
class NoSnapshot final : public SnapshotSource {
 public:
  std::string WindowSnapshot(WindowHandle) override { return {}; }
};

// With taken = 2, candidates 0 and 1 become passed over, including those never read because they
// were minimised or too small.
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
  // Cleared first, so that a read which finds no usable window leaves nothing bound.
  binding = GameBinding{};
  std::optional<std::size_t> first_readable;
  std::optional<std::size_t> last_read;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!CanHoldBoard(candidates[i])) continue;
    if (!first_readable) first_readable = i;
    const BoardSummary summary = CaptureBoard(board, recognition, snapshots, candidates[i].handle);
    last_read = i;
    if (summary.Plausible()) {
      Bind(binding, candidates, i);
      return {HomeOutcome::kRead, summary};
    }
  }
  // No read was plausible, yet the outcome is still kRead; the summary carries the difference.
  // With window 0 minimised and 1 and 2 implausible, 1 is read again and bound, and 0 is passed
  // over.
  if (first_readable) {
    // The board in hand is the last window's; read the first one again
    // unless it was the only one read.
    const BoardSummary summary =
        last_read == first_readable
            ? Summarise(board)
            : CaptureBoard(board, recognition, snapshots, candidates[*first_readable].handle);
    Bind(binding, candidates, *first_readable);
    return {HomeOutcome::kRead, summary};
  }
  NoSnapshot none;
  // Blanks the board, so no cells from an earlier read remain.
  CaptureBoard(board, recognition, none, kNoWindow);
  if (candidates.empty()) return {HomeOutcome::kNoGame, {}};
  // One minimised candidate is enough for kMinimised, even if others are too small.
  const bool minimised = std::any_of(candidates.begin(), candidates.end(),
                                     [](const WindowEntry& w) { return w.minimised; });
  return {minimised ? HomeOutcome::kMinimised : HomeOutcome::kTooSmall, {}};
}

WindowHandle PlayableWindow(const GameBinding& binding,
                            const std::vector<WindowEntry>& candidates) {
  if (binding.window == kNoWindow) return kNoWindow;
  for (const WindowEntry& candidate : candidates) {
    if (candidate.handle == binding.window) return binding.window;
    const bool passed_over = std::find(binding.passed_over.begin(), binding.passed_over.end(),
                                       candidate.handle) != binding.passed_over.end();
    // A window ahead of the bound one that was not passed over may be a newer game, so play stops.
    // Bound to C after passing A and B, the list B, C gives C, but D, C gives none.
    if (!passed_over) return kNoWindow;
  }
  return kNoWindow;
}

}  // namespace marlovex
