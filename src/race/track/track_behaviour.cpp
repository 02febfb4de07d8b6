/*
 * Answers where the road lies at a distance, with jumps laid over it, and which stretches and
 * points a race or a car's step covers. Road samples come from the baked table; within a jump they
 * are lifted and tilted along the flight. The range tests treat the track as a closed lap, so a
 * span may run over the start line.
 */
#include "race/track/track_behaviour.h"

#include "race/camera/camera_transitions.h"

namespace Gameplay {
namespace {

Vec3 LiftAt(const JumpCurve& jump, float distance) {
    // For a jump from 100 to 140, distance 120 reads the arc at 0.5; an arc value of 0.8 and a
    // height of 5 then lift by 4.
    return Math::Up * (jump.jumpArc.Evaluate(Math::InverseLerp(jump.from, jump.to, distance)) * jump.maxHeight);
}

} // namespace

REGISTER_COMPONENT(TrackBehaviour);

void TrackBehaviour::Bind(Fields& fields) {
    fields.Optional("_splineComputer", _splineComputer);
    fields.Optional("_trackSplineMeshBehavioursRoot", _trackSplineMeshBehavioursRoot);
    fields.Optional("_samples", _samples);
    fields.Optional("_bakedTrackInfomation", _bakedTrackInfomation);
    fields.Optional("_trackWidth", _trackWidth);
    fields.Optional("_trackCentre", _trackCentre);
    fields.Optional("_samplePercentageStep", _samplePercentageStep);
    fields.Optional("trackCornerMarkupDefinition", trackCornerMarkupDefinition);
    fields.Optional("trackKickerDefinition", trackKickerDefinition);
    fields.Optional("trackCameraTransitions", trackCameraTransitions);
    fields.Optional("trackJumpsDefinition", trackJumpsDefinition);
}

std::optional<TrackSample> TrackBehaviour::TryGetInterpolatedSampleAtDistance(float distance) const {
    return _samples ? _samples->TryGetInterpolatedSampleAtDistance(distance) : std::nullopt;
}

std::optional<TrackSample> TrackBehaviour::TryGetInterpolatedSampleAtDistanceWithOverrides(float distance,
                                                                                           bool boosting) const {
    if (!_samples)
        return std::nullopt;
    const auto sampleAt = [&](float at) { return TryGetInterpolatedSampleAtDistance(at).value_or(TrackSample()); };
    const TrackSample road = sampleAt(distance);
    if (!trackJumpsDefinition)
        return road;

    for (const JumpSection& section : trackJumpsDefinition->jumpSections) {
        // The first section whose curve holds the distance wins, both ends included. The boosted
        // curve has its own ends, so the same distance may be in the jump for one car and not for
        // another.
        const JumpCurve& jump = section.CurveFor(boosting);
        if (distance < jump.from || distance > jump.to)
            continue;
        const Vec3 position = road.position + LiftAt(jump, distance);
        // The lifted place one metre on gives the slope of the flight, so the direction follows
        // the arc and not just the road.
        const Vec3 ahead = sampleAt(distance + 1).position + LiftAt(jump, distance + 1);
        const Vec3 direction = Math::Normalized(ahead - position);
        // The road's sideways axis is kept, and the normal is made square to it and to the flight.
        // Swapping the operands would turn the normal over.
        return TrackSample{position, glm::cross(direction, road.right()), direction};
    }
    return road;
}

bool TrackBehaviour::IsOverlappingRace(const IRace& race, float testStartDistance, float testEndDistance) const {
    const float start = race.GetStartDistance();
    const float end = std::fmod(race.GetEndDistance(), FullTrackDistance());
    const bool startsBeforeEnd = testStartDistance <= end;
    const bool endsAfterStart = testEndDistance >= start;
    // A race from 800 to 1300 on a lap of 1000 ends at 300, before its start, so meeting one
    // condition is enough: 100 to 150 overlaps, 500 to 550 meets neither. A race of exactly one
    // lap has equal ends and takes in every stretch.
    return start < end ? startsBeforeEnd && endsAfterStart : startsBeforeEnd || endsAfterStart;
}

bool TrackBehaviour::HasPassedPointOnTrack(float lastDistance, float currentDistance, float pointDistance) const {
    const float total = FullTrackDistance();
    const float last = std::fmod(lastDistance, total);
    const float current = std::fmod(currentDistance, total);
    const float point = std::fmod(pointDistance, total);
    // The last distance is left out and the current one included, so steps that follow on from
    // each other count a point once. On a lap of 1000, a step from 995 to 1003 wraps to 3: points
    // 998 and 0 are passed, 500 is not.
    return last <= current ? last < point && point <= current : point <= current || point > last;
}

} // namespace Gameplay
