#pragma once

#include "game.h"

namespace Nimbra {

/// The one `T`, made on first use as a component of the named root object, which outlives scene loads so that a
/// plug-in can always send its answers there.
template <class T, class Implementation = T>
T& HiddenService(std::string_view objectName) {
    Ref<T>& instance = Global<Ref<T>>();
    if (instance)
        return *instance;
    Ref<SceneObject> object = SceneObject::Find(objectName);
    if (!object) {
        object = SceneObject::Create(std::string(objectName));
        object->KeepAcrossScenes();
    }
    instance = object->GetComponent<T>();
    if (!instance)
        instance = object->AddComponent<Implementation>();
    return *instance;
}

} // namespace Nimbra
