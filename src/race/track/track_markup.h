#pragma once

#include "game.h"

/// What lies along a track. Distances are metres from its start.
namespace Gameplay {

struct TrackCornerMarkup {
    void Bind(Fields& fields);

    std::string name;
    float distanceStart = 0;
    float distanceEnd = 0;
};

struct TrackCornerMarkupDefinition {
    void Bind(Fields& fields) { fields.Optional("trackCornerMarkups", trackCornerMarkups); }

    std::vector<TrackCornerMarkup> trackCornerMarkups;
};

/// A pad that boosts the cars that pass it.
struct TrackKickerData {
    void Bind(Fields& fields) { fields.Required("triggerDistance", triggerDistance); }

    float triggerDistance = 0;
};

struct TrackKickerDefinition {
    void Bind(Fields& fields) { fields.Optional("trackKickerDatas", trackKickerDatas); }

    /// In track order.
    std::vector<TrackKickerData> trackKickerDatas;
};

/// A flight over a stretch of track. The arc runs over 0..1 and is scaled by the height.
struct JumpCurve {
    void Bind(Fields& fields);
    bool IsFlownAt(float distance) const { return from < distance && distance <= to; }

    float from = 0;
    float to = 0;
    float maxHeight = 0;
    Curve jumpArc;
};

struct JumpSection {
    void Bind(Fields& fields);
    const JumpCurve& CurveFor(bool boosted) const { return boosted ? boostJump : normalJump; }

    JumpCurve normalJump;
    JumpCurve boostJump;
    /// Degrees, positive nose down; scaled by the arc over the jump's progress.
    float maxPitch = 0;
    Curve pitchArc;
};

struct TrackJumpsDefinition {
    void Bind(Fields& fields) { fields.Optional("jumpSections", jumpSections); }
    bool IsDistanceInJump(float distance) const;

    std::vector<JumpSection> jumpSections;
};

} // namespace Gameplay
