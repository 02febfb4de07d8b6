#pragma once

#include "engine/core/object.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace Engine {

/// A multicast notification. Handlers run in the order they were added, over a snapshot, so they may change or
/// destroy the event; those whose owner is gone are skipped.
template <class... Args>
class Event {
public:
    template <std::derived_from<Object> Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }

    /// A callable cannot be removed singly: it lasts until `RemoveAll` or the end of its owner.
    void Add(const Object* owner, std::function<void(Args...)> handler) { Append(owner, {}, std::move(handler)); }

    /// Removes the latest registration of this method on this owner, if there is one.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        const auto found = std::find_if(_handlers.rbegin(), _handlers.rend(), Matching(owner, KeyOf(method)));
        if (found != _handlers.rend())
            _handlers.erase(std::next(found).base());
    }

    template <class Method>
    bool Contains(const Object* owner, Method method) const {
        return std::any_of(_handlers.begin(), _handlers.end(), Matching(owner, KeyOf(method)));
    }

    void RemoveAll(const Object* owner) {
        std::erase_if(_handlers, [&](const Handler& handler) { return handler.owner == owner->GetLifetime(); });
    }

    void Clear() { _handlers.clear(); }

    bool HasHandlers() const {
        return std::any_of(_handlers.begin(), _handlers.end(), [](const Handler& h) { return h.owner.IsAlive(); });
    }

    void operator()(Args... args) const {
        const std::vector<Handler> snapshot = _handlers;
        for (const Handler& handler : snapshot) {
            if (handler.owner.IsAlive())
                handler.call(args...);
        }
    }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        Lifetime owner;
        MethodKey method;
        std::function<void(Args...)> call;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    static auto Matching(const Object* owner, MethodKey key) {
        return [=](const Handler& handler) { return handler.owner == owner->GetLifetime() && handler.method == key; };
    }

    void Append(const Object* owner, MethodKey key, std::function<void(Args...)> call) {
        std::erase_if(_handlers, [](const Handler& handler) { return handler.owner.HasEnded(); });
        _handlers.push_back({owner->GetLifetime(), key, std::move(call)});
    }

    std::vector<Handler> _handlers;
};

} // namespace Engine
