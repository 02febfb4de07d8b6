/*
 * Binds the computer driver's tuning by field name and turns a rating gap into a signed speed
 * change.
 */
#include "race/car/ai_definition.h"

#include "race/car/convert_range.h"

namespace Gameplay {

REGISTER_ASSET(AIDefinition);

void AIDefinition::Bind(Fields& fields) {
    fields.Optional("prDifferenceCurve", prDifferenceCurve);
    fields.Optional("prDifferenceCurveMinDiff", prDifferenceCurveMinDiff);
    fields.Optional("prDifferenceCurveMaxDiff", prDifferenceCurveMaxDiff);
    fields.Optional("prDifferenceCurveMaxAcceleration", prDifferenceCurveMaxAcceleration);
    fields.Optional("averageSecondsBetweenBoostPress", averageSecondsBetweenBoostPress);
    fields.Optional("averageSecondsBetweenBoostPressGoingSlow", averageSecondsBetweenBoostPressGoingSlow);
    fields.Optional("averageSecondsBetweenBoostPressWhenTrailing", averageSecondsBetweenBoostPressWhenTrailing);
    fields.Optional("averageSecondsBetweenLaneChanges", averageSecondsBetweenLaneChanges);
}

// The curve is read with the size of the gap and the sign is put back afterwards, so gaps of equal
// size give opposite results. With the defaults, a difference of -50 gives t = 0.5 and a change of
// 0.5 * 10 * -1 = -5.
float AIDefinition::GetSpeedChange(float ratingDifference) const {
    const float t = convertRange(std::abs(ratingDifference), prDifferenceCurveMinDiff, prDifferenceCurveMaxDiff, 0, 1);
    return prDifferenceCurve.Evaluate(t) * prDifferenceCurveMaxAcceleration * Math::Sign(ratingDifference);
}

} // namespace Gameplay
