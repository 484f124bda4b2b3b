// The speed slider: its position is read as the pause, in milliseconds, a
// run takes when it finds no pair left.
#pragma once

#include <cstdint>

namespace marlovex {

using SpeedSetting = std::int32_t;
inline constexpr SpeedSetting kSpeedMin = 1;
inline constexpr SpeedSetting kSpeedMax = 50;
inline constexpr SpeedSetting kSpeedInitial = 10;

}  // namespace marlovex
