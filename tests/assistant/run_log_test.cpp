// The run log: bounded on disk and in memory, whole lines in order, one
// line per event of a run, and repeats counted rather than written.
#include "assistant/run_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assistant/log_events.h"
#include "support/assistant_fixture.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

// Two files in memory, the current one and the one it rolled over from.
class MemorySink final : public LogSink {
 public:
  // The log measures this against its limit to decide when to roll, so it covers the current file
  // only, not the older one.
  std::uint64_t Size() override { return current.size(); }
  bool Append(std::string_view bytes) override {
    if (fail) return false;
    current += bytes;
    // The peak is kept because a roll empties the current text, so an overrun would not show in
    // the final size.
    largest = std::max(largest, current.size());
    return true;
  }
  // Only one older file is held: a second roll replaces it, and its lines are gone.
  bool Roll() override {
    if (fail) return false;
    older = std::move(current);
    current.clear();
    ++rolls;
    return true;
  }
  std::string current;
  std::string older;
  std::size_t largest = 0;
  int rolls = 0;
  bool fail = false;
};

// The number makes each line differ from the one before, so the log cannot fold them together as
// repeats.
LogLine Numbered(int i) {
  LogLine line;
  line.Word("look").Word("same").Field("n", i);
  return line;
}

// Splits at newlines, which are dropped from the results. Text after the last newline is a line
// cut short: it fails the test and is left out.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "a line cut short";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(RunLogTest, FilesRollOverAtTheirLimitWithWholeLinesInOrder) {
  // Limits that fall inside a line, on a line's end, and hold one line.
  for (const std::size_t limit : {std::size_t{1000}, std::size_t{1017}, std::size_t{25}}) {
    SCOPED_TRACE(limit);
    // A fresh log and sink for each limit. At 25 bytes a line of 16 to 21 bytes fits, but never
    // two.
    RunLog log;
    MemorySink sink;
    int next = 0;
    // Flushes of different sizes, as seconds of different runs make.
    for (const int lines : {1, 7, 40, 3, 200, 1}) {
      // The numbering runs on across flushes, 252 lines in all, and each line's time is ten times
      // its number.
      for (int i = 0; i < lines; ++i, ++next) log.Add(next * 10, Numbered(next));
      ASSERT_TRUE(log.Flush(sink, limit));
      EXPECT_TRUE(log.Pending().empty());
    }
    EXPECT_LE(sink.largest, limit);
    EXPECT_GT(sink.rolls, 0);
    // The newest lines, with none lost between the two files.
    const std::vector<std::string> lines = Lines(sink.older + sink.current);
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Counts back from the newest line: with 252 added and 47 kept, the first must be 205 and
      // the last 251. A gap, a swap or a missing newest line breaks the match.
      const int n = next - static_cast<int>(lines.size()) + static_cast<int>(i);
      EXPECT_EQ(lines[i], std::to_string(n * 10) + " look same n=" + std::to_string(n));
    }
  }
}

TEST(RunLogTest, ALineRepeatedIsCountedOnceAnotherComesOrAtTheFlush) {
  RunLog log;
  MemorySink sink;
  LogLine wait;
  wait.Word("look").Word("pending").Field("pending", 2);
  // The first add is written with its time, 100. The other 499 are only counted, and the count
  // carries the time of the last, 599.
  for (int i = 0; i < 500; ++i) log.Add(100 + i, wait);
  LogLine other;
  other.Word("look").Word("same");
  log.Add(700, other);
  // No different line follows these three, so it is the flush that has to write their count.
  for (int i = 0; i < 3; ++i) log.Add(800 + i, other);
  ASSERT_TRUE(log.Flush(sink));
  EXPECT_EQ(sink.current,
            "100 look pending pending=2\n"
            "599 repeated 499 times\n"
            "700 look same\n"
            "802 repeated 3 times\n");
}

TEST(RunLogTest, MemoryIsBoundedWhenNothingIsWrittenAndTheLogSaysWhatWasDropped) {
  RunLog log;
  MemorySink sink;
  sink.fail = true;
  int added = 0;
  // Fills the log until it first drops a line. That one and the 1000 added next make the 1001
  // reported below.
  for (; log.Dropped() == 0; ++added) log.Add(added, Numbered(added));
  for (int i = 0; i < 1000; ++i, ++added) log.Add(added, Numbered(added));
  EXPECT_LE(log.Pending().size(), kLogPendingLimit);
  EXPECT_FALSE(log.Flush(sink));
  // The disk is back: what was kept goes out, then the count of the rest.
  sink.fail = false;
  ASSERT_TRUE(log.Flush(sink));
  // The oldest lines are the ones kept: once the log is full, new ones are dropped. The failed
  // flush must not have discarded them.
  EXPECT_TRUE(sink.current.starts_with("0 look same n=0\n"));
  EXPECT_TRUE(sink.current.ends_with("- dropped 1001 lines\n"))
      << sink.current.substr(sink.current.size() - 60);
}

