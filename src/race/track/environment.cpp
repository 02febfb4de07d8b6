/*
 * Removes scenery that a race does not need, and scrolls material textures frame by frame. The
 * removal lists are used up by their first call, whereas the scrolling keeps its state in the
 * materials' own offsets.
 */
#include "race/track/environment.h"

#include "engine/rendering/material.h"
#include "engine/rendering/post_processing.h"

namespace Gameplay {

REGISTER_COMPONENT(EnvironmentBehaviour);
REGISTER_COMPONENT(LightingBehaviour);
REGISTER_COMPONENT(MaterialAnimatorBehaviour);

void EnvironmentBehaviour::ObjectTrackDistanceRange::Bind(Fields& fields) {
    fields.Required("_objectToRemove", _objectToRemove);
    fields.Required("_trackDistanceStart", _trackDistanceStart);
    fields.Required("_trackDistanceEnd", _trackDistanceEnd);
}

void EnvironmentBehaviour::Bind(Fields& fields) {
    fields.Optional("_objectTrackRanges", _objectTrackRanges);
    fields.Optional("_objecstToRemoveAtLevelOne", _objecstToRemoveAtLevelOne);
    fields.Optional("_objecstToRemoveAtLevelTwoOrLess", _objecstToRemoveAtLevelTwoOrLess);
    fields.Optional("_objecstToRemoveAtLevelThreeOrLess", _objecstToRemoveAtLevelThreeOrLess);
}

void EnvironmentBehaviour::DestoryObjects(const Objects& objects) {
    for (const Ref<SceneObject>& object : objects)
        Destroy(object);
}

void EnvironmentBehaviour::RemoveObjectsForTrackRange(const ITrack& track, const IRace& race) {
    // The list is swapped for an empty one before the loop, so a second call, even for another
    // race, finds nothing to remove.
    for (const ObjectTrackDistanceRange& range : std::exchange(_objectTrackRanges, {})) {
        if (!track.IsOverlappingRace(race, range._trackDistanceStart, range._trackDistanceEnd))
            Destroy(range._objectToRemove);
    }
}

void EnvironmentBehaviour::RemoveObjectsForQualityLevel(int level) {
    // Runs 0, 1, 2 across the three lists, and a list is destroyed when the level is no higher
    // than its number. Level 0 loses all three, level 1 the last two, level 2 the last, and level
    // 3 none.
    int highestLevelToLoseThem = 0;
    for (Objects* objects :
         {&_objecstToRemoveAtLevelOne, &_objecstToRemoveAtLevelTwoOrLess, &_objecstToRemoveAtLevelThreeOrLess}) {
        if (level <= highestLevelToLoseThem++)
            DestoryObjects(*objects);
        // Spared lists are cleared too, so the first call decides: a later call with a lower level
        // removes nothing more.
        objects->clear();
    }
}

void LightingBehaviour::Bind(Fields& fields) {
    fields.Required("_postProcessingProfile", _postProcessingProfile);
    fields.Optional("_isNeutral", _isNeutral);
}

void MaterialAnimatorBehaviour::Animator::Bind(Fields& fields) {
    fields.Required("_material", _material);
    fields.Optional("_scrollSpeedU", _scrollSpeedU);
    fields.Optional("_scrollSpeedV", _scrollSpeedV);
}

void MaterialAnimatorBehaviour::OnUpdate() {
    for (const auto& [material, speedU, speedV] : _animators) {
        // `fract` keeps the offset from 0 up to 1, so it does not lose precision as time passes:
        // 0.9 plus 0.25 becomes 0.15, and -0.1 becomes 0.9. Entries that share a material add
        // their speeds together.
        if (material)
            material->SetMainTextureOffset(
                glm::fract(material->MainTextureOffset() + Vec2(speedU, speedV) * Time::Delta()));
    }
}

} // namespace Gameplay
