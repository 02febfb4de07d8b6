#pragma once

#include "game.h"

namespace Nimbra {

/// Tells listeners when its object comes and goes.
class ActivationCallbacks : public Component {
public:
    void OnEnable() override { OnEnabled(GetObject()); }
    void OnDisable() override { OnDisabled(GetObject()); }

    Event<Ref<SceneObject>> OnEnabled;
    Event<Ref<SceneObject>> OnDisabled;
};

} // namespace Nimbra
