#include "ui/message_pump_win32.h"

#include <windows.h>

namespace marlovex::win32 {
namespace {

// Dispatches every message now in the thread's queue. Returns false when it
// met WM_QUIT: the quit is posted again for the outer GetMessageW loop,
// which alone ends the program, and the caller must stop pumping (another
// PeekMessageW would take the reposted quit straight back).
bool DispatchPending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

}  // namespace

void MessageLoopPump::PauseWithEvents(std::int32_t ms) {
  if (ms <= 0) return;
  // GetTickCount64 does not wrap, unlike the 32-bit count after 49.7 days,
  // so the deadline is always ahead of the start.
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(ms);
  for (;;) {
    if (!DispatchPending()) return;
    const ULONGLONG now = GetTickCount64();
    // The pause ends once the count is past the deadline, so at least `ms`
    // full milliseconds have gone by.
    if (now > deadline) return;
    // Sleeps until input arrives or the deadline passes. MWMO_INPUTAVAILABLE
    // also wakes for messages already in the queue that an earlier peek saw
    // but left there (QS_ALLINPUT alone only reports new ones).
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now + 1), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

void MessageLoopPump::ProcessPendingEvents() { DispatchPending(); }

}  // namespace marlovex::win32
