#pragma once

#include <cstddef>
#include <optional>

class QQuickWindow;

namespace Engine {

/// How many sets of shader resource bindings the window's 3D renderer keeps; none when it has never drawn in 3D, or
/// when this version of the toolkit cannot be asked.
std::optional<size_t> CachedBindingSets(const QQuickWindow& window);

/// The 3D renderer of this toolkit version keeps each draw's set of resource bindings after the model that it drew has
/// gone, so every scene that is loaded and unloaded leaves its sets behind. Deletes the sets that no draw still uses,
/// and tells how many. Only between frames: the renderer looks them up again as it draws.
size_t ReleaseUnusedBindingSets(const QQuickWindow& window);

} // namespace Engine
