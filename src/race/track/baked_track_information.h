#pragma once

#include "race/track/i_track.h"

#include <span>

namespace Engine {
class LodGroup;
}

namespace Gameplay {

/// One stretch of the road's model. Distances are metres along the track.
struct TrackPiece {
    void Bind(Fields& fields);

    float _startDistance = 0;
    float _midDistance = 0;
    float _endDistance = 0;
    Vec3 _startPosition{0};
    Vec3 _midPosition{0};
    Vec3 _endPosition{0};
    /// On a child of the piece's object.
    Ref<LodGroup> _lodGroup;
};

/// How far one piece lies from each of the pieces, by `EncodeValue`.
struct EncodedDistances {
    void Bind(Fields& fields) { fields.Required("_values", _values); }

    std::vector<uint8_t> _values;
};

/// What happens to pieces that lie farther than a distance from the race.
struct LODRemovalSetting {
    float _distance = 0;
    /// The finest level that stays.
    int _maxLodLevel = 0;
    bool _removeAllLods = false;
};

/// The road's pieces and the distances between them, by which a race drops the detail that it never comes near.
struct BakedTrackInformation {
    static constexpr uint8_t EncodeValue(float value, float min, float max) {
        return static_cast<uint8_t>(Math::InverseLerp(min, max, value) * 255);
    }

    void Bind(Fields& fields);
    /// Each setting applies to the levels that the earlier ones left.
    void RemoveLodsOverDistance(const IRace& race, const ITrack& track, std::span<const LODRemovalSetting> settings);

    std::vector<TrackPiece> _pieces;
    /// One for each piece.
    std::vector<EncodedDistances> _encodedDistanceToLODGroups;
    float _distEncodingMin = 0;
    float _distEncodingMax = 0;

private:
    std::vector<uint8_t> DistancesFromRace(const IRace& race, const ITrack& track) const;
};

} // namespace Gameplay
