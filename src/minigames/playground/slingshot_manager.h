#pragma once

#include "minigames/marathon/challenges.h"
#include "minigames/slingshot/slingshot_car.h"

#include <map>

namespace Nimbra {

struct QXKitEvent;
class SlingshotScreenController;

/// The slingshot playground: every drive-by of one of the player's cars loads a fresh model of it and fires it down
/// the field, while the scene's objectives come one after another, for ever. Nothing is timed, scored or reported.
class SlingshotManager : public Component {
public:
    SlingshotManager();
    ~SlingshotManager() override;

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Init();
    void Cleanup();
    bool IsLoadingCar() const { return _activeRoutine.IsRunning(); }
    void CarDestroyed(SlingshotCar& car, bool fromDestroyCar);
    /// The heads-up screen that shows the objective and the bests; none is fine.
    void SetScreenController(Ref<SlingshotScreenController> screen);

    int ObjectiveCounter() const { return _objectiveCounter; }
    Ref<BaseSlingshotObjective> CurrentObjective() const;
    Ref<SlingshotCar> CurrentCar() const { return _currentCar; }
    const CarAndPlayerStats& Stats() const { return *_stats; }

    /// In the order that they were loaded.
    std::vector<Ref<SlingshotCar>> ActiveCars;
    float CurrentSpeed = 0;
    float BestSpeed = 0;
    float CurrentDistance = 0;
    float BestDistance = 0;

private:
    void CarDriveBy(const QXKitEvent& event);
    void CarOnPortal(const QXKitEvent& event);
    void ReadRPM(const QXKitEvent& event);
    void SwitchToFrontend();
    Routine LoadAndLaunch(std::string uid, int64_t apn, float speed);
    Routine LoadCar(std::string uid, int64_t apn);
    void LaunchCurrentCar(float speed);
    void StartObjective();
    void ObjectiveComplete();
    Routine NextObjective(Ref<BaseSlingshotObjective> completed);
    void UpdateScreen() const;

    Vec3 _trackForward{-1, 0, 0};
    Ref<SceneObject> _carStartLocator;
    Ref<SceneObject> _jumpStartLocator;
    std::shared_ptr<Template> _carTemplate;
    float _speedScale = 20;
    float _horizontalRange = 2;
    SlingshotCarOverrideConstraints _overrideConstraints;
    std::vector<Ref<BaseSlingshotObjective>> _objectives;
    int _objectiveCounter = 0;
    std::map<std::string, int64_t> _scannedCarUidsToApns;
    Ref<SlingshotCar> _currentCar;
    RoutineHandle _activeRoutine;
    int64_t _maxSpawnedCars = 20;
    float _timeBeforeDespawn = 3;
    bool _initialised = false;
    std::shared_ptr<CarAndPlayerStats> _stats = std::make_shared<CarAndPlayerStats>();
    int _recentRPM = 0;
    Ref<SlingshotScreenController> _screenController;
};

} // namespace Nimbra
