#pragma once

#include "game.h"

namespace Gameplay {
class CarParticleControllerBehaviour;
}

namespace Nimbra {

using Gameplay::CarParticleControllerBehaviour;

/// On the AR car: passes the particle switches of the car's AR animations on to the car's own particles, made in their
/// AR form. The names are those that the animations' events use, misspelling included.
class ArCarParticleControllerBehaviour : public Component {
public:
    void OnStart() override;
    void OnDisable() override;
    void OnMessage(std::string_view method, const std::string& argument) override;

    Ref<CarParticleControllerBehaviour> particleController;
    bool CanShowParticles = true;
};

/// On the drop box: its animations' events reach the AR scene manager through these.
class SpawnFinalCarFunc : public Component {
public:
    void OnMessage(std::string_view method, const std::string& argument) override;
};

} // namespace Nimbra
