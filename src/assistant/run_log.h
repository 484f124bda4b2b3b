// The run log: one line per event of the assistant's own (a key, a look, a
// read, a burst, a wait, a status text), each with the time in
// milliseconds, kept so that a run that went wrong on a player's machine
// can be followed afterwards. A tick only appends a short line to memory;
// the lines reach the disk later, outside the run timer's tick, through a
// LogSink. The log decides where a file ends: it rolls over at a fixed
// size into one older file, so the disk never holds more than two files'
// worth.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace marlovex {

// Each of the two files (the log and the one before it) grows to this.
inline constexpr std::size_t kLogFileLimit = 1024 * 1024;
// Lines waiting for the disk; more are dropped, and the log says how many.
// Flushed every second, the busiest run writes a few kilobytes in that time.
inline constexpr std::size_t kLogPendingLimit = 256 * 1024;

// Where the lines go: a file the log appends to, and rolls over by making
// it the older file (the one before is dropped) and starting a new one.
class LogSink {
 public:
  virtual ~LogSink() = default;
  // The bytes the current file holds; 0 when there is none.
  virtual std::uint64_t Size() = 0;
  [[nodiscard]] virtual bool Append(std::string_view bytes) = 0;
  [[nodiscard]] virtual bool Roll() = 0;
};

// One line's text as it is built, without the time: words and integer
// fields ("look same as-model=209 pending=0"). Fixed room, no allocation:
// it is made during the run's ticks. Text past its room is cut.
class LogLine {
 public:
  LogLine& Word(std::string_view word) {
    Space();
    Put(word);
    return *this;
  }
  LogLine& Field(std::string_view name, std::int64_t value) {
    Space();
    Put(name);
    Put("=");
    return PutNumber(value);
  }
  LogLine& Field(std::string_view name, std::string_view value) {
    Space();
    Put(name);
    Put("=");
    Put(value);
    return *this;
  }
  LogLine& Number(std::int64_t value) {
    Space();
    return PutNumber(value);
  }
  LogLine& PutNumber(std::int64_t value) {
    const auto [end, error] =
        std::to_chars(text_.data() + size_, text_.data() + text_.size(), value);
    if (error == std::errc()) size_ = static_cast<std::size_t>(end - text_.data());
    return *this;
  }
  // Raw text, no space before it.
  LogLine& Put(std::string_view text);
  std::string_view Text() const { return {text_.data(), size_}; }

 private:
  void Space() {
    if (size_ > 0) Put(" ");
  }
  std::array<char, 200> text_{};
  std::size_t size_ = 0;
};

class RunLog {
 public:
  // Off: nothing is added, and Flush writes nothing.
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }

  // Adds the line "<ms> <text>". The same text as the line before (a wait
  // looked at every tick) is counted instead, and written once as
  // "<ms> repeated N times" when another line comes or at the flush.
  void Add(std::int64_t ms, const LogLine& line);

  // The lines not yet written.
  std::string_view Pending() const { return pending_; }

  // The last `limit` bytes the log holds in memory (whole lines): for a
  // report written when the program cannot go on to its next flush.
  std::string Tail(std::size_t limit) const;

  // Writes the waiting lines to `sink`, rolling it over first whenever the
  // next line would take its file past `file_limit`. False when the sink
  // failed; the lines it did not take stay waiting.
  bool Flush(LogSink& sink, std::size_t file_limit = kLogFileLimit);

  std::size_t Dropped() const { return dropped_; }

 private:
  void Append(std::int64_t ms, std::string_view text);
  void EndRepeats();

  bool enabled_ = true;
  std::string pending_;
  std::string last_text_;  // the last line's text, for counting repeats
  std::int64_t last_repeat_ms_ = 0;
  int repeats_ = 0;
  std::size_t dropped_ = 0;  // lines dropped since the last flush
  // The last lines written, kept for Tail.
  std::string recent_;
};

}  // namespace marlovex
