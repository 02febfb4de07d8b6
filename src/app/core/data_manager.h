#pragma once

#include "app/core/identifier.h"
#include "game.h"

#include <any>
#include <map>

namespace Nimbra {

/// The blackboard on which screens and contexts leave what the player selected. The full reload empties it.
///
///     DataManager::global().Set(Keys::SELECTED_EVENT, id);
class DataManager {
public:
    /// A slot's name and the type of its value; see `Keys`.
    template <class T>
    struct Key {
        const char* name;

        operator Hash() const { return Identifier(name).GetHash(); }
    };

    static DataManager& global() { return Global<DataManager>(); }

    /// The type's default for an empty slot.
    template <class T>
    T Get(Key<T> key) const {
        return TryGet(key).value_or(T{});
    }

    template <class T>
    std::optional<T> TryGet(Key<T> key) const {
        return TryGet<T>(Hash(key));
    }

    template <class T, std::convertible_to<T> Given = T>
    T& Set(Key<T> key, Given&& value) {
        return Set<T>(Hash(key), std::forward<Given>(value));
    }

    /// Throws for an empty slot, and like every read by hash, for one that holds another type.
    template <class T>
    T Get(Hash hash) const {
        return std::any_cast<T>(_lookup.at(hash));
    }

    template <class T>
    std::optional<T> TryGet(Hash hash) const {
        return ContainsKey(hash) ? std::optional(Get<T>(hash)) : std::nullopt;
    }

    template <class T>
    T& Set(Hash hash, std::type_identity_t<T> value) {
        return _lookup[hash].emplace<T>(std::move(value));
    }

    bool ContainsKey(Hash hash) const { return _lookup.contains(hash); }
    void UnSet(Hash hash) { _lookup.erase(hash); }
    void Clear() { _lookup.clear(); }

private:
    std::map<Hash, std::any> _lookup;
};

} // namespace Nimbra
