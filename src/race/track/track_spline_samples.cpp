/*
 * Looks up the road's position, normal and direction at a distance on a closed lap. Bind refuses a
 * table that the lookup could not index, so the lookup itself checks little. A query is wrapped
 * into one lap, the metre table gives a sample to start scanning from, and the two samples around
 * the distance are blended. Vectors lie flat, three floats to a sample, in lists that follow the
 * order of _sampleDistances.
 */
#include "race/track/track_spline_samples.h"

#include "engine/math/slerp.h"

namespace Gameplay {

REGISTER_ASSET(TrackSplineSamples);

void TrackSplineSamples::Bind(Fields& fields) {
    fields.Required("_positions", _positions);
    fields.Required("_normals", _normals);
    fields.Required("_directions", _directions);
    fields.Required("_sampleCount", _sampleCount);
    fields.Optional("_percentageStep", _percentageStep);
    fields.Required("_totalDistance", _totalDistance);
    fields.Optional("_minDistanceBetweenSamples", _minDistanceBetweenSamples);
    fields.Optional("_maxDistanceBetweenSamples", _maxDistanceBetweenSamples);
    fields.Optional("_averageDistanceBetweenSamples", _averageDistanceBetweenSamples);
    fields.Required("_sampleDistances", _sampleDistances);
    fields.Required("_metreToSampleStartIndex", _metreToSampleStartIndex);
    // Comes after the last field, as the check compares the fields with one another.
    if (!IsSound())
        throw LoadError("the sample table does not cover its track");
}

bool TrackSplineSamples::IsSound() const {
    const size_t count = _sampleDistances.size();
    // The count is signed and the size is not; a plain comparison would turn a negative count into
    // a huge one.
    if (std::cmp_not_equal(_sampleCount, count) || _positions.size() != 3 * count || _normals.size() != 3 * count ||
        _directions.size() != 3 * count)
        return false;
    // Fewer than two samples pass, as the lookup then returns nothing. Otherwise the order of the
    // tests matters: a total above 0 and a metre table at least that long ensure that max is not
    // given an empty range. A total of 1000.5 needs 1001 entries.
    return count < 2 || (_totalDistance > 0 && std::ranges::is_sorted(_sampleDistances) &&
                         _sampleDistances.back() >= _totalDistance &&
                         static_cast<float>(_metreToSampleStartIndex.size()) >= _totalDistance &&
                         std::ranges::max(_metreToSampleStartIndex) < count);
}

std::optional<TrackSample> TrackSplineSamples::TryGetInterpolatedSampleAtDistance(float distance) const {
    if (_sampleCount < 2)
        return std::nullopt;
    const float inLap = GetNormalisedDistance(distance, _totalDistance);
    const auto [first, second] = GetSamplesIndicesAroundDistance(inLap);
    const float weight = InverseLerpCircular(_sampleDistances[first], _sampleDistances[second], inLap, _totalDistance);
    return InterpolateSamples(CreateSampleAtIndex(first), CreateSampleAtIndex(second), weight);
}

TrackSample TrackSplineSamples::CreateSampleAtIndex(int index) const {
    // The sample at index 2 reads floats 6, 7 and 8.
    const auto vector = [at = 3 * index](const std::vector<float>& list) {
        return Vec3(list[at], list[at + 1], list[at + 2]);
    };
    return {vector(_positions), vector(_normals), vector(_directions)};
}

std::pair<int, int> TrackSplineSamples::GetSamplesIndicesAroundDistance(float distance) const {
    // Rounding can wrap a distance onto the total itself, or to just below zero.
    const int metre =
        Math::Clamp(Math::TruncateToInt(distance), 0, static_cast<int>(_metreToSampleStartIndex.size()) - 1);
    const int last = _sampleCount - 1;
    // The scan only goes forward, so a metre's entry must not lie beyond the sample wanted. With
    // samples at 0, 1.5 and 3 and an entry of 1 for metre 1, distance 1.7 skips 1.5 and yields the
    // pair 1 and 2.
    int ahead = _metreToSampleStartIndex[metre];
    while (ahead < last && _sampleDistances[ahead] < distance)
        ++ahead;
    // A distance at or before the first sample is paired with the last one, across the start line.
    return {ahead > 0 ? ahead - 1 : last, ahead};
}

float TrackSplineSamples::GetNormalisedDistance(float distance, float total) {
    // Rounding down also brings negative distances into the lap: for a total of 1000, -5 becomes
    // 995 and 2300 becomes 300, where fmod would leave -5 as it is.
    return distance - std::floor(distance / total) * total;
}

float TrackSplineSamples::InverseLerpCircular(float from, float to, float value, float total) {
    if (from > total || to < total || (from <= value && value <= to))
        return Math::InverseLerp(from, to, value);
    const float base = value > total ? from : from - total;
    return (value - base) / (to - (from - total));
}

float TrackSplineSamples::LerpCircular(float from, float to, float t, float total) {
    if (from > total || to < total)
        return Math::Lerp(from, to, t);
    const float distance = Math::LerpUnclamped(from - total, to, t);
    return distance > total ? distance - total : distance;
}

TrackSample TrackSplineSamples::InterpolateSamples(const TrackSample& from, const TrackSample& to, float weight) {
    // Normals and directions turn along the arc between them. A straight blend halfway between two
    // unit vectors at right angles would shrink to a length of about 0.71.
    return {Math::Lerp(from.position, to.position, weight), Math::SlerpUnclamped(from.normal, to.normal, weight),
            Math::SlerpUnclamped(from.direction, to.direction, weight)};
}

} // namespace Gameplay
