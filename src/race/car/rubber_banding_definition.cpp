/*
 * Registers the rubber banding tuning as an asset type and ties each member to a data key spelled
 * exactly like it. The defaults stand in the header, and every key is bound as optional. A new
 * tuning value needs a line here as well as its member, or the data cannot set it.
 */
#include "race/car/rubber_banding_definition.h"

namespace Gameplay {

REGISTER_ASSET(RubberBandingDefinition);

void RubberBandingDefinition::Bind(Fields& fields) {
    fields.Optional("catchUpCurve", catchUpCurve);
    fields.Optional("catchUpMinDistance", catchUpMinDistance);
    fields.Optional("catchUpAcceleration", catchUpAcceleration);
    fields.Optional("catchUpMinPRDifference", catchUpMinPRDifference);
    fields.Optional("catchUpMaxPRDifference", catchUpMaxPRDifference);
    // CloseRace maps a rating advantage between the two PR differences above onto this distance
    // and the next, to find how far the catch-up curve stretches.
    fields.Optional("catchUpMaxDistanceMinPR", catchUpMaxDistanceMinPR);
    fields.Optional("catchUpMaxDistanceMaxPR", catchUpMaxDistanceMaxPR);
    fields.Optional("slowDownCurve", slowDownCurve);
    fields.Optional("slowDownMinDistance", slowDownMinDistance);
    fields.Optional("slowDownAcceleration", slowDownAcceleration);
    fields.Optional("slowDownMinPRDifference", slowDownMinPRDifference);
    fields.Optional("slowDownMaxPRDifference", slowDownMaxPRDifference);
    fields.Optional("slowDownMaxDistanceMinPR", slowDownMaxDistanceMinPR);
    fields.Optional("slowDownMaxDistanceMaxPR", slowDownMaxDistanceMaxPR);
    fields.Optional("strengthCurve", strengthCurve);
    fields.Optional("strengthCurveMinDistance", strengthCurveMinDistance);
    // Counted back from the finish, whereas the minimum is counted from the start.
    fields.Optional("strengthCurveMaxDistance", strengthCurveMaxDistance);
    fields.Optional("artificialWinPRThreshold", artificialWinPRThreshold);
    fields.Optional("artificialWinCurve", artificialWinCurve);
    fields.Optional("artificialWinCurveMinDistance", artificialWinCurveMinDistance);
    fields.Optional("artificialWinCurveMaxDistance", artificialWinCurveMaxDistance);
    fields.Optional("artificialWinCurveStrength", artificialWinCurveStrength);
    fields.Optional("artificialWinCatchupStrength", artificialWinCatchupStrength);
    // Compared with its sign turned: 500 means the loss begins at an advantage of -500.
    fields.Optional("artificialLoosePRThreshold", artificialLoosePRThreshold);
    fields.Optional("artificialLooseCurve", artificialLooseCurve);
    fields.Optional("artificialLooseCurveMinDistance", artificialLooseCurveMinDistance);
    fields.Optional("artificialLooseCurveMaxDistance", artificialLooseCurveMaxDistance);
    fields.Optional("artificialLooseCurveStrength", artificialLooseCurveStrength);
    fields.Optional("artificialLooseSlowDownStrength", artificialLooseSlowDownStrength);
    // Read over race progress by both the arranged win and the arranged loss. A value above 1
    // flips the sign of their banded result.
    fields.Optional("artificialCurve", artificialCurve);
    fields.Optional("ftueCurve", ftueCurve);
    fields.Optional("noInputAutoWinSwitchDuration", noInputAutoWinSwitchDuration);
    fields.Optional("noInputAccelerationMultiplierMin", noInputAccelerationMultiplierMin);
    fields.Optional("noInputAccelerationMultiplierMax", noInputAccelerationMultiplierMax);
    fields.Optional("maxDistanceAhead", maxDistanceAhead);
    // The rating advantage is divided by this, so it must not be zero.
    fields.Optional("baseAccelerationPRDifferenceMax", baseAccelerationPRDifferenceMax);
    fields.Optional("baseAccelerationRampMin", baseAccelerationRampMin);
    fields.Optional("baseAccelerationRampMax", baseAccelerationRampMax);
}

} // namespace Gameplay
