#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Engine {

/// Tells whether an `Object` still exists, without keeping it alive.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _alive && *_alive; }
    /// True once a tracked object is gone; a lifetime that tracks nothing never ends.
    bool HasEnded() const { return _alive && !*_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    std::shared_ptr<bool> _alive;
};

/// Base of everything that can be the target of a `Ref` or the owner of event handlers and routines.
class Object {
public:
    Object() { _lifetime._alive = std::make_shared<bool>(true); }
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { EndLifetime(); }

    const Lifetime& GetLifetime() const { return _lifetime; }

protected:
    void EndLifetime() { *_lifetime._alive = false; }

private:
    Lifetime _lifetime;
};

[[noreturn]] void ThrowAbsentReference(const std::type_info& pointerType);

/// A weak handle that reads as absent once its target is destroyed. Using an absent one throws `AbsentReference`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (target)
            _lifetime = target->GetLifetime();
    }

    template <class U>
        requires std::derived_from<U, Object> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other._lifetime) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_lifetime.IsAlive())
            ThrowAbsentReference(typeid(T*));
        return _target;
    }

    /// The same target as another type; absent when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        if ((result._target = dynamic_cast<U*>(Get())))
            result._lifetime = _lifetime;
        return result;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Lifetime _lifetime;
};

} // namespace Engine
