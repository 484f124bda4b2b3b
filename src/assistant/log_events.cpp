/*
 * Turns what the assistant does into log entries made of fixed code words and named fields. The
 * Log functions each build a LogLine and pass it to Add, which stamps it with the platform clock
 * and gives it to state.log. Two do more than log: KeepPicture also stores the capture with the
 * model and the reasoning behind the decision, and LogStatus remembers the last status so that a
 * repeat adds nothing. Several read state.run or the model as they stand, so they have to be
 * called before a later step clears or replaces what they report.
 */
#include "assistant/log_events.h"

#include <array>
#include <string>
#include <utility>

#include "assistant/facts_text.h"
#include "board/geometry.h"

namespace marlovex {
namespace {

// Without a default label, a compiler that warns about unhandled enumerators can point here when
// an action is added; "?" is left for a value outside the four.
std::string_view ActionCode(KeyAction action) {
  switch (action) {
    case KeyAction::kReadBoard:
      return "read-board";
    case KeyAction::kOnePair:
      return "one-pair";
    case KeyAction::kAll:
      return "all-pairs";
    case KeyAction::kHint:
      return "hint";
  }
  return "?";
}

std::string_view HomeOutcomeCode(HomeOutcome outcome) {
  switch (outcome) {
    case HomeOutcome::kRead:
      return "read";
    case HomeOutcome::kNoGame:
      return "no-game";
    case HomeOutcome::kMinimised:
      return "minimised";
    case HomeOutcome::kTooSmall:
      return "too-small";
  }
  return "?";
}

void Add(AssistantState& state, const Platform& platform, const LogLine& line) {
  state.log.Add(platform.clock.NowMs(), line);
}

// The doubts, comma-separated, or "-" for none.
LogLine& Doubts(LogLine& line, const BoardSummary& read) {
  line.Word("doubts=");
  // Keeps the comma off the front of the list and, if still true after the loop, shows that no
  // doubt was found and "-" is due.
  bool first = true;
  for (const Doubt doubt : kAllDoubts) {
    if (!read.Has(doubt)) continue;
    if (!first) line.Put(",");
    line.Put(DoubtCode(doubt));
    first = false;
  }
  if (first) line.Put("-");
  return line;
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A high surrogate counts only with a low one right after it. The length check comes before
    // text[i + 1] is read, so a high one at the very end falls to the U+FFFD branch.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // The ++i consumes the low half, so the loop does not meet it again as a lone surrogate.
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    // The code point's size picks one to four bytes; each byte after the first carries six bits.
    // U+6D88 takes the three-byte branch and becomes E6 B6 88.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

std::string_view RunStateCode(RunState state) {
  switch (state) {
    case RunState::kIdle:
      return "idle";
    case RunState::kTicking:
      return "ticking";
    case RunState::kPausing:
      return "pausing";
    case RunState::kSettling:
      return "settling";
  }
  return "?";
}

// The code stays the same whatever the wording or the keys named in the status text, so entries
// can be searched by it.
std::string_view StatusCode(StatusKind kind) {
  switch (kind) {
    case StatusKind::kIdle:
      return "idle";
    case StatusKind::kNoGame:
      return "no-game";
    case StatusKind::kMinimised:
      return "minimised";
    case StatusKind::kTooSmall:
      return "too-small";
    case StatusKind::kBoardRead:
      return "board-read";
    case StatusKind::kPressHome:
      return "press-home";
    case StatusKind::kWindowChanged:
      return "window-changed";
    case StatusKind::kAutoRunStarted:
      return "run-started";
    case StatusKind::kPairRemoved:
      return "pair-removed";
    case StatusKind::kNoPair:
      return "no-pair";
    case StatusKind::kAutoRunStopped:
      return "run-stopped";
    case StatusKind::kOnlyBlocksLeft:
      return "only-blocks-left";
    case StatusKind::kBoardChanged:
      return "board-changed";
    case StatusKind::kRereadDoubtful:
      return "reread-doubtful";
    case StatusKind::kRereadUnclear:
      return "reread-unclear";
    case StatusKind::kNoResponse:
      return "no-response";
    case StatusKind::kAwaitingGame:
      return "awaiting-game";
    case StatusKind::kGameElevated:
      return "game-elevated";
    case StatusKind::kHintShown:
      return "hint-shown";
    case StatusKind::kNoHint:
      return "no-hint";
    case StatusKind::kTimerFailed:
      return "timer-failed";
    case StatusKind::kNote:
      return "note";
  }
  return "?";
}

std::array<LookCount, kLookCategories> LookCounts(const LiveComparison& seen) {
  std::array<LookCount, kLookCategories> counts = {{
      {"as-model", kCellCount},
      {"pending", seen.pending.size()},
      {"drawn", seen.drawn.size()},
      {"changed", seen.changed.size()},
  }};
  // Entry 0 starts as the whole board and loses the cells of the other entries: with 4 pending, 2
  // drawn and 1 changed it ends at kCellCount - 7. A cell in two of the lists would be subtracted
  // twice.
  for (std::size_t i = 1; i < counts.size(); ++i) counts[0].cells -= counts[i].cells;
  return counts;
}

void LogStart(AssistantState& state, const Platform& platform, std::string_view version,
              std::string_view local_time) {
  LogLine line;
  // The one event here given a local time; the others bring only the platform clock's
  // milliseconds.
  line.Word("start").Field("version", version).Field("time", local_time);
  Add(state, platform, line);
}

void LogKey(AssistantState& state, const Platform& platform, KeyAction action) {
  LogLine line;
  line.Word("key").Word(ActionCode(action));
  Add(state, platform, line);
}

void LogHome(AssistantState& state, const Platform& platform,
             const std::vector<WindowEntry>& candidates, HomeOutcome outcome,
             const BoardSummary& read, const GameBinding& binding) {
  LogLine line;
  line.Word("home").Word(HomeOutcomeCode(outcome));
  line.Field("windows", static_cast<std::int64_t>(candidates.size()));
  // With no window bound, the entry ends at the number of candidates, and *binding.window is not
  // touched.
  if (binding.window) {
    line.Field("window", HandleValue(*binding.window));
    line.Field("passed-over", static_cast<std::int64_t>(binding.passed_over.size()));
    // Home takes the first plausible board; with none, the first window
    // that can hold one.
    line.Field("why", read.Plausible() ? "first-plausible" : "none-plausible");
  }
  Add(state, platform, line);
}

void LogCapture(AssistantState& state, const Platform& platform, std::string_view source,
                const std::optional<CaptureWay>& kept, const std::vector<WayOutcome>& tried,
                PictureStretch stretch) {
  LogLine line;
  line.Word("capture").Word(source).Field("way", kept ? CaptureWayCode(*kept) : "-");
  // The stretch as a percentage of the game's own width: 100 unstretched.
  const Stretch x = stretch.x;
  // Half of x.own is added to round to the nearest percent: 800 seen for 1200 own gives 80600 /
  // 1200 = 67, where plain division gives 66. The 64-bit factor keeps the product from overflowing
  // an int; x.own must not be 0.
  line.Field("scale", (std::int64_t{x.seen} * 100 + x.own / 2) / x.own);
  for (const WayOutcome& way : tried) {
    line.Word(CaptureWayCode(way.way)).Put("=");
    // A way that gave no picture has no size or plausibility to tell, so "none" stands in for
    // both.
    if (!way.picture) {
      line.Put("none");
      continue;
    }
    line.Put(way.own_size ? "own," : "stretched,").Put(way.plausible ? "plausible" : "doubtful");
  }
  Add(state, platform, line);
}

void LogRead(AssistantState& state, const Platform& platform, std::string_view source,
             const BoardSummary& read) {
  LogLine line;
  line.Word("read").Word(source).Field("tiles", read.tiles).Field("kinds", read.kinds);
  line.Field("plausible", read.Plausible() ? 1 : 0);
  Doubts(line, read);
  Add(state, platform, line);
}

void LogLook(AssistantState& state, const Platform& platform, const LiveComparison& seen) {
  LogLine line;
  line.Word("look").Word(VerdictCode(seen.verdict));
  for (const LookCount& count : LookCounts(seen)) {
    line.Field(count.name, static_cast<std::int64_t>(count.cells));
  }
  const Run& run = state.run;
  // The burst's age means something only while its pairs are awaited: posted at 5000 and looked at
  // at 5300, "after" is 300. TakeGameRead and KeepModel clear or shorten in_flight, so the look is
  // logged before them.
  if (!run.in_flight.empty()) {
    line.Field("in-flight", static_cast<std::int64_t>(run.in_flight.size()));
    line.Field("after", platform.clock.NowMs() - run.burst_posted_ms);
  }
  Add(state, platform, line);
}

void LogDecision(AssistantState& state, const Platform& platform, const Decision& decision) {
  LogLine line;
  line.Word("decide").Field("rule", decision.rule).Field("step", StepCode(decision.step));
  Add(state, platform, line);
}

void LogBurst(AssistantState& state, const Platform& platform) {
  LogLine line;
  line.Word("burst").Field("pairs", static_cast<std::int64_t>(state.run.in_flight.size()));
  // The burst's pairs are already off the model while in flight, so this is the count if the game
  // takes them all: 100 tiles and a burst of 5 pairs read as 90.
  line.Field("tiles-left", state.model.board().TileCount());
  Add(state, platform, line);
}

void LogWait(AssistantState& state, const Platform& platform, RunState next,
             std::int32_t period_ms) {
  LogLine line;
  // The state comes from `next`, not from state.run, so the entry does not depend on whether the
  // run has been switched yet.
  line.Word("wait").Word(RunStateCode(next)).Field("period", period_ms);
  Add(state, platform, line);
}

void LogSettled(AssistantState& state, const Platform& platform, bool settled) {
  LogLine line;
  line.Word(settled ? "settled" : "settle-limit");
  // Measured from the start of the settling whether it ended by itself or at the limit, so
  // settle_started_ms must still be that of this wait.
  line.Field("after", platform.clock.NowMs() - state.run.settle_started_ms);
  Add(state, platform, line);
}

void LogRunEnd(AssistantState& state, const Platform& platform) {
  // An idle run has no end to log, so stopping twice adds one entry. The call has to come before
  // the state is set to kIdle, or the end is lost.
  if (state.run.state == RunState::kIdle) return;
  LogLine line;
  line.Word("run-end").Field("pairs-seen", state.run.pairs_seen);
  Add(state, platform, line);
}

void KeepPicture(AssistantState& state, const Platform& platform, const Facts& facts,
                 const Decision& decision, const Capture& capture, const BoardSummary& read) {
  // Also guards the *decision.keep below, which needs a reason to be present.
  if (!state.kept.Enabled() || !decision.keep) return;
  const std::int64_t now = platform.clock.NowMs();
  // The model is taken as it stands at the call; once TakeGameRead has adopted a read, it is no
  // longer the one the capture was held against. The picture and its log entry share `now`, so
  // they can be matched.
  state.kept.Keep({*decision.keep, now, FileOf(capture), state.model.board(), state.model.blank(),
                   read, FactsLine(facts), DecisionLine(decision)});
  LogLine line;
  line.Word("kept").Word(KeepReasonCode(*decision.keep));
  state.log.Add(now, line);
}

void LogStatus(AssistantState& state, const Platform& platform) {
  if (state.status == state.logged_status) return;
  // Remembered even while the log is off, so turning it on later does not log a status that has
  // not changed since. The check after it spares building and converting the text for nothing.
  state.logged_status = state.status;
  if (!state.log.Enabled()) return;
  const std::string text = Utf8(StatusText(state.status, state.keys));
  LogLine line;
  line.Word("status").Word(StatusCode(state.status.kind)).Word(text);
  Add(state, platform, line);
}

}  // namespace marlovex
