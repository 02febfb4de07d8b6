#pragma once

#include <span>
#include <vector>

namespace Nimbra {

/// The most recent values, for smoothing. Slots that have not been written yet hold the initial value.
template <class T>
class RingBuffer {
public:
    explicit RingBuffer(int capacity, const T& initial = {}) : _values(static_cast<size_t>(capacity), initial) {}

    int Size() const { return static_cast<int>(_values.size()); }
    /// In slot order, not by age.
    std::span<const T> AllValues() const { return _values; }

    void Add(T value) {
        _values[_head] = std::move(value);
        _head = Wrap(_head + 1);
    }

    const T& Peek() const { return (*this)[-1]; }
    /// 0 is the oldest value and -1 the newest.
    const T& operator[](int key) const { return _values[Wrap(key + _head)]; }
    int Wrap(int index) const { return (index % Size() + Size()) % Size(); }

private:
    std::vector<T> _values;
    int _head = 0;
};

} // namespace Nimbra
