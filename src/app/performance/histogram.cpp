/*
 * Sorts the bounds into adjoining bins, counts values into them by binary search and answers with
 * counts or shares of the counted values.
 */
#include "app/performance/histogram.h"

#include <algorithm>
#include <span>

namespace Nimbra::Performance {

Histogram::Histogram(std::vector<uint64_t> bounds) {
    if (bounds.empty())
        return;
    std::ranges::sort(bounds);
    _lowestBoundary = bounds.front();
    for (const uint64_t bound : std::span(bounds).subspan(1))
        _bins.push_back({bound});
}

bool Histogram::AddValue(uint64_t value) {
    // Finds the first bin whose upper bound is above the value. With bounds 0, 10 and 20, a 10
    // goes into the second bin, while 0 and 20 fall into none.
    const auto bin = std::ranges::upper_bound(_bins, value, {}, &Bin::upperBound);
    if (value <= _lowestBoundary || bin == _bins.end())
        return false;
    ++bin->count;
    bin->total += value;
    ++_totalCount;
    return true;
}

void Histogram::Reset() {
    for (Bin& bin : _bins)
        bin = {bin.upperBound};
    _totalCount = 0;
}

std::optional<int> Histogram::BinCount(int bin) const {
    return IsBinIndexValid(bin) ? std::optional(_bins[bin].count) : std::nullopt;
}

std::optional<float> Histogram::Fraction(int firstBin, int lastBin) const {
    // Checking the last index is enough, as the first is either 0 or the same one.
    if (!IsBinIndexValid(lastBin))
        return std::nullopt;
    int count = 0;
    for (int bin = firstBin; bin <= lastBin; ++bin)
        count += _bins[bin].count;
    return _totalCount > 0 ? static_cast<float>(count) / static_cast<float>(_totalCount) : 0.0f;
}

} // namespace Nimbra::Performance
