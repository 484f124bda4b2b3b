// The window in front, described for the key policy (assistant/key_policy.h).
#pragma once

#include <windows.h>

#include "assistant/key_policy.h"

namespace marlovex::win32 {

// `window` (as EVENT_SYSTEM_FOREGROUND reports it, or GetForegroundWindow
// gives it): its handle, its title, and whether this process owns it. Null
// gives the empty description, which the policy leaves the keys alone for.
ForegroundWindow DescribeForeground(HWND window);

}  // namespace marlovex::win32
