// Recording stand-ins for what the core asks of the platform: the message
// queue of the game window, the auto-run timer and the event loop's pause.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "gamewin/message_poster.h"
#include "solver/run_control.h"

namespace marlovex::testing {

struct PostedMessage {
  WindowHandle window;
  std::uint32_t message;
  std::uint64_t wparam;
  std::int64_t lparam;

  friend bool operator==(const PostedMessage&, const PostedMessage&) = default;
};

class RecordingPoster final : public MessagePoster {
 public:
  void Post(WindowHandle window, std::uint32_t message, std::uint64_t wparam,
            std::int64_t lparam) override {
    messages.push_back({window, message, wparam, lparam});
  }
  std::vector<PostedMessage> messages;
};

class FakeTimer final : public AutoTimer {
 public:
  void SetPeriod(std::int32_t period_ms) override {
    period = period_ms;
    settings.push_back(period_ms);
  }
  std::int32_t Period() const override { return period; }

  std::int32_t period = 0;
  std::vector<std::int32_t> settings;  // every period set, in order
};

class FakeEventPump final : public EventPump {
 public:
  void PauseWithEvents(std::int32_t ms) override {
    pauses.push_back(ms);
    if (during_pause) during_pause();
  }
  void ProcessPendingEvents() override {
    ++processed;
    if (during_processing) during_processing();
  }

  std::vector<std::int32_t> pauses;  // the length of every pause, in order
  int processed = 0;
  // Stand-ins for handlers the real event loop would run nested.
  std::function<void()> during_pause;
  std::function<void()> during_processing;
};

}  // namespace marlovex::testing
