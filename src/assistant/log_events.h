// What the run log says at each event of the assistant: one call where the
// event happens, and the line's words decided here. Each call takes the
// time from the platform's clock and formats no more than a few integers,
// so the run's ticks stay as fast as without a log.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/decide.h"
#include "assistant/game_binding.h"
#include "assistant/key_binding.h"
#include "assistant/platform.h"
#include "assistant/run.h"
#include "board/live_check.h"
#include "board/plausibility.h"
#include "gamewin/capture.h"
#include "gamewin/capture_way.h"
#include "gamewin/window_locator.h"
#include "image/resample.h"

namespace marlovex {

// The program started: its version and the local time the clock's
// milliseconds began to count from (both as the platform gives them).
void LogStart(AssistantState& state, const Platform& platform, std::string_view version,
              std::string_view local_time);

// A key's action.
void LogKey(AssistantState& state, const Platform& platform, KeyAction action);

// Home's choice: the window read, how many carried the title, how many were
// passed over and why the one read was taken.
void LogHome(AssistantState& state, const Platform& platform,
             const std::vector<WindowEntry>& candidates, HomeOutcome outcome,
             const BoardSummary& read, const GameBinding& binding);

// The way of capture kept for a window (`source`: "home", or "again" for a
// change of scale), the stretch of its picture, and what each way tried
// gave.
void LogCapture(AssistantState& state, const Platform& platform, std::string_view source,
                const std::optional<CaptureWay>& way, const std::vector<WayOutcome>& tried,
                PictureStretch stretch);

// A read of the board (Home's, or a read again): tiles, kinds, doubts.
// `source` says which ("home", "again").
void LogRead(AssistantState& state, const Platform& platform, std::string_view source,
             const BoardSummary& read);

// A look at the game against the model: its verdict, the cells of each
// category, and the burst in flight.
void LogLook(AssistantState& state, const Platform& platform, const LiveComparison& seen);

// A burst of pairs clicked.
void LogBurst(AssistantState& state, const Platform& platform);

// What the run decided on a look or a read.
void LogDecision(AssistantState& state, const Platform& platform, const Decision& decision);

// The run waits in `next`, the timer firing every `period_ms`.
void LogWait(AssistantState& state, const Platform& platform, RunState next,
             std::int32_t period_ms);

// A settling wait ended: two equal pictures in a row, or its time ran out.
void LogSettled(AssistantState& state, const Platform& platform, bool settled);

// The run ended (nothing when there was none).
void LogRunEnd(AssistantState& state, const Platform& platform);

// The status line's text, when it is not the one logged last.
void LogStatus(AssistantState& state, const Platform& platform);

// Keeps the picture the decision was taken on (`capture`, as a file) with the
// model as it is now, the facts and the decision, for the reason the
// decision gives; says so in the log.
void KeepPicture(AssistantState& state, const Platform& platform, const Facts& facts,
                 const Decision& decision, const Capture& capture, const BoardSummary& read);

// The short English words the log (and the report's replay) use.
std::string_view RunStateCode(RunState state);
std::string_view StatusCode(StatusKind kind);

// The cells of a look in each category, "as-model" first; adding a
// category to the look adds one entry here.
struct LookCount {
  std::string_view name;
  std::size_t cells;
};
inline constexpr std::size_t kLookCategories = 4;
std::array<LookCount, kLookCategories> LookCounts(const LiveComparison& seen);

}  // namespace marlovex
