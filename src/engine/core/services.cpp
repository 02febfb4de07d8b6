/*
 * Holds global state twice: an array of raw pointers by type index for quick reads, and two lists
 * that own the objects in order of creation. `WriteSlot` fills both, and `ClearSlots` empties them
 * from the back.
 */
#include "engine/core/services.h"

#include <atomic>
#include <stdexcept>
#include <vector>

namespace Engine::Detail {
namespace {

struct Slot {
    size_t index;
    std::shared_ptr<void> value;
};

constexpr size_t SlotCapacity = 1024;
void* pointers[SlotCapacity];
std::vector<Slot> globals;
std::vector<Slot> services;

} // namespace

size_t NewSlotIndex() {
    // Indices belong to types for the whole process and are not reset by `ClearSlots`; 0 to 1023
    // are valid.
    static std::atomic<size_t> next = 0;
    const size_t index = next++;
    if (index >= SlotCapacity)
        throw std::length_error("Too many kinds of global state");
    return index;
}

void* ReadSlot(size_t index) {
    return pointers[index];
}

void WriteSlot(size_t index, std::shared_ptr<void> value, bool isService) {
    // The pointer is read before the value is moved away. Writing an index again redirects reads,
    // while the earlier object stays owned until the slots are cleared.
    pointers[index] = value.get();
    (isService ? services : globals).push_back({index, std::move(value)});
}

void ClearSlots() {
    // A destructor may bring a global back by using it, so this runs until nothing is left.
    while (!globals.empty() || !services.empty()) {
        std::vector<Slot>& slots = globals.empty() ? services : globals;
        const Slot slot = std::move(slots.back());
        slots.pop_back();
        // Cleared before `slot` is destroyed at the end of this round, so a destructor that asks
        // for the same global gets a new one, not the one being destroyed.
        pointers[slot.index] = nullptr;
    }
}

} // namespace Engine::Detail
