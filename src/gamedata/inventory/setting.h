#pragma once

#include "game.h"

#include <variant>

namespace Nimbra {

/// One of the server's settings, read as whichever type the caller wants. One that is absent, or that does not convert,
/// reads as zero, false or empty.
class Setting {
public:
    using Value = std::variant<int64_t, bool, std::vector<std::string>, std::string>;

    explicit Setting(const Value* value = nullptr) : value(value ? std::optional(*value) : std::nullopt) {}

    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    bool AsBool() const { return AsLong() != 0; }
    std::string AsString() const;

    std::optional<Value> value;
};

} // namespace Nimbra
