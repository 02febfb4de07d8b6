#pragma once

#include "race/track/i_track.h"

namespace Gameplay {

/// A car's distance along the track, and the centre line there.
class RouteFollower {
public:
    RouteFollower(Ref<ITrack> track, const IRace& race);

    /// Where the track has no sample, the last good one stands.
    const TrackSample& GetNewSplineSample(bool boostedJump);
    void MoveForward(float distance, bool boostedJump);
    void SetPosition(float distance);
    void ResetToStart() { SetPosition(_startOffset); }

    const TrackSample& CurrentSplineSample() const { return currentSampleData; }
    const TrackSample& OffsetSplineSample() const { return offsetSampleData; }
    float StartOffset() const { return _startOffset; }
    float FinishOffset() const { return _finishOffset; }
    const ITrack& Track() const { return *track; }
    float CurrentDistance() const { return _currentDistance; }
    /// Wrapped into one lap.
    float GetNormalisedDistance() const { return Math::Repeat(_currentDistance, track->FullTrackDistance()); }

private:
    Ref<ITrack> track;
    float _startOffset;
    float _finishOffset;
    float _currentDistance;
    TrackSample currentSampleData;
    TrackSample offsetSampleData;
};

} // namespace Gameplay
