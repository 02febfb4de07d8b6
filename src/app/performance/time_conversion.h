/*
 * Converts between whole microseconds and float milliseconds or seconds.
 */
#pragma once

#include <cstdint>

/// Microseconds are whole, and truncated.
namespace Nimbra::Performance::TimeConversion {

// Zero, negative and NaN input gives 0, since converting a negative float to unsigned is
// undefined; 1.5 gives 1500.
constexpr uint64_t MillisecondsToMicroseconds(float milliseconds) {
    return milliseconds > 0 ? static_cast<uint64_t>(milliseconds * 1000) : 0;
}

constexpr uint64_t SecondsToMicroseconds(float seconds) {
    return seconds > 0 ? static_cast<uint64_t>(seconds * 1'000'000) : 0;
}

// Divides in double, as float holds whole numbers exactly only up to 16,777,216.
constexpr float MicrosecondsToMilliseconds(uint64_t microseconds) {
    return static_cast<float>(static_cast<double>(microseconds) / 1000);
}

constexpr float MicrosecondsToSeconds(uint64_t microseconds) {
    return static_cast<float>(static_cast<double>(microseconds) / 1'000'000);
}

} // namespace Nimbra::Performance::TimeConversion
