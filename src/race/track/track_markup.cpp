/*
 * Loads corner and jump markup from named fields, and tells whether a distance falls within a
 * jump.
 */
#include "race/track/track_markup.h"

namespace Gameplay {

void TrackCornerMarkup::Bind(Fields& fields) {
    fields.Optional("name", name);
    fields.Required("distanceStart", distanceStart);
    fields.Required("distanceEnd", distanceEnd);
}

void JumpCurve::Bind(Fields& fields) {
    fields.Required("from", from);
    fields.Required("to", to);
    fields.Required("maxHeight", maxHeight);
    fields.Required("jumpArc", jumpArc);
}

void JumpSection::Bind(Fields& fields) {
    fields.Required("normalJump", normalJump);
    fields.Required("boostJump", boostJump);
    fields.Optional("maxPitch", maxPitch);
    fields.Optional("pitchArc", pitchArc);
}

// Looks at the normal curves alone and leaves out both ends: for a jump from 100 to 140, 120 is
// inside, while 100 and 140 are not.
bool TrackJumpsDefinition::IsDistanceInJump(float distance) const {
    return std::ranges::any_of(jumpSections, [=](const JumpSection& section) {
        return section.normalJump.from < distance && distance < section.normalJump.to;
    });
}

} // namespace Gameplay
