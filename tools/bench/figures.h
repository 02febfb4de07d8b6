#pragma once

#include <algorithm>
#include <vector>

namespace BenchFigures {

/// The value that the given percent of the values do not exceed, or 0 for none.
inline double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, values.size() * percent / 100)];
}

} // namespace BenchFigures
