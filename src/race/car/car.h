/*
 * Declares a car as the owner of its parts and the place where they find each other. Parts are
 * added one by one after construction, receive a reference to the car, and reach their siblings
 * through its getters. The race's distances and conditions are fixed at construction, while the
 * statistics and the speedometer are shared openly. `Update` runs the parts, and `Start` and
 * `Reset` switch between waiting on the ramp and racing.
 */
#pragma once

#include "race/car/boost_controllers.h"
#include "race/car/car_controllers.h"
#include "race/car/physics/car_physics_model.h"
#include "race/car/race_conditions.h"
#include "race/car/race_gameplay_data.h"
#include "race/car/rubber_banding_controller.h"

namespace Nimbra {
// Declared only, since the car holds a pointer to it; this keeps the audio headers out of every
// file that includes this one.
class CarAudioController;
struct CarAudioControllerInitialiser;
} // namespace Nimbra

namespace Gameplay {

class CarRivalPositionController;
class CarVisualEffectsSystem;
class CarVisualsController;

/// One car of a race, joining its driver, physics, boosts, looks and sound. A part that was not added is skipped, and
/// its getter gives null.
class Car : public Object {
public:
    Car(const RaceConditions& conditions, int rating, bool inFTUE, const IRace& race);
    // The parts are built with a reference to this very car, so a copy would have parts that point
    // at another one. Deleting the copies also rules out moving.
    Car(const Car&) = delete;
    Car& operator=(const Car&) = delete;
    ~Car() override;

    void AddCarController(std::unique_ptr<ICarInput> controller) { carController = std::move(controller); }
    void AddCarPhysicsModel(RouteFollower route, int lane, std::vector<TrackCornerMarkup> corners,
                            std::shared_ptr<const BoosterDefinition> boosters,
                            std::shared_ptr<const TrackJumpsDefinition> jumps);
    void AddCarVisualsController();
    void AddCarDropBoostController(std::shared_ptr<const BoosterDefinition> boosters);
    void AddCarBoostTriggerController(std::vector<TrackKickerData> kickers,
                                      std::shared_ptr<const BoosterDefinition> boosters);
    void AddCarAudioController(const CarAudioControllerInitialiser& initialiser, bool isPlayerCar);
    void AddCarVisualEffectsSystem(Ref<CarVisualEffectsSystem> effects) { visualEffectsSystem = std::move(effects); }
    void AddRubberBandingController(std::shared_ptr<const RubberBandingDefinition> definition, Car& playerCar);
    void AddCarRivalPositionController();

    // The getters lend their pointers: the car keeps ownership, and adding a part again replaces
    // the old one.
    ICarInput* GetCarController() const { return carController.get(); }
    CarPhysicsModel* GetCarPhysicsModel() const { return carPhysicsModel.get(); }
    CarVisualsController* GetCarVisualsController() const { return carVisualsController.get(); }
    CarAudioController* GetCarAudioController() const { return carAudioController.get(); }
    CarBoostController* GetCarDropBoostController() const { return m_carBoostController.get(); }
    CarBoostTriggerController* GetCarBoostTriggerController() const { return carBoostTriggerController.get(); }
    CarRivalPositionController* GetCarRivalPositionController() const { return _carRivalPositionController.get(); }

    /// One fixed step. The player's car goes first, so that its own boost controller sees a gesture before the
    /// opponent's rubber banding uses it up.
    void Update(float dt);
    // Ends the ramp correction in `Update`; it doesn't start any part by itself.
    void Start() { _started = true; }
    void Reset();
    void Unload();

    // Held by reference, so the conditions must outlive the car.
    const RaceConditions& conditions;
    const int PRValue;
    // Handed to the physics at each step, so a change takes effect there on the next `Update`.
    bool inFTUE;
    const float startDistance;
    const float endDistance;
    // The boost controller adds the time and number of boosts here; `Reset` clears it.
    RaceGameplayData CarRaceGameplayData;
    /// Set by the widget itself; absent on the opponent.
    Ref<ISpeedometer> speedoBehaviour;

private:
    void ForceCarToStickToTrackHeightPreRace() const;

    // Track distance from the top of the start ramp to the start line: with the start at 100 and a
    // value of 20, the top lies at 80.
    float rampEndDelta;
    bool _started = false;
    std::unique_ptr<ICarInput> carController;
    // Declared ahead of the visuals, sound and boosts, so it is destroyed after the car has let go
    // of them.
    std::unique_ptr<CarPhysicsModel> carPhysicsModel;
    std::shared_ptr<CarVisualsController> carVisualsController;
    std::unique_ptr<CarAudioController> carAudioController;
    std::unique_ptr<CarBoostController> m_carBoostController;
    std::unique_ptr<CarBoostTriggerController> carBoostTriggerController;
    Ref<CarVisualEffectsSystem> visualEffectsSystem;
    std::unique_ptr<CarRubberBandingController> rubberBandingController;
    std::shared_ptr<CarRivalPositionController> _carRivalPositionController;
};

} // namespace Gameplay
