/*
 * Keeps an ordered map for use at run time beside the two lists of its stored form. `Bind` reads
 * the lists and rebuilds the map from them at once. Changes made through the access operators
 * reach the lists only when `OnBeforeSerialize` is called, so it must run before the lists are
 * stored.
 */
#pragma once

#include "game.h"

namespace Nimbra {

/// A map whose stored form is two parallel lists, "_keys" and "_values".
template <class Key, class Mapped>
class SerializableDictionary {
public:
    void Bind(Fields& fields) {
        fields.Required("_keys", _keys);
        fields.Required("_values", _values);
        OnAfterDeserialize();
    }

    OrderedMap<Key, Mapped>& operator*() { return _dictionary; }
    const OrderedMap<Key, Mapped>& operator*() const { return _dictionary; }
    OrderedMap<Key, Mapped>* operator->() { return &_dictionary; }
    const OrderedMap<Key, Mapped>* operator->() const { return &_dictionary; }

    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : _dictionary) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    /// Throws `LoadError` at a repeated key or a missing value.
    void OnAfterDeserialize() {
        // Emptied first, or a second pass over the same lists would fail as repeated keys.
        _dictionary.clear();
        for (size_t i = 0; i < _keys.size(); ++i) {
            // Two keys with one value fail at index 1, while surplus values are ignored. The map
            // keeps the entries added before the throw.
            if (i >= _values.size() || _dictionary.contains(_keys[i]))
                throw LoadError("A dictionary needs unique keys and a value for each");
            _dictionary[_keys[i]] = _values[i];
        }
    }

private:
    std::vector<Key> _keys;
    std::vector<Mapped> _values;
    OrderedMap<Key, Mapped> _dictionary;
};

using ObjectSerializableDictionary = SerializableDictionary<std::string, Ref<SceneObject>>;

} // namespace Nimbra
