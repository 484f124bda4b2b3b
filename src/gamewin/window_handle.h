// The core's name for a window of another process. Windows guarantees that a
// window handle keeps only 32 significant bits, even in 64-bit processes, so
// that 32- and 64-bit programs can exchange them ("Interprocess Communication
// Between 32-bit and 64-bit Applications"); the core keeps it as a signed
// 32-bit value and the platform layer widens it back by sign extension.
//
// A type of its own, not an integer: a cell index, a tile type or a pixel
// coordinate cannot be passed where a window is meant. Where there may be no
// window the core says so with std::optional, so nothing that clicks can be
// reached without one.
#pragma once

#include <cstdint>

namespace marlovex {

enum class WindowHandle : std::int32_t {};

constexpr std::int32_t HandleValue(WindowHandle window) {
  return static_cast<std::int32_t>(window);
}

}  // namespace marlovex
