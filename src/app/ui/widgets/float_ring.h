/*
 * Averages a ring buffer by summing its values afresh on every call and dividing by its Size().
 */
#pragma once

#include "app/core/ring_buffer.h"

#include <numeric>

namespace Nimbra {

/// A moving average.
class FloatRing : public RingBuffer<float> {
public:
    using RingBuffer::RingBuffer;

    float Average() const {
        return std::accumulate(AllValues().begin(), AllValues().end(), 0.0f) / static_cast<float>(Size());
    }
};

} // namespace Nimbra
