#pragma once

#include "game.h"

namespace Engine {
class Animator;
}

/// What the race looks for on its start rig, end rig and finish line.
namespace Gameplay {

/// The two ends of the ramp that the cars roll down before the start line.
class GameplayStartData : public Component {
public:
    void Bind(Fields& fields) override;
    float RampLength() const { return glm::distance(m_raceStart->Position(), m_rampEnd->Position()); }

    Ref<SceneObject> m_raceStart;
    Ref<SceneObject> m_rampEnd;
};

/// Where the two car models go while the start timeline plays.
class DollycamCarParentContainer : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<SceneObject> playerCarParent;
    Ref<SceneObject> opponentCarParent;
};

/// The object that a rig's cameras aim at, which the race moves under the player's car.
class DollycamTargetContainer : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("carTargetObject", carTargetObject); }

    Ref<SceneObject> carTargetObject;
};

/// The two halves of the finish line. Each plays the state "BreakFinish" when its car crosses.
class FinishLineBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<Animator> playerSide;
    Ref<Animator> opponentSide;
};

} // namespace Gameplay
