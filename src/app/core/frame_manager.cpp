#include "app/core/frame_manager.h"

namespace Nimbra {

REGISTER_COMPONENT(FrameManager);

void FrameManager::OnAwake() {
    if (Instance())
        return Destroy(GetObject());
    Global<Ref<FrameManager>>() = this;
    GetObject().SetParent({});
}

void FrameManager::OnUpdate() {
    // Capped like game time, so that a long stall does not leave the race with seconds to catch up on.
    _masterTime += std::min(Time::UnscaledDelta(), Time::MaximumStep());
}

} // namespace Nimbra
