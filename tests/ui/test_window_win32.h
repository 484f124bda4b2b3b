// Windows made by the tests themselves: a plain hidden top-level window
// that reports every message it gets, a bounded message pump, and a
// hotkey held by another thread, as a second program would hold it.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "win32/handles_win32.h"

namespace marlovex::testing {

class TestWindow {
 public:
  using Handler = std::function<void(UINT message, WPARAM wparam, LPARAM lparam)>;

  explicit TestWindow(Handler on_message = {}) : on_message_(std::move(on_message)) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = kClassName;
    // A second window finds the class already there, which is fine.
    RegisterClassExW(&window_class);
    window_ = win32::UniqueWindow(CreateWindowExW(0, kClassName, L"marlovex test window",
                                                  WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                                  nullptr, GetModuleHandleW(nullptr), this));
  }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND Handle() const { return window_.Get(); }

 private:
  static constexpr wchar_t kClassName[] = L"MarlovexTestWindow";

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(
                            reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams));
    }
    auto* const self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && self->on_message_) self->on_message_(message, wparam, lparam);
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return DefWindowProcW(window, message, wparam, lparam);
  }

  Handler on_message_;
  win32::UniqueWindow window_;
};

// Dispatches this thread's messages until `done` holds or `timeout_ms`
// passes; returns whether `done` held.
inline bool PumpUntil(const std::function<bool()>& done, DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
      if (done()) return true;
    }
    if (done()) return true;
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

// Dispatches this thread's messages for `ms` milliseconds.
inline void PumpFor(DWORD ms) {
  PumpUntil([] { return false; }, ms);
}

// Dispatches this thread's messages, showing each to `observe` first, until
// a window timer of its own with period `period_ms` has fired `ticks` times.
// For checks that something does not happen: any timer of a shorter period
// still running, and any message already on its way, has had its chance by
// then, however slowly the machine runs. (The system sends WM_TIMER only
// when the queue holds nothing else, so the reference fires after what was
// already queued.)
inline void PumpUntilReferenceTicks(int ticks, UINT period_ms = 20,
                                    const std::function<void(const MSG&)>& observe = {}) {
  constexpr UINT_PTR kReferenceTimerId = 1;
  int fired = 0;
  TestWindow reference([&](UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_TIMER && wparam == kReferenceTimerId) ++fired;
  });
  SetTimer(reference.Handle(), kReferenceTimerId, period_ms, nullptr);
  MSG msg;
  while (fired < ticks && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (observe) observe(msg);
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  KillTimer(reference.Handle(), kReferenceTimerId);
}

// Runs `body` on a thread of its own with a window of its own, the way
// another program would act; waits for it to finish.
inline void OnAnotherThread(const std::function<void(HWND)>& body) {
  std::thread([&] {
    TestWindow window;
    body(window.Handle());
  }).join();
}

// Whether some other window could register `virtual_key` right now.
inline bool KeyIsFree(UINT virtual_key) {
  bool free = false;
  OnAnotherThread([&](HWND window) {
    free = RegisterHotKey(window, 1, 0, virtual_key) != 0;
    if (free) UnregisterHotKey(window, 1);
  });
  return free;
}

// Holds `virtual_key` as a hotkey of a window on another thread until it
// goes out of scope.
class KeyHolder {
 public:
  explicit KeyHolder(UINT virtual_key) {
    thread_ = std::thread([this, virtual_key] {
      TestWindow window;
      std::unique_lock lock(mutex_);
      held_ = RegisterHotKey(window.Handle(), 1, 0, virtual_key) != 0;
      ready_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return release_; });
      if (held_) UnregisterHotKey(window.Handle(), 1);
    });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ready_; });
  }
  ~KeyHolder() {
    {
      std::lock_guard lock(mutex_);
      release_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  KeyHolder(const KeyHolder&) = delete;
  KeyHolder& operator=(const KeyHolder&) = delete;

  bool Held() const { return held_; }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool ready_ = false;
  bool release_ = false;
  bool held_ = false;
  std::thread thread_;
};

}  // namespace marlovex::testing
