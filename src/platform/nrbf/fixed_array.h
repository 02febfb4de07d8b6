#pragma once

#include <vector>

namespace Platform {

/// A vector that an object graph stores as an array. A plain vector is stored as a growable list.
template <class T>
struct FixedArray : std::vector<T> {
    using std::vector<T>::vector;
    FixedArray(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

} // namespace Platform
