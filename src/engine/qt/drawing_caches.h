#pragma once

#include <cstddef>
#include <optional>

class QQuickWindow;

namespace Engine {

/// How many sets of shader resource bindings the window's 3D renderer keeps; none when it has never drawn in 3D, or
/// when this version of the toolkit cannot be asked.
std::optional<size_t> CachedBindingSets(const QQuickWindow& window);

/// How many pipelines, each with its compiled shader program, the window's 3D renderer keeps; none when it has never
/// drawn in 3D, or when this version of the toolkit cannot be asked.
std::optional<size_t> CachedPipelines(const QQuickWindow& window);

struct DrawingResourcesReleased {
    size_t bindingSets = 0;
    size_t pipelines = 0;
};

/// The 3D renderer of this toolkit version keeps each draw's set of resource bindings, and its pipeline with the
/// compiled shader program, after the model that it drew has gone, so every scene that is loaded and unloaded leaves
/// them behind. It keeps the draws of a gone model too, until a 3D view draws again: those of a race, gone with the
/// race's views, would hold their sets and pipelines through the whole front end. Drops the draws of the models that no
/// view shows any more, then deletes the sets and pipelines that no draw still uses, and tells how many. Only between
/// frames: the renderer looks them up again as it draws, and builds a pipeline anew where a later scene needs it again.
DrawingResourcesReleased ReleaseUnusedDrawingResources(const QQuickWindow& window);

} // namespace Engine
