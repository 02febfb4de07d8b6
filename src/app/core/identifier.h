#pragma once

#include <cstdint>
#include <string>

namespace Nimbra {

/// Names one slot. It is stable within a process only, and must not be stored.
enum class Hash : int64_t {};

/// A name that is compared by its hash. Every name is remembered, so that a bare hash can be shown.
class Identifier {
public:
    Identifier(std::string name);
    Identifier(const char* name) : Identifier(std::string(name)) {}

    static std::string HashToString(Hash hash);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { *this = Identifier(std::move(name)); }
    Hash GetHash() const { return _hash; }

    bool operator==(const Identifier& other) const { return _hash == other._hash; }

private:
    std::string _name;
    Hash _hash;
};

} // namespace Nimbra
