#pragma once

#include "race/effects/effects_definitions.h"

namespace Engine {
class Material;
class PlayableDirector;
} // namespace Engine

namespace Gameplay {

class ITrack;

/// An effect mesh that lies along the track beside a car: each segment follows the track at its own distance from
/// the car, and the whole stretches with the car's yaw.
class MultiEffectRouteFollower : public Component {
public:
    NESTED_NAMED_ENUM(eType, SPEED_DEPENDENT = 1, BOOST = 2);

    struct Segment {
        void Bind(Fields& fields);

        float playerCarTrackDistanceOffset = 0;
        float aiCarTrackDistanceOffset = 0;
        Ref<SceneObject> followObject;
    };

    /// An object switched and played with the effect.
    struct AnimatedObject {
        void Bind(Fields& fields);

        Ref<SceneObject> targetObject;
        Ref<PlayableDirector> animation;
    };

    void Bind(Fields& fields) override;

    /// Places every segment, whether the effect is on or not.
    void UpdateTransform(float carDistance, float laneOffset, float lanePosition, const ITrack& track, bool playerCar,
                         float carYaw, bool boostedJump);
    void Activate();
    void Deactivate();

    bool Active() const { return active; }
    eType Type() const { return type; }
    const std::shared_ptr<Material>& Material() const { return material; }
    void SetMaterial(std::shared_ptr<Engine::Material> newMaterial) { material = std::move(newMaterial); }

    bool active = false;
    eType type = eType::BOOST;
    std::vector<Segment> segments;
    std::vector<AnimatedObject> animations;
    std::shared_ptr<Engine::Material> material;
    EffectsDefinitions::DirectMapCurveResponse yawScaleResponseX;
    EffectsDefinitions::DirectMapCurveResponse yawScaleResponseY;
};

} // namespace Gameplay
