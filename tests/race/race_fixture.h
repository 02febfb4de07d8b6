#pragma once

#include "race/camera/camera_definitions.h"
#include "race/car/car.h"
#include "race/track/race_definition.h"

namespace Testing {

/// A track whose centre line is a circle in the ground plane, or a straight line along +z when the radius is 0.
class RingTrack : public Engine::Object, public Gameplay::ITrack {
public:
    explicit RingTrack(float radius = 0, float length = 2000) : _radius(radius), _length(length) {}

    float Width() const override { return 5; }
    float Centre() const override { return 7; }
    std::optional<Gameplay::TrackSample> TryGetInterpolatedSampleAtDistance(float distance) const override;
    std::optional<Gameplay::TrackSample> TryGetInterpolatedSampleAtDistanceWithOverrides(float distance,
                                                                                         bool) const override {
        return TryGetInterpolatedSampleAtDistance(distance);
    }
    std::shared_ptr<const Gameplay::TrackCameraTransitions> CameraTransitionsDefinition() const override {
        return nullptr;
    }
    std::shared_ptr<const Gameplay::TrackCornerMarkupDefinition> CornerMarkupDefinition() const override {
        return nullptr;
    }
    std::shared_ptr<const Gameplay::TrackKickerDefinition> KickerDefinition() const override { return nullptr; }
    std::shared_ptr<const Gameplay::TrackJumpsDefinition> JumpsDefinition() const override { return nullptr; }
    float FullTrackDistance() const override { return _length; }
    using ITrack::IsOverlappingRace;
    bool IsOverlappingRace(const Gameplay::IRace&, float, float) const override { return true; }
    bool HasPassedPointOnTrack(float last, float current, float point) const override {
        return last < point && current >= point;
    }

private:
    float _radius;
    float _length;
};

/// One race's shared state and a player's car on a track, with the game's own tuning.
struct RaceRig {
    /// A straight track for radius 0.
    explicit RaceRig(float radius = 0);
    /// On a track of a scene.
    explicit RaceRig(Engine::Ref<Gameplay::ITrack> sceneTrack);

    Gameplay::Car& AddCar(int lane);
    /// Steps every car by one fixed step.
    void Step(float dt = 1.0f / 60);

    /// Null on a track of a scene.
    std::shared_ptr<RingTrack> track;
    Engine::Ref<Gameplay::ITrack> route;
    std::shared_ptr<Gameplay::RaceDefinition> race;
    Gameplay::RaceConditions conditions;
    std::vector<std::unique_ptr<Gameplay::Car>> cars;
};

} // namespace Testing
