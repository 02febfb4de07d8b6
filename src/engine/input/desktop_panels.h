#pragma once

#include "engine/math/math.h"

#include <functional>

namespace Engine {

/// Where the desktop lays a panel of its own over the window; a global. A mouse press that begins on one, with its
/// moves and its release, is the panel's alone and never a finger on the screen.
struct DesktopPanels {
    /// In pixels from the lower left corner; none by default.
    std::function<bool(Vec2)> cover;

    bool Cover(Vec2 at) const { return cover && cover(at); }
};

} // namespace Engine
