#pragma once

#include "game.h"

namespace Nimbra {

/// Base of the short-lived records that join a definition of the catalogue with the player's state, for a screen to
/// show.
class MetagameData {
public:
    virtual ~MetagameData() = default;

    virtual std::string ToString() const { return TypeName(typeid(*this)); }
    virtual std::string ID() const = 0;

protected:
    MetagameData() = default;
    MetagameData(const MetagameData&) = default;
    MetagameData& operator=(const MetagameData&) = default;
};

} // namespace Nimbra
