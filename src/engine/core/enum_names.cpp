/*
 * Parses a declaration's member list into pairs of name and value, then searches them linearly in
 * either direction.
 */
#include "engine/core/enum_names.h"

#include "engine/core/strings.h"

namespace Engine {

EnumTable::EnumTable(std::string_view declaration) {
    int64_t next = 0;
    for (const std::string& member : Split(declaration, ",")) {
        const std::vector<std::string> sides = Split(member, "=");
        // An explicit value restarts the count, and base 0 admits hexadecimal: "A, B = 0x10, C"
        // gives 0, 16 and 17.
        if (sides.size() > 1)
            next = std::stoll(sides[1], nullptr, 0);
        // A trailing comma leaves an empty name, which is skipped.
        if (std::string name = Trim(sides[0]); !name.empty())
            _entries.push_back({std::move(name), next++});
    }
}

std::string EnumTable::NameOf(int64_t value) const {
    for (const Entry& entry : _entries) {
        if (entry.value == value)
            return entry.name;
    }
    return std::to_string(value);
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

} // namespace Engine
