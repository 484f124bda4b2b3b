// Home's read: the game found among the windows carrying its title, read
// and planned, and the board bound to the window it was read from.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "assistant/game_binding.h"
#include "assistant/live_board.h"
#include "assistant/log_events.h"
#include "assistant/placement.h"
#include "assistant/run_steps.h"
#include "board/geometry.h"
#include "board/placed_read.h"
#include "board/recognition.h"
#include "gamewin/window_scale.h"

namespace marlovex {

void ReadHome(AssistantState& state, Platform& platform, const std::vector<WindowEntry>* located) {
  EndRun(state, platform);
  const std::vector<WindowEntry> candidates =
      located != nullptr ? *located : platform.locator.FindWindowsByFilters(kGameTitleFragment);
  // Read and plan into objects of their own and take them only once both
  // are done: running out of memory halfway leaves the model, the blank
  // template included, as it was.
  Board board;
  RecognitionState recognition = state.model.recognition();
  GameBinding binding;
  HomeRead home =
      ReadGame(board, recognition, platform.snapshots, candidates, binding, state.model.stretch());
  // A tile the player holds selected is read as a kind of its own; put in
  // its kind, it leaves the plan the true board.
  const std::optional<CellPos> selected = PlaceFramedTile(board);
  if (selected) {
    home.read.summary = Summarise(board);
    // The read is plausible now: the picture it took for an empty cell is
    // the template, as for any plausible read.
    if (home.read.summary.Plausible() && recognition.blank_template.empty()) {
      recognition.blank_template = home.read.blank;
    }
  }
  // Home deals the round anew: what the model knew of the last is gone.
  state.model.Forget();
  state.blocks.Clear();
  state.model.Adopt({std::move(board), std::move(recognition), std::move(home.read.blank),
                     home.stretch, selected, true},
                    state.blocks, state.planning, platform.clock.NowMs());
  state.binding = std::move(binding);
  LogHome(state, platform, candidates, home.outcome, home.read.summary, state.binding);
  if (home.outcome == HomeOutcome::kRead) {
    LogCapture(state, platform, "home", home.way, home.tried, home.stretch);
    LogRead(state, platform, "home", home.read.summary);
  }
  switch (home.outcome) {
    case HomeOutcome::kRead:
      state.status = {StatusKind::kBoardRead, home.read.summary};
      break;
    case HomeOutcome::kNoGame:
      state.status = {StatusKind::kNoGame};
      break;
    case HomeOutcome::kMinimised:
      state.status = {StatusKind::kMinimised};
      break;
    case HomeOutcome::kTooSmall:
      state.status = {StatusKind::kTooSmall};
      break;
  }
}

void OnHome(AssistantState& state, Platform& platform, const std::vector<WindowEntry>& candidates) {
  const auto readable = std::find_if(candidates.begin(), candidates.end(), CanHoldBoard);
  if (platform.own_window != nullptr && readable != candidates.end()) {
    const std::optional<PixelRect> own = platform.own_window->Bounds();
    // Where the game and its board lie among the assistant's windows, which
    // differs from the game's own terms when the system scales it.
    const PixelRect own_terms{readable->left, readable->top, readable->width, readable->height};
    const PixelRect game = readable->on_screen.IsEmpty() ? own_terms : readable->on_screen;
    const PixelRect board = ToScreen(kBoardArea, own_terms, game);
    if (own) {
      const std::optional<PixelPoint> clear =
          PlaceClearOfBoard(*own, game, board, platform.own_window->WorkAreaNear(*own));
      if (clear) {
        platform.own_window->MoveTo(*clear);
        state.run.goal = RunGoal::kHome;
        state.run.window = readable->handle;
        StartSettling(state, platform, SettleFor::kHome);
        return;
      }
    }
  }
  ReadHome(state, platform, &candidates);
}

}  // namespace marlovex
