#pragma once

#include <functional>

/// The track-set figures of the benchmark: free play on a ring of 12 pieces with a loop, while a car laps it and the
/// booster is pumped.
struct TrackSetFigures {
    double fps = 0;
    /// The 99th percentile of the track manager's own work in a frame.
    double logicP99Milliseconds = 0;
};

/// Enters free play from the front end, measures, and goes back. `until` runs frames until the condition holds.
TrackSetFigures MeasureTrackSet(const std::function<void(const char*, const std::function<bool()>&)>& until);
