#pragma once

#include <algorithm>
#include <time.h>
#include <vector>

namespace BenchFigures {

/// The value that the given percent of the values do not exceed, or 0 for none.
inline double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, values.size() * percent / 100)];
}

/// The processor time of a clock such as CLOCK_THREAD_CPUTIME_ID, in milliseconds.
inline double CpuMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace BenchFigures
