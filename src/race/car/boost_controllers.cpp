/*
 * Feeds a car's `BoostModule` from two sources: boosters that are held and spent on request, and
 * kickers set off by distance. Firing a held booster lowers the count and recharging raises it,
 * with the counter widget told of both. Kickers are taken from the front of a list as the car
 * passes them. Both need the car's physics model in place before their first update, while audio,
 * speedometer and counter may be absent.
 */
#include "race/car/boost_controllers.h"

#include "audio/engine/car_audio_controller.h"
#include "race/car/car.h"

namespace Gameplay {

using Feedback = AudioManagerRaceFeedback::RaceFeedbackEvent;

CarBoostController::CarBoostController(Car& car, std::shared_ptr<const BoosterDefinition> definition)
    : carParentEntity(car), boosterDefinition(std::move(definition)) {
    Reset();
}

void CarBoostController::Reset() {
    boostRechargeTime = boosterDefinition->boosterRechargeTime;
    // An initial stock above the limit is cut to it: 5 with a limit of 3 starts at 3.
    availableBoosters = std::min(boosterDefinition->initialHeldBoosters, boosterDefinition->maxHeldBoosters);
    if (boostersUiBehaviour)
        boostersUiBehaviour->Reset();
}

void CarBoostController::Update(float dt) {
    if (DriverAsksForBoost()) {
        const bool fires = HaveBoostsRemaining();
        if (fires)
            FireBooster();
        if (CarAudioController* audio = carParentEntity.GetCarAudioController())
            audio->TriggerCarAudio(fires ? Feedback::Boosting : Feedback::BoostButtonDownUnavailble);
    }
    // Runs after firing, so a booster spent from a full stock starts recharging in the same step.
    Recharge(dt);
    // The cooldown set by firing already loses this step's time: 0.5 with a step of 0.02 leaves
    // 0.48.
    BoostButtoncooldownRemaining =
        Math::Clamp(BoostButtoncooldownRemaining - dt, 0, boosterDefinition->boostButtonCooldown);
}

bool CarBoostController::DriverAsksForBoost() const {
    const CarPhysicsModel& model = *carParentEntity.GetCarPhysicsModel();
    ICarInput* driver = carParentEntity.GetCarController();
    // The driver is asked last, so during a cooldown, boost or jump `Boost` isn't called at all.
    return BoostButtoncooldownRemaining <= 0 && !model.BoostModule.Boosting() && !model.IsJumping() && driver &&
           driver->Boost();
}

// Call only with a booster in stock, as the count is lowered without a check.
void CarBoostController::FireBooster() {
    carParentEntity.GetCarPhysicsModel()->BoostModule.Boost(boosterDefinition->boostTime);
    BoostButtoncooldownRemaining = boosterDefinition->boostButtonCooldown;
    --availableBoosters;
    if (carParentEntity.speedoBehaviour)
        carParentEntity.speedoBehaviour->BoostUsed();
    if (boostersUiBehaviour)
        boostersUiBehaviour->RemoveBooster();

    RaceGameplayData& statistics = carParentEntity.CarRaceGameplayData;
    statistics.boostTimes.push_back(statistics.raceTime);
    ++statistics.timesBoosted;
}

void CarBoostController::Recharge(float dt) {
    // A full stock freezes the timer. It was refilled when the last booster came back, so the next
    // one takes the whole recharge time.
    if (availableBoosters >= boosterDefinition->maxHeldBoosters)
        return;
    boostRechargeTime -= dt;
    if (boostersUiBehaviour)
        boostersUiBehaviour->currentRechargeTime = boostRechargeTime;
    if (boostRechargeTime > 0)
        return;

    // Set afresh, not added to, so time past zero is dropped and a step returns at most one
    // booster.
    boostRechargeTime = boosterDefinition->boosterRechargeTime;
    ++availableBoosters;
    if (boostersUiBehaviour)
        boostersUiBehaviour->AddBooster();
}

CarBoostTriggerController::CarBoostTriggerController(Car& car, std::vector<TrackKickerData> kickers,
                                                     std::shared_ptr<const BoosterDefinition> definition)
    : carParentEntity(car), boosterDefinition(std::move(definition)), trackKickerDatas(std::move(kickers)) {
    Reset();
}

std::vector<TrackKickerData> CarBoostTriggerController::GetKickers(std::vector<TrackKickerData> kickers) const {
    // Removal keeps the order, so the kickers must arrive sorted by trigger distance. For a race
    // from 100 to 500, kickers at 100 and 500 go and one at 101 stays.
    std::erase_if(kickers, [this](const TrackKickerData& kicker) {
        return kicker.triggerDistance <= carParentEntity.startDistance ||
               kicker.triggerDistance >= carParentEntity.endDistance;
    });
    return kickers;
}

void CarBoostTriggerController::Update() {
    CarPhysicsModel& model = *carParentEntity.GetCarPhysicsModel();
    // Only the front kicker is tested, so when one step passes two of them the second fires on the
    // next step.
    if (runtimeKickerDatas.empty() || model.Distance <= runtimeKickerDatas.front().triggerDistance)
        return;
    if (CarAudioController* audio = carParentEntity.GetCarAudioController())
        audio->SetCurBoostingMode(CarAudioController::BoostingMode::KickerBoost);
    model.BoostModule.Boost(boosterDefinition->boostTime);
    if (carParentEntity.speedoBehaviour)
        carParentEntity.speedoBehaviour->BoostRecharging(boosterDefinition->boostTime);
    // Dropped once fired, so it can't fire again until `Reset` refills the list from
    // `trackKickerDatas`.
    runtimeKickerDatas.erase(runtimeKickerDatas.begin());
}

} // namespace Gameplay