TEST(RunLogTest, OffKeepsNothing) {
  RunLog log;
  log.Add(1, Numbered(1));
  log.SetEnabled(false);
  log.Add(2, Numbered(2));
  MemorySink sink;
  EXPECT_TRUE(log.Flush(sink));
  EXPECT_EQ(sink.current, "");
  EXPECT_EQ(log.Tail(1000), "");
}

TEST(RunLogTest, TheTailIsTheLastWholeLinesWrittenOrNot) {
  RunLog log;
  MemorySink sink;
  for (int i = 0; i < 100; ++i) log.Add(i, Numbered(i));
  ASSERT_TRUE(log.Flush(sink));
  // Left unflushed, so the tail has to join written and pending text.
  log.Add(100, Numbered(100));
  const std::string tail = log.Tail(64);
  EXPECT_LE(tail.size(), 64u);
  EXPECT_TRUE(tail.ends_with("99 look same n=99\n100 look same n=100\n")) << tail;
  // The last three lines take 18, 18 and 20 bytes, 56 together. A fourth would make 74, over the
  // 64 asked for, and is left out whole.
  EXPECT_EQ(Lines(tail).size(), 3u);
}

class LogEventsTest : public testing::AssistantTest {
 protected:
  // Flushing empties the log, so a second call would return only what was logged since the first.
  std::string Logged() {
    MemorySink sink;
    EXPECT_TRUE(state.log.Flush(sink));
    return sink.current;
  }
};

// Every kind of event a clearing run makes, in the order it made them,
// with the counts each look found.
TEST_F(LogEventsTest, ARunLogsKeysReadsBurstsLooksAndWaits) {
  snapshots.live = testing::FakeGame(FullBoard());
  OnHotkey(state, platform, testing::kHome);
  LogStatus(state, platform);
  OnHotkey(state, platform, testing::kF2);
  FireUntilStopped();
  LogStatus(state, platform);
  const std::string log = Logged();
  const auto at = [&](std::string_view text) { return log.find(text); };
  // Each text starts at the space after the time, so times are not compared. The bursts add up: 88
  // pairs take 208 tiles to 32, and 16 more take them to 0.
  const std::string_view in_order[] = {
      " key read-board\n",
      " home read windows=1 window=100 passed-over=0 why=first-plausible\n",
      " read home tiles=208 kinds=26 plausible=1 doubts=-\n",
      " status board-read ",
      " key all-pairs\n",
      " wait ticking period=1\n",
      " look same as-model=209 pending=0 drawn=0 changed=0\n",
      " burst pairs=88 tiles-left=32\n",
      " look same as-model=209 pending=0 drawn=0 changed=0 in-flight=88 after=10\n",
      " decide rule=model-board step=play-on\n",
      " burst pairs=16 tiles-left=0\n",
      " wait pausing period=10\n",
      " wait settling period=25\n",
      " settled after=25\n",
      " look same as-model=209 pending=0 drawn=0 changed=0 in-flight=16 after=35\n",
      " run-end pairs-seen=104\n",
      " status run-stopped ",
  };
  std::size_t from = 0;
  for (const std::string_view text : in_order) {
    const std::size_t found = log.find(text, from);
    EXPECT_NE(found, std::string::npos) << "no '" << text << "' after byte " << from << " of\n"
                                        << log;
    // The next search starts at this match, so a text that occurs only earlier fails. After a miss
    // the position stays, and the remaining texts are still checked.
    if (found != std::string::npos) from = found;
  }
  EXPECT_NE(at("已读取 208 块，26 种"), std::string::npos) << log;
}

TEST_F(LogEventsTest, ADoubtfulReadAgainNamesItsDoubtsAndTheLookItsChangedCells) {
  Read(FullBoard());
  // Five tiles of four kinds: A is paired, while B, C and D stand alone, which gives the
  // odd-kind-count doubt.
  snapshots.live->Deal(testing::BoardFromText({"AB", "A", "CD"}));
  OnHotkey(state, platform, testing::kF1);
  FireUntilStopped();
  const std::string log = Logged();
  EXPECT_NE(log.find(" look changed as-model=1 pending=0 drawn=0 changed=208\n"), std::string::npos)
      << log;
  EXPECT_NE(log.find(" read again tiles=5 kinds=4 plausible=0 doubts=odd-kind-count\n"),
            std::string::npos)
      << log;
}

}  // namespace
}  // namespace marlovex
