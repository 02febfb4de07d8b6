#pragma once

#include "engine/core/object.h"

#include <memory>
#include <typeinfo>

/// State that lasts as long as the running game. Nothing mutable lives in a `static`: it lives here, so that a process
/// can run one game after another, each starting clean. Main thread only.
namespace Engine {

namespace Detail {

size_t NewSlotIndex();
void* ReadSlot(size_t index);
void WriteSlot(size_t index, std::shared_ptr<void> value, bool isService);
/// Destroys the globals, then the services, each in the reverse order of their creation.
void ClearSlots();

template <class T>
size_t SlotIndex() {
    static const size_t index = NewSlotIndex();
    return index;
}

} // namespace Detail

/// The game's one `T`, default-constructed on first use.
template <class T>
T& Global() {
    const size_t index = Detail::SlotIndex<T>();
    if (!Detail::ReadSlot(index))
        Detail::WriteSlot(index, std::shared_ptr<T>(new T()), false);
    return *static_cast<T*>(Detail::ReadSlot(index));
}

/// Installs the implementation of an interface. Services outlive every scene object and global.
template <class T>
T& Provide(std::shared_ptr<T> service) {
    T& result = *service;
    Detail::WriteSlot(Detail::SlotIndex<T>(), std::move(service), true);
    return result;
}

template <class T>
T* FindService() {
    return static_cast<T*>(Detail::ReadSlot(Detail::SlotIndex<T>()));
}

/// Throws `AbsentReference` when nothing was provided.
template <class T>
T& Service() {
    T* service = FindService<T>();
    if (!service)
        ThrowAbsentReference(typeid(T*));
    return *service;
}

} // namespace Engine
