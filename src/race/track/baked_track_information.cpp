/*
 * Thins out a track's road model for one race, using a baked table of byte-coded distances between
 * pieces. Binding checks that the table is square. Removal then finds how near each piece comes to
 * the stretch being raced and applies the settings in order, each one either destroying a far
 * piece or dropping its finest levels. The removals change the pieces themselves, so later
 * settings and later calls work on what is left.
 */
#include "race/track/baked_track_information.h"

#include "engine/rendering/renderer.h"

namespace Gameplay {
namespace {

void DropFinestLevels(LodGroup& group, int count) {
    auto& levels = group.levels;
    if (levels.empty())
        return;
    // Clamping to size - 1 always leaves the coarsest level: with 3 levels and a count of 5, two
    // go and one stays. A negative count drops nothing.
    const auto kept = levels.begin() + Math::Clamp(count, 0, static_cast<int>(levels.size()) - 1);
    for (auto level = levels.begin(); level != kept; ++level) {
        if (!level->renderers.empty() && level->renderers[0])
            Destroy(Ref<SceneObject>(level->renderers[0]->GetObject()));
    }
    // Erased after the loop, because `kept` points into this vector and the erase would invalidate
    // it.
    levels.erase(levels.begin(), kept);
}

} // namespace

void TrackPiece::Bind(Fields& fields) {
    fields.Required("_startDistance", _startDistance);
    fields.Optional("_midDistance", _midDistance);
    fields.Required("_endDistance", _endDistance);
    fields.Optional("_startPosition", _startPosition);
    fields.Optional("_midPosition", _midPosition);
    fields.Optional("_endPosition", _endPosition);
    fields.Optional("_lodGroup", _lodGroup);
}

void BakedTrackInformation::Bind(Fields& fields) {
    fields.Required("_pieces", _pieces);
    fields.Required("_encodedDistanceToLODGroups", _encodedDistanceToLODGroups);
    fields.Required("_distEncodingMin", _distEncodingMin);
    fields.Required("_distEncodingMax", _distEncodingMax);
    // The lookup in `DistancesFromRace` indexes rows and values without bounds checks, so a table
    // that is not pieces by pieces must fail here.
    const auto isWhole = [&](const EncodedDistances& row) { return row._values.size() == _pieces.size(); };
    if (_encodedDistanceToLODGroups.size() != _pieces.size() ||
        !std::ranges::all_of(_encodedDistanceToLODGroups, isWhole))
        throw LoadError("expected a distance for every pair of pieces");
}

std::vector<uint8_t> BakedTrackInformation::DistancesFromRace(const IRace& race, const ITrack& track) const {
    // 255 is the largest code, so if no piece overlaps the race every piece counts as farthest.
    std::vector<uint8_t> nearest(_pieces.size(), 255);
    for (size_t from = 0; from < _pieces.size(); ++from) {
        if (!track.IsOverlappingRace(race, _pieces[from]._startDistance, _pieces[from]._endDistance))
            continue;
        for (size_t to = 0; to < _pieces.size(); ++to)
            nearest[to] = std::min(nearest[to], _encodedDistanceToLODGroups[from]._values[to]);
    }
    return nearest;
}

void BakedTrackInformation::RemoveLodsOverDistance(const IRace& race, const ITrack& track,
                                                   std::span<const LODRemovalSetting> settings) {
    const std::vector<uint8_t> nearest = DistancesFromRace(race, track);
    for (const LODRemovalSetting& setting : settings) {
        // The code is truncated: with a range of 0 to 1000, a distance of 500 gives 127.5 and so
        // 127. Pieces whose code equals the limit are kept.
        const uint8_t limit = EncodeValue(setting._distance, _distEncodingMin, _distEncodingMax);
        for (size_t piece = 0; piece < _pieces.size(); ++piece) {
            Ref<LodGroup>& group = _pieces[piece]._lodGroup;
            if (nearest[piece] <= limit || !group)
                continue;
            // The group sits on a child, so its parent is destroyed to take the whole piece.
            // Nulling the reference makes later settings skip it.
            if (setting._removeAllLods)
                Destroy(std::exchange(group, nullptr)->GetObject().Parent());
            else
                DropFinestLevels(*group, setting._maxLodLevel);
        }
    }
}

} // namespace Gameplay
