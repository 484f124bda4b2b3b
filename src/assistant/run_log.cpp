#include "assistant/run_log.h"

#include <algorithm>

namespace marlovex {
namespace {

// What Tail can give: the lines of the last few seconds of a run.
constexpr std::size_t kRecentLimit = 16 * 1024;

// Whole lines from the end of `text`, at most `limit` bytes.
std::string_view LastLines(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  text.remove_prefix(text.size() - limit);
  const std::size_t newline = text.find('\n');
  return newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
}

}  // namespace

LogLine& LogLine::Put(std::string_view text) {
  const std::size_t room = text_.size() - size_;
  const std::size_t count = std::min(room, text.size());
  std::copy_n(text.data(), count, text_.data() + size_);
  size_ += count;
  return *this;
}

void RunLog::SetEnabled(bool on) {
  enabled_ = on;
  // The room for lines waiting for the disk is taken once: a burst of keys
  // handled before the next flush (a thousand queued Homes) fills it without
  // growing the assistant meanwhile.
  if (on) pending_.reserve(kLogPendingLimit);
  if (!on) {
    pending_.clear();
    pending_.shrink_to_fit();
    recent_.clear();
    last_text_.clear();
    repeats_ = 0;
  }
}

void RunLog::Append(std::int64_t ms, std::string_view text) {
  std::array<char, 24> time{};
  const auto [end, error] = std::to_chars(time.data(), time.data() + time.size(), ms);
  const std::string_view stamp(
      time.data(), error == std::errc() ? static_cast<std::size_t>(end - time.data()) : 0);
  const std::size_t size = stamp.size() + 1 + text.size() + 1;
  if (pending_.size() + size > kLogPendingLimit) {
    ++dropped_;
    return;
  }
  pending_ += stamp;
  pending_ += ' ';
  pending_ += text;
  pending_ += '\n';
}

void RunLog::EndRepeats() {
  if (repeats_ == 0) return;
  LogLine note;
  note.Word("repeated").Number(repeats_).Word("times");
  Append(last_repeat_ms_, note.Text());
  repeats_ = 0;
}

void RunLog::Add(std::int64_t ms, const LogLine& line) {
  if (!enabled_) return;
  const std::string_view text = line.Text();
  if (text == last_text_) {
    ++repeats_;
    last_repeat_ms_ = ms;
    return;
  }
  EndRepeats();
  Append(ms, text);
  // Short lines fit the capacity the string already has after the first.
  last_text_.assign(text);
}

std::string RunLog::Tail(std::size_t limit) const {
  std::string tail(recent_);
  tail += pending_;
  return std::string(LastLines(tail, limit));
}

bool RunLog::Flush(LogSink& sink, std::size_t file_limit) {
  if (!enabled_) return true;
  EndRepeats();
  if (dropped_ > 0) {
    LogLine note;
    note.Word("dropped").Number(static_cast<std::int64_t>(dropped_)).Word("lines");
    dropped_ = 0;
    pending_ += "- ";
    pending_ += note.Text();
    pending_ += '\n';
  }
  std::string_view rest = pending_;
  std::uint64_t size = sink.Size();
  bool ok = true;
  while (!rest.empty()) {
    const std::size_t room = size < file_limit ? static_cast<std::size_t>(file_limit - size) : 0;
    std::size_t take = rest.size() <= room ? rest.size() : 0;
    if (take == 0 && room > 0) {
      const std::size_t newline = rest.rfind('\n', room - 1);
      if (newline != std::string_view::npos) take = newline + 1;
    }
    if (take == 0) {
      if (size > 0) {
        if (!sink.Roll()) {
          ok = false;
          break;
        }
        size = 0;
        continue;
      }
      // A line longer than a whole file: only its head fits.
      const std::size_t newline = rest.find('\n');
      take = newline == std::string_view::npos ? rest.size() : newline + 1;
      if (!sink.Append(rest.substr(0, std::min(take, file_limit)))) {
        ok = false;
        break;
      }
      rest.remove_prefix(take);
      size = file_limit;
      continue;
    }
    if (!sink.Append(rest.substr(0, take))) {
      ok = false;
      break;
    }
    size += take;
    rest.remove_prefix(take);
  }
  const std::size_t written = pending_.size() - rest.size();
  recent_ += std::string_view(pending_).substr(0, written);
  recent_ = std::string(LastLines(recent_, kRecentLimit));
  pending_.erase(0, written);
  return ok;
}

}  // namespace marlovex
