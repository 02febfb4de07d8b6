/*
 * Takes one reading of the device's memory totals and reshapes it into a plain record.
 */
#pragma once

#include "engine/core/services.h"
#include "platform/device.h"

namespace Nimbra::Performance {

/// In bytes.
struct MemoryProfilingData {
    int64_t totalMemoryReserved = 0;
    int64_t totalMemoryAllocated = 0;
    int64_t totalMemoryUnused = 0;
    int64_t managedMemoryHeapSize = 0;
    int64_t managedMemoryUsedSize = 0;
};

namespace MemoryTracker {

inline MemoryProfilingData GetMemoryData() {
    const Platform::MemoryTotals totals = Engine::Service<Platform::Device>().Memory();
    // Filled by position, so the order must match the members of `MemoryProfilingData`. The unused
    // part is derived: 100 reserved and 70 allocated give 30.
    return {totals.reserved, totals.allocated, totals.reserved - totals.allocated, totals.heapSize, totals.heapUsed};
}

} // namespace MemoryTracker
} // namespace Nimbra::Performance
