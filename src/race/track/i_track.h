#pragma once

#include "race/track/i_race.h"
#include "race/track/track_markup.h"

namespace Gameplay {

struct TrackCameraTransitions;

/// The track's centre line at one distance.
struct TrackSample {
    Vec3 right() const { return glm::cross(normal, direction); }
    Quat Rotation() const { return Math::LookRotation(direction, normal); }

    Vec3 position{0};
    Vec3 normal{0};
    Vec3 direction{0};
};

/// A closed race track. Distances are metres from its start, and may lie in any lap.
class ITrack {
public:
    virtual ~ITrack() = default;

    /// Of one lane.
    virtual float Width() const = 0;
    /// How far each lane's middle lies from the centre line.
    virtual float Centre() const = 0;
    virtual std::optional<TrackSample> TryGetInterpolatedSampleAtDistance(float distance) const = 0;
    /// Lifted along the arc of the jump there, if there is one.
    virtual std::optional<TrackSample> TryGetInterpolatedSampleAtDistanceWithOverrides(float distance,
                                                                                       bool boosting) const = 0;

    // Each is null when the track has none.
    virtual std::shared_ptr<const TrackCameraTransitions> CameraTransitionsDefinition() const = 0;
    virtual std::shared_ptr<const TrackCornerMarkupDefinition> CornerMarkupDefinition() const = 0;
    virtual std::shared_ptr<const TrackKickerDefinition> KickerDefinition() const = 0;
    virtual std::shared_ptr<const TrackJumpsDefinition> JumpsDefinition() const = 0;

    virtual float FullTrackDistance() const = 0;
    bool IsOverlappingRace(const IRace& race, float distance) const {
        return IsOverlappingRace(race, distance, distance);
    }
    virtual bool IsOverlappingRace(const IRace& race, float testStartDistance, float testEndDistance) const = 0;
    virtual bool HasPassedPointOnTrack(float lastDistance, float currentDistance, float pointDistance) const = 0;
};

} // namespace Gameplay
