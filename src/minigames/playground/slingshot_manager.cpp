/*
 * Turns drive-by events from the portal hardware into cars launched down the playground, and runs
 * the scene's objectives in a loop. A drive-by of a known car starts a routine that loads the
 * model, then launches it; while that routine runs, further drive-bys launch nothing. Loaded cars
 * collect in ActiveCars, which OnUpdate measures for distance and trims to a limit. Objectives run
 * beside this: completing one plays its celebration, then stops it and starts the next. Init must
 * run before hardware events arrive, and Cleanup undoes it. The screen is optional and can be set
 * before or after Init.
 */
#include "minigames/playground/slingshot_manager.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/debug/gameplay_debug_menu_bindings.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "carview/factory/car_factory.h"
#include "content/assets/asset_manager_context.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/timeline.h"
#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_utils.h"
#include "minigames/playground/slingshot_meta_state_context.h"
#include "minigames/portal_arcade/slingshot_screen_controller.h"

namespace Nimbra {
namespace {

using Hw = QXKitEvent::Type;

std::string Localised(std::string_view key) {
    return LocalisationManager::Instance().GetLocalisedText(key);
}

} // namespace

REGISTER_COMPONENT(SlingshotManager);

SlingshotManager::SlingshotManager() = default;
SlingshotManager::~SlingshotManager() = default;

// The start locator is required because LoadCar reads its position and rotation without testing
// it. The jump locator may be left out, since LoadCar then hands the car the start locator
// instead. An empty objective list is fine too: CurrentObjective gives null and the callers test
// for that.
void SlingshotManager::Bind(Fields& fields) {
    fields.Optional("_trackForward", _trackForward);
    fields.Required("_carStartLocator", _carStartLocator);
    fields.Optional("_jumpStartLocator", _jumpStartLocator);
    fields.Required("_carTemplate", _carTemplate);
    fields.Optional("_speedScale", _speedScale);
    fields.Optional("_horizontalRange", _horizontalRange);
    fields.Optional("_overrideConstraints", _overrideConstraints);
    fields.Optional("_objectives", _objectives);
    fields.Optional("_maxSpawnedCars", _maxSpawnedCars);
    fields.Optional("_timeBeforeDespawn", _timeBeforeDespawn);
}

void SlingshotManager::OnStart() {
    Init();
    CarFilterCriteria filter;
    // This fills the map that CarDriveBy looks cars up in, and a uid that is not in it launches
    // nothing. Cars without a uid are left out, as no drive-by could be matched to them.
    filter.States = {CarData::CarState::Scanned};
    for (const CarData& car : PlayerInventory::GetAllCarData(filter)) {
        if (!car.Uid().empty())
            _scannedCarUidsToApns[car.Uid()] = car.APN();
    }
}

void SlingshotManager::Init() {
    // The flag keeps a second call from registering the hardware handlers and the completion
    // callback again.
    if (_initialised)
        return;
    QXKitBehaviour::Register(Hw::carDriveBy, this, &SlingshotManager::CarDriveBy);
    QXKitBehaviour::Register(Hw::carOnPortal, this, &SlingshotManager::CarOnPortal);
    QXKitBehaviour::Register(Hw::boosterRPM, this, &SlingshotManager::ReadRPM);
    if (!_objectives.empty()) {
        // Every objective is set up and then stopped, so that none is live until StartObjective
        // picks the one the counter points at.
        for (const Ref<BaseSlingshotObjective>& objective : _objectives) {
            objective->InitObjective();
            objective->StopObjective();
        }
        StartObjective();
    }
    _initialised = true;
}

void SlingshotManager::Cleanup() {
    if (!_initialised)
        return;
    QXKitBehaviour::DeRegister(Hw::carDriveBy, this, &SlingshotManager::CarDriveBy);
    QXKitBehaviour::DeRegister(Hw::carOnPortal, this, &SlingshotManager::CarOnPortal);
    QXKitBehaviour::DeRegister(Hw::boosterRPM, this, &SlingshotManager::ReadRPM);
    // The current objective is looked up before the counter goes back to 0, because the counter is
    // what selects it. Resetting it first would stop the first objective and leave the live one
    // running with its callback attached.
    if (const Ref<BaseSlingshotObjective> current = CurrentObjective()) {
        current->StopObjective();
        current->OnObjectiveComplete.RemoveAll(this);
    }
    _objectiveCounter = 0;
    _initialised = false;
}

void SlingshotManager::OnDestroy() {
    Cleanup();
}

void SlingshotManager::SetScreenController(Ref<SlingshotScreenController> screen) {
    _screenController = std::move(screen);
    // Slot 0 holds the objective, slot 1 the best distance and slot 2 the best speed; UpdateScreen
    // and StartObjective write to the same slots. The objective is described here as well as in
    // StartObjective, so the text appears whether the screen or the objective comes first. Passing
    // null detaches the screen.
    if (_screenController) {
        _screenController->SetTimerContainerActive(false);
        _screenController->SetPointsContainerActive(false);
        _screenController->SetVisibleChallengeInfoCount(3);
        const Ref<BaseSlingshotObjective> objective = CurrentObjective();
        _screenController->InitChallengeInfo(0, objective ? objective->Describe() : std::string{}, "");
        _screenController->InitChallengeInfo(1, Localised("Slingshot_BestDistance"), "0 m");
        _screenController->InitChallengeInfo(2, Localised("Slingshot_BestSpeed"), "0 mph");
    }
}

Ref<BaseSlingshotObjective> SlingshotManager::CurrentObjective() const {
    if (_objectives.empty())
        return nullptr;
    // The counter only grows while the scene plays and the modulo wraps it: with 3 objectives a
    // counter of 4 gives index 1, the second one.
    return _objectives[static_cast<size_t>(_objectiveCounter) % _objectives.size()];
}

// Leaves the playground through its meta state context, which does the real switch. Without a
// context manager or a slingshot context this does nothing.
void SlingshotManager::SwitchToFrontend() {
    if (const auto contexts = ApplicationBehaviour::NimbraMetaStateManager()) {
        if (const auto playground = contexts->GetContext<SlingshotMetaStateContext>(MetaStateContextType::Slingshot))
            playground->SwitchToFrontend();
    }
}

// Decides what a drive-by leads to. An unscanned car gets the message box and nothing more.
// Otherwise the event is posted to analytics before the loading and lookup tests, so a drive-by
// that launches nothing is posted as well.
void SlingshotManager::CarDriveBy(const QXKitEvent& event) {
    if (Loopway::LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(
            event.id,
            [self = Ref<SlingshotManager>(this)] {
                if (self)
                    self->SwitchToFrontend();
            },
            nullptr))
        return;
    if (auto* analytics = Analytics())
        analytics->PostCarScannedEvent("Short", event.id, event.speed * LoopwayUtils::SpeedConversion, _recentRPM,
                                       true);
    const auto known = _scannedCarUidsToApns.find(event.id);
    if (IsLoadingCar() || known == _scannedCarUidsToApns.end())
        return;
    // A loaded car still waiting to launch is used at once if it is the one that drove by. If
    // another car drove by, the waiting one is destroyed so that it does not stay behind at the
    // start.
    if (_currentCar && !_currentCar->HasLaunched()) {
        if (_currentCar->UID == event.id) {
            LaunchCurrentCar(event.speed);
            return;
        }
        Destroy(Ref<SceneObject>(&_currentCar->GetObject()));
        _currentCar = nullptr;
    }
    // IsLoadingCar watches this handle. It covers the load and the launch together, so _currentCar
    // is not replaced by another drive-by between the two.
    _activeRoutine = StartRoutine(LoadAndLaunch(event.id, known->second, event.speed));
}

// A car set on the portal is never launched from here. It only brings up the message box if it is
// unscanned, and is posted with speed 0 in either case.
void SlingshotManager::CarOnPortal(const QXKitEvent& event) {
    Loopway::LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(
        event.id,
        [self = Ref<SlingshotManager>(this)] {
            if (self)
                self->SwitchToFrontend();
        },
        nullptr);
    if (auto* analytics = Analytics())
        analytics->PostCarScannedEvent("Long", event.id, 0, _recentRPM, true);
}

void SlingshotManager::ReadRPM(const QXKitEvent& event) {
    // Kept only to go out with the next analytics event; it has no effect on the launch.
    _recentRPM = event.boosterRpm;
}

// The uid is taken by value because the routine goes on after the event that carried it. A failed
// load leaves _currentCar null, which LaunchCurrentCar takes as nothing to launch.
Routine SlingshotManager::LoadAndLaunch(std::string uid, int64_t apn, float speed) {
    co_await LoadCar(std::move(uid), apn);
    LaunchCurrentCar(speed);
}

// Builds a car in two steps: a shell from the template, which carries the SlingshotCar and its
// body, then the model, loaded by its apn into that shell. Each failure path destroys what was
// made so far and leaves _currentCar null.
Routine SlingshotManager::LoadCar(std::string uid, int64_t apn) {
    const Ref<SceneObject> shell = Instantiate(_carTemplate, _carStartLocator);
    _currentCar = shell ? shell->GetComponent<SlingshotCar>() : nullptr;
    if (!_currentCar) {
        Destroy(shell);
        co_return;
    }
    shell->SetPosition(_carStartLocator->Position());
    shell->SetRotation(_carStartLocator->Rotation());
    // It waits where it was loaded until its launch.
    if (const Ref<Rigidbody> body = _currentCar->RigidBody())
        body->SetKinematic(true);
    const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
    if (!factory) {
        Destroy(shell);
        _currentCar = nullptr;
        co_return;
    }
    // A toy whose model the phone lacks is told, and the play goes on.
    const auto loaded =
        factory->LoadCarIfAvailableAsync(&AssetManagerContext::BaseLayerAssetManagerContext(), apn, shell, shell, true);
    co_await loaded;
    // _currentCar is read again after the wait, as frames may have passed and the car may be gone
    // by now.
    const Ref<SlingshotCar> car = _currentCar;
    if (!loaded->DidSucceed || !loaded->Data.CarInstance || !car) {
        // The model can have arrived although the car itself is gone, so it is destroyed
        // separately from the shell.
        if (loaded->Data.CarInstance)
            Destroy(loaded->Data.CarInstance);
        Destroy(shell);
        _currentCar = nullptr;
        co_return;
    }
    const Ref<SceneObject> model = loaded->Data.CarInstance;
    model->SetActive(true);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalRotation(Quat(1, 0, 0, 0));
    // The callback can run long after this routine has ended, so it holds a Ref to the manager and
    // tests it before use. _stats is shared with the car, so both add to the same record.
    car->SetCar(
        uid, model, _jumpStartLocator ? _jumpStartLocator : _carStartLocator, _trackForward, _stats, this,
        [self = Ref<SlingshotManager>(this)](SlingshotCar& gone, bool fromDestroyCar) {
            if (self)
                self->CarDestroyed(gone, fromDestroyCar);
        },
        apn, car->LaunchTime);
    // Only fully loaded cars get into the list, so failed loads do not count towards
    // _maxSpawnedCars.
    ActiveCars.push_back(car);
    _scannedCarUidsToApns[uid] = apn;
    if (_overrideConstraints.Override()) {
        if (const Ref<Rigidbody> body = car->RigidBody())
            body->SetConstraints(_overrideConstraints.Constraints());
    }
}

void SlingshotManager::LaunchCurrentCar(float speed) {
    if (!_currentCar)
        return;
    const GameplayDebugMenuBindings& debug = GameplayDebugMenuBindings::Instance();
    // The debug menu's scale replaces the scene's value outright; the two are not multiplied.
    const float scale = debug.SlingshotShouldOverrideSpeedScale ? debug.SlingshotSpeedScaleOverride : _speedScale;
    // LoadCar left the body kinematic to hold the car in place. It has to be released before
    // Launch, or the physics would not move it.
    if (const Ref<Rigidbody> body = _currentCar->RigidBody())
        body->SetKinematic(false);
    _currentCar->Launch(speed, scale, _horizontalRange);
    CurrentSpeed = speed * LoopwayUtils::SpeedConversion;
    // Both speeds are kept in the unit shown on screen, mph, so the best is converted to metres
    // per second for the stats.
    BestSpeed = std::max(BestSpeed, CurrentSpeed);
    _currentCar->SetCarStat(CarStats::SpeedSlingShotP, BestSpeed * LoopwayUtils::MilesPerHourToMetersPerSecond);
    _currentCar->SetCarStat(CarStats::TopSpeedP, BestSpeed * LoopwayUtils::MilesPerHourToMetersPerSecond);
    if (_screenController)
        _screenController->UpdateSpeed(CurrentSpeed);
}

void SlingshotManager::CarDestroyed(SlingshotCar& car, bool) {
    // Erasing a car that OnUpdate has already taken out finds no match and changes nothing.
    std::erase(ActiveCars, Ref<SlingshotCar>(&car));
}

// Measures the cars first, then drops dead references, then trims the list. CurrentDistance ends
// up as that of the last live car in the list, the one loaded latest, and keeps its old value when
// there is none; BestDistance takes in all of them.
void SlingshotManager::OnUpdate() {
    for (const Ref<SlingshotCar>& car : ActiveCars) {
        if (!car)
            continue;
        CurrentDistance = car->DistanceTravelled();
        BestDistance = std::max(BestDistance, CurrentDistance);
    }
    // This must come before the trimming below, which counts the entries and uses each one without
    // a null test.
    std::erase_if(ActiveCars, [](const Ref<SlingshotCar>& car) { return !car; });
    if (static_cast<int64_t>(ActiveCars.size()) > _maxSpawnedCars) {
        const float now = static_cast<float>(Time::Now());
        std::vector<Ref<SlingshotCar>> candidates;
        for (const Ref<SlingshotCar>& car : ActiveCars) {
            // A car that has not launched, or launched less than _timeBeforeDespawn seconds ago,
            // is spared even over the limit, so the list can stay above it for a while.
            if (car->HasLaunched() && car->LaunchTime < now - _timeBeforeDespawn)
                candidates.push_back(car);
        }
        std::ranges::sort(candidates, {}, [](const Ref<SlingshotCar>& car) { return car->LaunchTime; });
        // Oldest launches go first. With 23 cars and a limit of 20 the excess is 3; if only 2 cars
        // are old enough, those 2 go now and a later frame takes the third.
        const size_t excess = ActiveCars.size() - static_cast<size_t>(_maxSpawnedCars);
        for (size_t i = 0; i < std::min(excess, candidates.size()); ++i) {
            // The loop walks the separate candidates list, so changing ActiveCars here does not
            // upset it, and candidates keeps the reference needed for RecordStats.
            std::erase(ActiveCars, candidates[i]);
            candidates[i]->RecordStats();
        }
    }
    UpdateScreen();
}

void SlingshotManager::UpdateScreen() const {
    if (!_screenController)
        return;
    // Only box objectives show progress. The count is capped, so 7 hits with 5 needed reads 5/5;
    // for other kinds slot 0 keeps what StartObjective put there.
    if (const Ref<BoxKnockDownObjective> boxes = CurrentObjective().As<BoxKnockDownObjective>())
        _screenController->UpdateChallengeInfo(
            0, fmt::format("{}/{}", std::min(boxes->TargetsHit(), boxes->TargetsNeeded()), boxes->TargetsNeeded()));
    // The casts cut off the fraction, so 12.9 shows as 12.
    _screenController->UpdateChallengeInfo(1, fmt::format("{} m", static_cast<int>(BestDistance)));
    _screenController->UpdateChallengeInfo(2, fmt::format("{} mph", static_cast<int>(BestSpeed)));
}

void SlingshotManager::StartObjective() {
    const Ref<BaseSlingshotObjective> objective = CurrentObjective();
    if (!objective)
        return;
    // The callback is attached before the objective starts, so a completion during the start
    // itself is not missed.
    objective->OnObjectiveComplete.Add(this, &SlingshotManager::ObjectiveComplete);
    objective->StartObjective();
    if (_screenController) {
        _screenController->InitChallengeInfo(0, objective->Describe(), "");
        _screenController->SetChallengeComplete(0, false);
    }
}

void SlingshotManager::ObjectiveComplete() {
    const Ref<BaseSlingshotObjective> objective = CurrentObjective();
    if (!objective)
        return;
    // Detached first, so that further hits during the celebration cannot count the same objective
    // twice.
    objective->OnObjectiveComplete.RemoveAll(this);
    if (const Ref<PlayableDirector> celebration = objective->CelebrationTimeline()) {
        celebration->GetObject().SetActive(true);
        celebration->time = 0;
        celebration->Play();
    }
    // The credit goes to the car loaded last and is skipped if there is none; the player's totals
    // below are raised regardless.
    const auto carStat = [this](CarStats stat) {
        if (_currentCar)
            _currentCar->AddCarStat(stat, 1);
    };
    carStat(CarStats::SlingShotP);
    if (objective.As<BoxKnockDownObjective>()) {
        carStat(CarStats::BoxesP);
        _stats->AddPlayerStat(PlayerStats::PlayerBoxesP, 1);
    } else if (const Ref<HitTriggerAreaObjective> area = objective.As<HitTriggerAreaObjective>()) {
        // Trigger areas come in two groups here: hoops, and everything else, which counts as a
        // high jump.
        if (area->HitTriggerAreaObjectiveType() == HitTriggerAreaObjective::HitTriggerAreaObjectiveKind::Hoop) {
            carStat(CarStats::HoopsP);
            _stats->AddPlayerStat(PlayerStats::PlayerHoopsP, 1);
        } else {
            carStat(CarStats::HighJumpP);
            _stats->AddPlayerStat(PlayerStats::PlayerHighJumpsP, 1);
        }
    }
    if (_screenController)
        _screenController->SetChallengeComplete(0, true);
    StartRoutine(NextObjective(objective));
}

// Holds the next objective back until the celebration has finished; without one it moves on at
// once.
Routine SlingshotManager::NextObjective(Ref<BaseSlingshotObjective> completed) {
    const Ref<PlayableDirector> celebration = completed ? completed->CelebrationTimeline() : nullptr;
    while (celebration && celebration->IsPlaying())
        co_await NextFrame{};
    // Stopping has to come before starting: with a single objective in the list the next one is
    // the same object, and the reverse order would leave it stopped.
    if (completed)
        completed->StopObjective();
    _objectiveCounter += 1;
    StartObjective();
}

} // namespace Nimbra
