/*
 * Draws numbers from one 64-bit Mersenne Twister held as global state, so the same seed followed
 * by the same calls gives the same results. GUIDs bypass it and use the system's random device.
 */
#include "engine/core/random.h"

#include "engine/core/services.h"

#include <fmt/core.h>

#include <random>

namespace Engine::Random {
namespace {

/// The standard fixes this engine's output but not that of its distributions, hence the arithmetic below.
struct Source {
    std::mt19937_64 next;
};

} // namespace

void Seed(uint64_t seed) {
    Global<Source>().next.seed(seed);
}

int Range(int min, int max) {
    if (max <= min)
        return min;
    // Widening first keeps the subtraction from overflowing, even from INT_MIN to INT_MAX.
    // Range(3, 7) has span 4, so a draw of 10 gives 3 + 10 % 4 = 5.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Global<Source>().next() % span));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    // A float holds 24-bit whole numbers exactly, so the largest draw divides to exactly 1.
    constexpr uint64_t largest = (1 << 24) - 1;
    return static_cast<float>(Global<Source>().next() & largest) / largest;
}

std::string NewGuid() {
    // The literal 4 is the version digit; 0x8000 over 14 random bits makes the variant digit 8, 9,
    // a or b.
    std::random_device bits;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(), bits() & 0xFFFF, bits() & 0xFFF,
                       0x8000 | (bits() & 0x3FFF), bits() & 0xFFFF, bits());
}

} // namespace Engine::Random
