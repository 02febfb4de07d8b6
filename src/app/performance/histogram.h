#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Nimbra::Performance {

/// Counts values in the bins between a list of bounds. A bin includes its lower bound, except for the first.
class Histogram {
public:
    explicit Histogram(std::vector<uint64_t> bounds);

    /// False for a value that falls into no bin.
    bool AddValue(uint64_t value);
    void Reset();

    bool IsBinIndexValid(int bin) const { return bin >= 0 && bin < std::ssize(_bins); }
    // These give none for an index that is not valid. Fractions are 0 to 1, and 0 while nothing is counted.
    std::optional<int> BinCount(int bin) const;
    std::optional<float> CalculateBinPercentage(int bin) const { return Fraction(bin, bin); }
    std::optional<float> CalculateAccumulatedBinPercentage(int bin) const { return Fraction(0, bin); }

private:
    struct Bin {
        uint64_t upperBound = 0;
        uint64_t total = 0;
        int count = 0;
    };

    std::optional<float> Fraction(int firstBin, int lastBin) const;

    uint64_t _lowestBoundary = 0;
    std::vector<Bin> _bins;
    int _totalCount = 0;
};

} // namespace Nimbra::Performance
