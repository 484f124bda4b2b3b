// The core's name for a window of another process. Windows guarantees that a
// window handle keeps only 32 significant bits, even in 64-bit processes, so
// that 32- and 64-bit programs can exchange them ("Interprocess Communication
// Between 32-bit and 64-bit Applications"); the core keeps it as a signed
// 32-bit value and the platform layer widens it back by sign extension.
#pragma once

#include <cstdint>

namespace marlovex {

using WindowHandle = std::int32_t;

// What the locator yields when no window matched; posts to it go nowhere.
inline constexpr WindowHandle kNoWindow = -1;

}  // namespace marlovex
