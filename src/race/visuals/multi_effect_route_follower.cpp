/*
 * Lays an effect's segments along the track near a car and switches its animated objects on and
 * off. UpdateTransform samples the track once per segment and then scales the component's own
 * object by the car's yaw. Activate and Deactivate handle the animated objects and the active
 * flag, which UpdateTransform does not consult.
 */
#include "race/visuals/multi_effect_route_follower.h"

#include "engine/animation/timeline.h"
#include "engine/rendering/material.h"
#include "race/track/i_track.h"

namespace Gameplay {

REGISTER_COMPONENT(MultiEffectRouteFollower);

void MultiEffectRouteFollower::Segment::Bind(Fields& fields) {
    fields.Optional("playerCarTrackDistanceOffset", playerCarTrackDistanceOffset);
    fields.Optional("aiCarTrackDistanceOffset", aiCarTrackDistanceOffset);
    fields.Optional("followObject", followObject);
}

void MultiEffectRouteFollower::AnimatedObject::Bind(Fields& fields) {
    fields.Optional("targetObject", targetObject);
    fields.Optional("animation", animation);
}

void MultiEffectRouteFollower::Bind(Fields& fields) {
    fields.Optional("type", type);
    fields.Optional("segments", segments);
    fields.Optional("animations", animations);
    fields.Optional("material", material);
    fields.Optional("yawScaleResponseX", yawScaleResponseX);
    fields.Optional("yawScaleResponseY", yawScaleResponseY);
}

void MultiEffectRouteFollower::UpdateTransform(float carDistance, float laneOffset, float lanePosition,
                                               const ITrack& track, bool playerCar, float carYaw, bool boostedJump) {
    for (const Segment& segment : segments) {
        // Player and AI cars have separate offsets: at a car distance of 120, an offset of -3
        // samples the track at 117.
        const float distance =
            carDistance + (playerCar ? segment.playerCarTrackDistanceOffset : segment.aiCarTrackDistanceOffset);
        const auto sample = track.TryGetInterpolatedSampleAtDistanceWithOverrides(distance, boostedJump);
        // A segment without a track sample keeps its last pose, and the remaining segments are
        // still placed.
        if (!sample || !segment.followObject)
            continue;
        // Both lane values shift along the sample's right vector, so 1.5 and 0.5 move the segment
        // by 2.
        segment.followObject->SetPosition(sample->position + sample->right() * laneOffset +
                                          sample->right() * lanePosition);
        segment.followObject->SetRotation(sample->Rotation());
    }
    // The size of the yaw alone sets the stretch, so turns to either side look alike.
    const float yaw = std::abs(carYaw);
    GetObject().SetLocalScale({yawScaleResponseX.Evaluate(yaw), yawScaleResponseY.Evaluate(yaw), 1});
}

void MultiEffectRouteFollower::Activate() {
    // Objects are switched on before their animation plays, and Deactivate goes the other way
    // round, stopping the animation before its object goes off. Either reference may be null.
    for (const AnimatedObject& animated : animations) {
        if (animated.targetObject)
            animated.targetObject->SetActive(true);
        if (animated.animation)
            animated.animation->Play();
    }
    active = true;
}

void MultiEffectRouteFollower::Deactivate() {
    for (const AnimatedObject& animated : animations) {
        if (animated.animation)
            animated.animation->Stop();
        if (animated.targetObject)
            animated.targetObject->SetActive(false);
    }
    active = false;
}

} // namespace Gameplay
