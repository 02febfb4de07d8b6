#pragma once

// The engine's everyday vocabulary, brought into the game's namespaces. UI and animation headers are included singly.

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "engine/scene/scene_object.h"

namespace Nimbra {
using namespace Engine;

/// The key of a localised text. Spell it as a literal, which a test then checks against the English texts.
struct Strings {
    constexpr explicit Strings(std::string_view literal = {}) : key(literal) {}
    bool operator==(const Strings&) const = default;

    std::string_view key;
};

} // namespace Nimbra

namespace Gameplay {
using namespace Nimbra;
}

namespace Kolo {
using namespace Engine;
}
