// What the elimination step needs from the event loop it runs in: the
// auto-run timer it stops when the board has no pair left, and a pause that
// keeps the user interface alive. The Windows program backs them with a
// window timer and its message loop; tests and the command-line tool with
// fakes.
#pragma once

#include <cstdint>

namespace marlovex {

// Slider position read as a pause in milliseconds, 1..50.
using SpeedSetting = std::int32_t;
inline constexpr SpeedSetting kSpeedMin = 1;
inline constexpr SpeedSetting kSpeedMax = 50;
inline constexpr SpeedSetting kSpeedInitial = 10;

class AutoTimer {
 public:
  virtual ~AutoTimer() = default;
  // 0 stops the timer; a positive value makes it fire every period ms.
  virtual void SetPeriod(std::int32_t period_ms) = 0;
  virtual std::int32_t Period() const = 0;
};

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Returns at once for ms <= 0; otherwise handles pending user-interface
  // events until ms milliseconds have passed. Handlers may run nested inside.
  virtual void PauseWithEvents(std::int32_t ms) = 0;
  // Handles what is pending now and returns.
  virtual void ProcessPendingEvents() = 0;
};

// For running the step where there is no event loop (the command-line tool,
// benchmarks): a timer that only keeps its period, and pauses that end at
// once.
class DetachedTimer final : public AutoTimer {
 public:
  void SetPeriod(std::int32_t period_ms) override { period_ms_ = period_ms; }
  std::int32_t Period() const override { return period_ms_; }

 private:
  std::int32_t period_ms_ = 0;
};

class NoEventPump final : public EventPump {
 public:
  void PauseWithEvents(std::int32_t) override {}
  void ProcessPendingEvents() override {}
};

}  // namespace marlovex
