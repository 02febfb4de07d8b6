/*
 * Builds a car from optional parts and steps them in a fixed order. Each step runs the driver,
 * then rubber banding, whose result scales the physics, then boosts, visuals, sound and effects,
 * so the later parts see the position just reached. Before the start, a last correction lays the
 * visible car onto the ramp. `Reset` returns the parts to their beginning without rebuilding them.
 */
#include "race/car/car.h"

#include "audio/engine/car_audio_controller.h"
#include "race/hud/rival_position.h"
#include "race/visuals/car_visual_effects_system.h"
#include "race/visuals/car_visuals_controller.h"

namespace Gameplay {

// The distances are read before any part exists, because the kicker controller filters its list by
// them as it is built.
Car::Car(const RaceConditions& conditions, int rating, bool inFTUE, const IRace& race)
    : conditions(conditions),
      PRValue(rating),
      inFTUE(inFTUE),
      startDistance(race.GetStartDistance()),
      endDistance(race.GetEndDistance()),
      rampEndDelta(race.GetRampEndDelta()) {}

// Defined here, where the types that the header only declares are complete, as destroying a
// `unique_ptr` requires.
Car::~Car() = default;

// Both boost controllers work through this model, so a car that has either of them needs it before
// `Update`.
void Car::AddCarPhysicsModel(RouteFollower route, int lane, std::vector<TrackCornerMarkup> corners,
                             std::shared_ptr<const BoosterDefinition> boosters,
                             std::shared_ptr<const TrackJumpsDefinition> jumps) {
    carPhysicsModel = std::make_unique<CarPhysicsModel>(*this, std::move(route), lane, std::move(corners),
                                                        std::move(boosters), std::move(jumps));
}

void Car::AddCarVisualsController() {
    carVisualsController = std::make_shared<CarVisualsController>(*this);
}

void Car::AddCarDropBoostController(std::shared_ptr<const BoosterDefinition> boosters) {
    m_carBoostController = std::make_unique<CarBoostController>(*this, std::move(boosters));
}

void Car::AddCarBoostTriggerController(std::vector<TrackKickerData> kickers,
                                       std::shared_ptr<const BoosterDefinition> boosters) {
    carBoostTriggerController =
        std::make_unique<CarBoostTriggerController>(*this, std::move(kickers), std::move(boosters));
}

void Car::AddCarAudioController(const CarAudioControllerInitialiser& initialiser, bool isPlayerCar) {
    carAudioController = std::make_unique<CarAudioController>(*this, initialiser, isPlayerCar);
}

void Car::AddRubberBandingController(std::shared_ptr<const RubberBandingDefinition> definition, Car& playerCar) {
    rubberBandingController =
        std::make_unique<CarRubberBandingController>(std::move(definition), playerCar, *this, inFTUE);
}

void Car::AddCarRivalPositionController() {
    _carRivalPositionController = std::make_shared<CarRivalPositionController>(*this);
}

void Car::Update(float dt) {
    if (carController)
        carController->Update(dt);
    // A car without rubber banding passes a neutral multiplier of 1.
    const float accelerationMultiplier = rubberBandingController ? rubberBandingController->Update(dt) : 1;
    if (carPhysicsModel)
        carPhysicsModel->Update(dt, inFTUE, accelerationMultiplier);
    // Comes after the physics, so a boost fired here is first seen by the physics update of the
    // next step.
    if (m_carBoostController)
        m_carBoostController->Update(dt);
    if (carBoostTriggerController)
        carBoostTriggerController->Update();
    if (carVisualsController)
        carVisualsController->Update(dt);
    if (carAudioController)
        carAudioController->UpdateAudio();
    if (visualEffectsSystem && carPhysicsModel)
        visualEffectsSystem->UpdateFromPhysics(*carPhysicsModel);
    // Runs after the visuals' step so that it has the last word on the root's height.
    if (!_started && carVisualsController && carPhysicsModel)
        ForceCarToStickToTrackHeightPreRace();
}

/// The start animation moves the car in a straight line; this lays it onto the curved ramp.
void Car::ForceCarToStickToTrackHeightPreRace() const {
    const Ref<SceneObject> root = carVisualsController->RootObject();
    const ITrack& track = carPhysicsModel->Track();
    const auto start = track.TryGetInterpolatedSampleAtDistance(startDistance);
    const auto rampTop = track.TryGetInterpolatedSampleAtDistance(startDistance - rampEndDelta);
    if (!root || !start || !rampTop)
        return;

    const Vec3 travelled = root->Position() - rampTop->position;
    // How far down the ramp the car is, 0 at its top and 1 at the start line.
    const float share = glm::length(travelled) / glm::distance(start->position, rampTop->position);
    // Leaves the car alone before the ramp's top and over the last hundredth of the ramp. The
    // negated form also returns when a ramp of no length makes the share not a number.
    if (!(glm::dot(travelled, rampTop->direction) > 0 && share < 0.99f))
        return;
    // The share is turned into a track distance: with the start at 100, a ramp of 20 and a share
    // of 0.25, it samples at 100 - 0.75 * 20 = 85. Only the offset along the track's normal is
    // removed, so progress and sideways place are kept.
    if (const auto below = track.TryGetInterpolatedSampleAtDistance(startDistance - (1 - share) * rampEndDelta))
        root->SetPosition(root->Position() -
                          glm::dot(root->Position() - below->position, below->normal) * below->normal);
}

void Car::Reset() {
    if (carPhysicsModel)
        carPhysicsModel->Reset();
    if (carVisualsController)
        carVisualsController->Reset();
    if (carAudioController)
        carAudioController->Reset();
    if (m_carBoostController)
        m_carBoostController->Reset();
    if (carBoostTriggerController)
        carBoostTriggerController->Reset();
    CarRaceGameplayData.Reset();
    if (_carRivalPositionController)
        _carRivalPositionController->Reset();
    if (speedoBehaviour)
        speedoBehaviour->Reset();
    // Turns the ramp correction back on for the next start animation.
    _started = false;
}

// The parts stay owned by the car after this; they are freed with it.
void Car::Unload() {
    if (carAudioController)
        carAudioController->Unload();
    if (_carRivalPositionController)
        _carRivalPositionController->Unload();
}

} // namespace Gameplay
