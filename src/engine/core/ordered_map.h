/*
 * Keeps key and value pairs in one vector and finds them by scanning from the front, so a key type
 * needs nothing but ==. The const look-up does the work: the mutable forms call it and cast the
 * const away, and `at`, `operator[]` and `try_emplace` differ just in what they do on a miss.
 * Since the pairs sit in a vector, adding or erasing can invalidate references and iterators
 * obtained earlier.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that iterates in insertion order. Look-ups are linear, and inserting moves the elements.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;

    OrderedMap() = default;
    // Entries are taken as given, with no check for repeated keys: {{"a", 1}, {"a", 2}} has size
    // 2, and look-ups stop at the 1.
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    auto find(const auto& key) {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    auto find(const auto& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    bool contains(const auto& key) const { return find(key) != end(); }

    /// The value under the key, or null.
    Mapped* Find(const auto& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    const Mapped* Find(const auto& key) const {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }

    Mapped& at(const auto& key) { return const_cast<Mapped&>(std::as_const(*this).at(key)); }
    const Mapped& at(const auto& key) const {
        if (const Mapped* value = Find(key))
            return *value;
        throw std::out_of_range("The map has no such key");
    }

    Mapped& operator[](const Key& key) {
        Mapped* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Mapped{}).second;
    }

    /// Adds an entry made from the arguments, unless the key has one already; the key's entry either way.
    template <class... Args>
    Mapped& try_emplace(const Key& key, Args&&... args) {
        // On a hit the arguments stay unused, so an object passed as an rvalue has not been moved
        // from.
        if (Mapped* value = Find(key))
            return *value;
        return _entries
            .emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...))
            .second;
    }

    size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end())
            return 0;
        // Later entries shift forward by one, which keeps the insertion order but costs time
        // linear in the size.
        _entries.erase(found);
        return 1;
    }

    // Order counts, as the vectors are compared element by element: a map filled with a then b
    // differs from one filled with b then a.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace Engine
