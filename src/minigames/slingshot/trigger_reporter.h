#pragma once

#include "engine/physics/physics.h"
#include "game.h"

namespace Nimbra {

/// Tells whoever listens of every collider that enters the trigger volume on its object.
class TriggerReporter : public Component, public PhysicsListener {
public:
    void OnAwake() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerEntered(*this, other); }

    Event<TriggerReporter&, Collider&> OnTriggerEntered;
};

} // namespace Nimbra
