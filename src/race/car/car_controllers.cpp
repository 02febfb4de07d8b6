/*
 * Decides which way a car steers and whether it boosts. The player's answers come from touch input
 * and stay neutral unless the race is running. The computer's come from random draws, weighed
 * against its offset in the lane, its speed and its distance compared with the player's. Either
 * driver first releases its car by giving the speed module a start speed taken from the tuning.
 */
#include "race/car/car_controllers.h"

#include "app/core/frame_manager.h"
#include "race/car/car.h"
#include "race/input/input_script.h"

namespace Gameplay {
namespace {

constexpr float BoostReleaseWindow = 0.1f;

/// Asked once a step, true once in that many seconds on average; always true for 0.
bool HappensEvery(int seconds) {
    // Each call is a fresh draw, so the gaps vary, and asking twice a step would double the rate.
    // At 50 steps a second, 4 seconds would give a chance of about 1 in 200 a call.
    return Random::Range(0, seconds * FrameManager::FixedFramesPerSecond) == 0;
}

} // namespace

bool PlayerCarController::PlayerRacing() const {
    return !carParentEntity.CarRaceGameplayData.crossedFinish && carParentEntity.conditions.raceStarted;
}

void PlayerCarController::StartCar() {
    carParentEntity.GetCarPhysicsModel()->SpeedModule.Start(
        carParentEntity.conditions.physics->speedPhysics.normalSpeed);
    carParentEntity.Start();
}

float PlayerCarController::Steering() {
    const Ref<InputScript> input = InputScript::instance();
    return PlayerRacing() && input
               ? static_cast<float>(input->RightSideHoldingExcluded() - input->LeftSideHoldingExcluded())
               : 0;
}

bool PlayerCarController::Boost() {
    const Ref<InputScript> input = InputScript::instance();
    // The input is asked last, so a request is not used up while the player is not racing.
    return PlayerRacing() && input && input->TwoFingerBoost(BoostReleaseWindow);
}

AICarController::AICarController(Car& car, std::shared_ptr<const AIDefinition> definition, float playerRating,
                                 float challengerRating)
    : carParentEntity(car), aiDefinition(std::move(definition)), differencePR(playerRating - challengerRating) {}

void AICarController::StartCar() {
    const float speedChangeFromPR = aiDefinition->GetSpeedChange(differencePR);
    CarPhysicsSystemSpeedModule& speed = carParentEntity.GetCarPhysicsModel()->SpeedModule;
    speed.Start(carParentEntity.conditions.physics->speedPhysics.normalSpeed + speedChangeFromPR);
    // The rating difference counts twice, in the start speed and in this bias. The model's Reset
    // clears the bias, so StartCar has to follow it.
    speed.AccelerationBias = speedChangeFromPR;
    CentreSteeringOffsetTarget();
}

float AICarController::Steering() {
    const CarPhysicsModel& model = *carParentEntity.GetCarPhysicsModel();
    if (HappensEvery(aiDefinition->averageSecondsBetweenLaneChanges))
        steeringOffsetTarget = Random::Range(0.1f, 0.9f);
    // Comes after the redraw so that a wall or a low speed overrides the new band.
    if (model.HitWall() || IsSlow())
        CentreSteeringOffsetTarget();

    // With an offset of 1.5 in a half lane of 3 the alignment is 0.5: a target of 0.4 steers fully
    // left, one of 0.6 leaves the car alone.
    const float alignment = model.HorizontalOffset() / model.UsableTrackWidth;
    return std::abs(alignment) > steeringOffsetTarget ? -Math::Sign(alignment) : 0;
}

bool AICarController::Boost() {
    const RaceConditions& race = carParentEntity.conditions;
    if (!race.raceStarted)
        return false;
    if (IsSlow())
        return HappensEvery(aiDefinition->averageSecondsBetweenBoostPressGoingSlow);
    const bool trailing =
        race.playerCar->GetCarPhysicsModel()->Distance > carParentEntity.GetCarPhysicsModel()->Distance;
    return HappensEvery(trailing ? aiDefinition->averageSecondsBetweenBoostPressWhenTrailing
                                 : aiDefinition->averageSecondsBetweenBoostPress);
}

bool AICarController::IsSlow() const {
    // A minimum speed of 10 makes anything under 12 slow.
    return carParentEntity.GetCarPhysicsModel()->SpeedModule.CurrentSpeed <
           1.2f * carParentEntity.conditions.physics->speedPhysics.minSpeed;
}

} // namespace Gameplay
