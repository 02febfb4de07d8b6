/*
 * Joins a scene's baked road to the ITrack interface through which a race asks about it. Distance
 * queries go to the sample table, the markup getters share read-only definitions, and the plain
 * pointers lend data that the component goes on owning. The table and the definitions may be
 * absent, so callers have to reckon with null, an empty sample or a length of zero.
 */
#pragma once

#include "engine/math/spline.h"
#include "race/track/baked_track_information.h"
#include "race/track/track_spline_samples.h"

namespace Gameplay {

/// The component of a track scene: the baked centre line, and what lies along it.
class TrackBehaviour : public Component, public ITrack {
public:
    void Bind(Fields& fields) override;

    float Width() const override { return _trackWidth; }
    float Centre() const override { return _trackCentre; }
    std::optional<TrackSample> TryGetInterpolatedSampleAtDistance(float distance) const override;
    // The flag chooses between a jump's two curves; away from jumps it makes no difference.
    std::optional<TrackSample> TryGetInterpolatedSampleAtDistanceWithOverrides(float distance,
                                                                               bool boosting) const override;

    // Returned by value, so a caller shares ownership and may keep the definition longer than the
    // track.
    std::shared_ptr<const TrackCameraTransitions> CameraTransitionsDefinition() const override {
        return trackCameraTransitions;
    }
    std::shared_ptr<const TrackCornerMarkupDefinition> CornerMarkupDefinition() const override {
        return trackCornerMarkupDefinition;
    }
    std::shared_ptr<const TrackKickerDefinition> KickerDefinition() const override { return trackKickerDefinition; }
    std::shared_ptr<const TrackJumpsDefinition> JumpsDefinition() const override { return trackJumpsDefinition; }

    // The lap tests take remainders by this length, so they need samples: a remainder by 0 is not
    // a number.
    float FullTrackDistance() const override { return _samples ? _samples->TotalDistance() : 0; }
    using ITrack::IsOverlappingRace;
    // Without the using-declaration just above, this override would hide the base's overloads of
    // the same name.
    bool IsOverlappingRace(const IRace& race, float testStartDistance, float testEndDistance) const override;
    bool HasPassedPointOnTrack(float lastDistance, float currentDistance, float pointDistance) const override;

    // Each is null when the track has none.
    const TrackSplineSamples* Samples() const { return _samples.get(); }
    // The type is qualified because the method's own name hides it inside the class. Unlike the
    // samples, this data can be changed through the pointer, even on a const track.
    Gameplay::BakedTrackInformation* BakedTrackInformation() const { return _bakedTrackInfomation.get(); }
    Ref<SceneObject> TrackSplineMeshBehavioursRoot() const { return _trackSplineMeshBehavioursRoot; }

private:
    std::shared_ptr<const TrackSplineSamples> _samples;
    std::shared_ptr<Gameplay::BakedTrackInformation> _bakedTrackInfomation;
    float _trackWidth = 5;
    float _trackCentre = 7;
    std::shared_ptr<const TrackCornerMarkupDefinition> trackCornerMarkupDefinition;
    std::shared_ptr<const TrackKickerDefinition> trackKickerDefinition;
    std::shared_ptr<const TrackCameraTransitions> trackCameraTransitions;
    std::shared_ptr<const TrackJumpsDefinition> trackJumpsDefinition;

    // Only for authoring.
    Spline _splineComputer;
    Ref<SceneObject> _trackSplineMeshBehavioursRoot;
    double _samplePercentageStep = 0.0001;
};

} // namespace Gameplay
