/*
 * Keeps a car's distance along the track and samples the centre line again after each move. The
 * constructor takes no sample, so both samples are defaults until the first call that does.
 */
#include "race/car/physics/route_follower.h"

namespace Gameplay {

RouteFollower::RouteFollower(Ref<ITrack> track, const IRace& race)
    : track(std::move(track)),
      _startOffset(race.GetStartDistance()),
      _finishOffset(race.GetEndDistance()),
      _currentDistance(_startOffset) {}

const TrackSample& RouteFollower::GetNewSplineSample(bool boostedJump) {
    const std::optional<TrackSample> sample =
        track ? track->TryGetInterpolatedSampleAtDistanceWithOverrides(_currentDistance, boostedJump) : std::nullopt;
    // Without a sample this one turns blank, while the offset one below keeps its value and is
    // what the caller gets.
    currentSampleData = sample.value_or(TrackSample{});
    return offsetSampleData = sample.value_or(offsetSampleData);
}

void RouteFollower::MoveForward(float distance, bool boostedJump) {
    _currentDistance += distance;
    GetNewSplineSample(boostedJump);
}

void RouteFollower::SetPosition(float distance) {
    _currentDistance = distance;
    GetNewSplineSample(false);
}

} // namespace Gameplay
