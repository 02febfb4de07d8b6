#pragma once

#include "game.h"

namespace Kolo {

/// Base of the SDK's one-at-a-time services, each carried by a scene object named `T::ObjectName`.
template <class T>
class SharedService : public Component {
public:
    /// Absent before `Create`, and after `Destroy` unless the service was created to come back by itself.
    static Ref<T> Shared() {
        if (!Global<Slot>().shared && Global<Slot>().autoInitialise)
            Create(true);
        return Global<Slot>().shared;
    }

    static void Create(bool autoInitialise) {
        Destroy();
        const Ref<SceneObject> object = SceneObject::Create(T::ObjectName);
        object->KeepAcrossScenes();
        Global<Slot>() = {object->AddComponent<T>(), autoInitialise};
    }

    static void Destroy() {
        if (const Ref<T> service = std::exchange(Global<Slot>().shared, {})) {
            service->GetObject().SetActive(false);
            Engine::Destroy(Ref<SceneObject>(service->GetObject()));
        }
    }

private:
    struct Slot {
        Ref<T> shared;
        bool autoInitialise = false;
    };
};

} // namespace Kolo
