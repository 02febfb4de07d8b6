/*
 * Turns the state of the race into a multiplier on the computer car's acceleration. Update first
 * tracks how long the player has given no input, then takes a Standing from both cars and hands it
 * to one strategy: idle player, tutorial, arranged win, arranged loss or close race. Except
 * against an idle player, the strategy's value is added to 1, so 0 means no change.
 */
#include "race/car/rubber_banding_controller.h"

#include "race/car/car.h"
#include "race/car/convert_range.h"

namespace Gameplay {
namespace {

// Only the size of the value counts: -105 and 105 land on the same point of the curve.
float CurveOverRange(const Curve& curve, float value, float min, float max) {
    return curve.Evaluate(convertRange(std::abs(value), min, max, 0, 1));
}

} // namespace

CarRubberBandingController::CarRubberBandingController(std::shared_ptr<const RubberBandingDefinition> definition,
                                                       Car& playerCar, Car& computerCar, bool inFTUE)
    : rubberBandingDefinition(std::move(definition)), opponentCar(playerCar), thisCar(computerCar), inFTUE(inFTUE) {}

float CarRubberBandingController::Update(float dt) {
    const RubberBandingDefinition& tuning = *rubberBandingDefinition;
    ICarInput& player = *opponentCar.GetCarController();
    // The player's car is stepped first and spends the boost gesture, so a boost it fired counts as input too:
    // a player who only boosts is racing, not idle.
    const int playerBoosts = opponentCar.CarRaceGameplayData.timesBoosted;
    // Exchanged on its own line because the || below skips its right side when Boost() is true;
    // the count would then lag and the same boost would register again a step later.
    const bool fired = std::exchange(playerBoostsSeen, playerBoosts) != playerBoosts;
    const bool boosts = player.Boost() || fired;
    timeSinceOpponentInput = player.Steering() != 0 || boosts ? 0 : timeSinceOpponentInput + dt;

    const Standing standing = CurrentStanding();
    if (timeSinceOpponentInput > tuning.noInputAutoWinSwitchDuration)
        return AgainstIdlePlayer(standing);

    if (inFTUE)
        currentAccelerationModifier = TutorialChase(standing);
    else if (standing.ratingAdvantage >= tuning.artificialWinPRThreshold)
        currentAccelerationModifier = ArtificialWin(standing, 1);
    else if (standing.ratingAdvantage <= -tuning.artificialLoosePRThreshold)
        currentAccelerationModifier = ArtificialLoss(standing);
    else
        currentAccelerationModifier = CloseRace(standing);
    return 1 + currentAccelerationModifier;
}

CarRubberBandingController::Standing CarRubberBandingController::CurrentStanding() const {
    const CarPhysicsModel& model = *thisCar.GetCarPhysicsModel();
    const float start = model.RaceStartOffset();
    // Distances count from the start in either direction: start 100, finish 1100 and position 350
    // give driven 250, total 1000 and progress 0.25. With the player at 300 the lead is 50.
    const float driven = std::abs(model.Distance - start);
    const float total = std::abs(model.RaceEndOffset() - start);
    return {driven, total, driven - std::abs(opponentCar.GetCarPhysicsModel()->Distance - start),
            static_cast<float>(thisCar.PRValue - opponentCar.PRValue), convertRange(driven, 0, total, 0, 1)};
}

float CarRubberBandingController::AgainstIdlePlayer(const Standing& standing) {
    const RubberBandingDefinition& tuning = *rubberBandingDefinition;
    float base = 1;
    float modifier = 0;
    if (standing.ratingAdvantage >= 100) {
        // With multipliers 2 and 4, an advantage of 1000 is halfway to 2000, so the catch-up is
        // scaled by 3.
        modifier = ArtificialWin(standing,
                                 Math::Lerp(tuning.noInputAccelerationMultiplierMax,
                                            tuning.noInputAccelerationMultiplierMin, standing.ratingAdvantage / 2000));
    } else {
        const bool nearOrBehind = standing.lead < tuning.artificialLooseCurveMinDistance;
        const bool farAhead = !nearOrBehind && standing.lead > tuning.maxDistanceAhead;
        if (nearOrBehind || farAhead)
            modifier = ArtificialLoss(standing);
        if (!farAhead)
            base = Math::Lerp(tuning.baseAccelerationRampMin, tuning.baseAccelerationRampMax,
                              std::abs(standing.ratingAdvantage / tuning.baseAccelerationPRDifferenceMax));
    }
    // Negative modifiers are dropped, so the computer never gets less than its base here.
    currentAccelerationModifier = std::max(0.0f, modifier);
    return base + currentAccelerationModifier;
}

float CarRubberBandingController::TutorialChase(const Standing& standing) const {
    const float phase = rubberBandingDefinition->ftueCurve.Evaluate(standing.progress);
    // Past 1 on the curve the computer is only ever held back: phase 1.5 with a lead gives -1.875,
    // without one 0.
    if (phase > 1)
        return standing.lead > 0 ? phase * -1.25f : 0;
    // Being 25 behind is half the range and gives 10.
    if (standing.lead < 0)
        return convertRange(-standing.lead, 0, 50, 0, 1) * 20;
    return standing.lead > 25 ? phase * -3 : 0;
}

float CarRubberBandingController::ArtificialWin(const Standing& standing, float catchUpMultiplier) const {
    const RubberBandingDefinition& tuning = *rubberBandingDefinition;
    const float phase = tuning.artificialCurve.Evaluate(standing.progress);
    // A tie counts as behind. Phase 1, strength 2 and multiplier 1 give 2, so Update returns 3.
    if (standing.lead <= 0)
        return phase * tuning.artificialWinCatchupStrength * catchUpMultiplier;
    const float band = CurveOverRange(tuning.artificialWinCurve, standing.lead, tuning.artificialWinCurveMinDistance,
                                      tuning.artificialWinCurveMaxDistance);
    // With the defaults a lead of 55 lies halfway between 10 and 100, so band is 0.5 and the
    // result -5; a phase above 1 would give 0.625 instead.
    return phase > 1 ? band * 1.25f : -band * tuning.artificialWinCurveStrength;
}

float CarRubberBandingController::ArtificialLoss(const Standing& standing) const {
    const RubberBandingDefinition& tuning = *rubberBandingDefinition;
    const float phase = tuning.artificialCurve.Evaluate(standing.progress);
    // The brake is the same for every lead from here up: phase 1 and strength 2 give -2, so Update
    // returns -1.
    if (standing.lead >= tuning.artificialLooseCurveMinDistance)
        return -phase * tuning.artificialLooseSlowDownStrength;
    const float band = CurveOverRange(tuning.artificialLooseCurve, standing.lead,
                                      tuning.artificialLooseCurveMinDistance, tuning.artificialLooseCurveMaxDistance);
    return phase > 1 ? -phase * band : band * tuning.artificialLooseCurveStrength;
}

float CarRubberBandingController::CloseRace(const Standing& standing) const {
    const RubberBandingDefinition& tuning = *rubberBandingDefinition;
    // Both ends of the race are left alone: with 10 and 150 on a race of 1000, only 10 to 850
    // driven is adjusted.
    if (standing.driven < tuning.strengthCurveMinDistance ||
        std::abs(standing.total - standing.driven) < tuning.strengthCurveMaxDistance)
        return 0;
    const float strength = CurveOverRange(tuning.strengthCurve, standing.driven, tuning.strengthCurveMinDistance,
                                          std::abs(standing.total - tuning.strengthCurveMaxDistance));

    if (standing.lead > 0) {
        // With the defaults an advantage of 80 is halfway between 10 and 150, so reach is 200. A
        // lead of 105 is then halfway from 10 to 200 and gives -5 at strength 1.
        const float reach =
            convertRange(standing.ratingAdvantage, tuning.slowDownMinPRDifference, tuning.slowDownMaxPRDifference,
                         tuning.slowDownMaxDistanceMinPR, tuning.slowDownMaxDistanceMaxPR);
        return -CurveOverRange(tuning.slowDownCurve, standing.lead, tuning.slowDownMinDistance, reach) *
               tuning.slowDownAcceleration * strength;
    }
    // A tie comes here too. By default the reach shrinks from 250 to 150 as the advantage grows,
    // so help fades over a shorter gap for a stronger car.
    const float reach =
        convertRange(standing.ratingAdvantage, tuning.catchUpMinPRDifference, tuning.catchUpMaxPRDifference,
                     tuning.catchUpMaxDistanceMinPR, tuning.catchUpMaxDistanceMaxPR);
    return CurveOverRange(tuning.catchUpCurve, standing.lead, tuning.catchUpMinDistance, reach) *
           tuning.catchUpAcceleration * strength;
}

} // namespace Gameplay
