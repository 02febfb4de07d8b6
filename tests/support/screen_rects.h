#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Testing {

/// Where an object stands on screen, in pixels with y up.
inline Engine::Rect ScreenRectOf(const Engine::Ref<Engine::SceneObject>& object) {
    return object->GetRect().ScreenRect();
}

/// Whether two rectangles share any area; rectangles that only touch do not.
inline bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

} // namespace Testing
