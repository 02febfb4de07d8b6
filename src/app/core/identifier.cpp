/*
 * Hashes names to 32 bits and records each pair in a shared table for the way back.
 */
#include "app/core/identifier.h"

#include "game.h"

namespace Nimbra {
namespace {

struct KnownNames {
    std::map<Hash, std::string> nameMap;
};

} // namespace

Identifier::Identifier(std::string name)
    : _name(std::move(name)), _hash(Hash{static_cast<int32_t>(std::hash<std::string>{}(_name))}) {
    // If two names share a hash, the later one replaces the earlier in the table.
    Global<KnownNames>().nameMap[_hash] = _name;
}

std::string Identifier::HashToString(Hash hash) {
    const auto& names = Global<KnownNames>().nameMap;
    const auto found = names.find(hash);
    return found != names.end() ? found->second : "<unknown>:" + std::to_string(static_cast<int64_t>(hash));
}

} // namespace Nimbra
