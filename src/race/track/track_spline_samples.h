#pragma once

#include "race/track/i_track.h"

namespace Gameplay {

/// A closed track's centre line as a table, made by the track baker. The last sample lies at or beyond the total
/// distance, so that every distance has a sample ahead of it.
class TrackSplineSamples : public Asset {
public:
    /// Throws `LoadError` for a table that a lookup could run out of.
    void Bind(Fields& fields) override;

    /// None with fewer than two samples.
    std::optional<TrackSample> TryGetInterpolatedSampleAtDistance(float distance) const;
    /// Always none: jumps are applied by the track, not by its table.
    std::optional<TrackSample> TryGetInterpolatedSampleAtDistanceWithOverrides(float,
                                                                               const TrackJumpsDefinition&) const {
        return std::nullopt;
    }
    TrackSample CreateSampleAtIndex(int index) const;
    /// For a distance within the first lap.
    std::pair<int, int> GetSamplesIndicesAroundDistance(float distance) const;

    int SampleCount() const { return _sampleCount; }
    double PercentageStep() const { return _percentageStep; }
    float TotalDistance() const { return _totalDistance; }
    float MinDistanceBetweenSamples() const { return _minDistanceBetweenSamples; }
    float MaxDistanceBetweenSamples() const { return _maxDistanceBetweenSamples; }
    float AverageDistanceBetweenSamples() const { return _averageDistanceBetweenSamples; }
    const std::vector<float>& SampleDistances() const { return _sampleDistances; }
    int CalculateApproximateMemoryUsed() const { return _sampleCount * 20 + static_cast<int>(_totalDistance) * 2 + 2; }
    int CalculateApproximateMemoryKiBUsed() const { return CalculateApproximateMemoryUsed() / 1024; }

    static float GetNormalisedDistance(float distance, float total);
    /// These two also serve a pair of distances on either side of the track's end.
    static float InverseLerpCircular(float from, float to, float value, float total);
    static float LerpCircular(float from, float to, float t, float total);
    static TrackSample InterpolateSamples(const TrackSample& from, const TrackSample& to, float weight);

private:
    bool IsSound() const;

    /// Three numbers for each sample.
    std::vector<float> _positions;
    std::vector<float> _normals;
    std::vector<float> _directions;
    int _sampleCount = 0;
    double _percentageStep = 0;
    float _totalDistance = 0;
    float _minDistanceBetweenSamples = 0;
    float _maxDistanceBetweenSamples = 0;
    float _averageDistanceBetweenSamples = 0;
    std::vector<float> _sampleDistances;
    /// For each whole metre, a sample at or before it.
    std::vector<uint16_t> _metreToSampleStartIndex;
};

} // namespace Gameplay
