/*
 * Turns drive-by events from the portal into launched cars, and keeps the figures of the play.
 * CarDriveBy filters an event and starts LoadCar, which clones a cached model or waits for the
 * factory; Fire then binds the model to its car, and LaunchCar sends it off. LaunchInit registers
 * the handlers and LaunchCleanup must take them off again, while the model cache lives on until
 * LaunchOnDestroy. Two flags, one for loading and one for preloading, hold further launches back
 * while a model is on its way. LaunchUpdate runs each frame to follow the cars in flight and trim
 * their number.
 */
#include "minigames/slingshot/launch_handler.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/debug/gameplay_debug_menu_bindings.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "audio/audio_manager_sound.h"
#include "carview/factory/car_factory.h"
#include "content/assets/asset_manager_context.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/rendering/particles.h"
#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_utils.h"
#include "minigames/portal_arcade/portal_arcade_meta_state_context.h"
#include "minigames/slingshot/debug_stats.h"

namespace Nimbra {
namespace {

using Hw = QXKitEvent::Type;

std::vector<CarData> ScannedCars() {
    CarFilterCriteria filter;
    filter.States = {CarData::CarState::Scanned};
    return PlayerInventory::GetAllCarData(filter);
}

float Now() {
    return static_cast<float>(Time::Now());
}

} // namespace

void LaunchHandler::LaunchParameters::Bind(Fields& fields) {
    fields.Optional("_carPrefab", _carPrefab);
    fields.Optional("_startLocator", _startLocator);
    fields.Optional("_launchLocator", _launchLocator);
    fields.Optional("_measuringLocator", _measuringLocator);
    fields.Optional("_trackForward", _trackForward);
    fields.Optional("_speedScale", _speedScale);
    fields.Optional("_horizontalRange", _horizontalRange);
    fields.Optional("_overrideConstraints", _overrideConstraints);
    fields.Optional("_minimumLaunchSpeed", _minimumLaunchSpeed);
    fields.Optional("_minimumLaunchSpeedRandomise", _minimumLaunchSpeedRandomise);
    fields.Optional("_minimumGapBetweenLaunches", _minimumGapBetweenLaunches);
    fields.Optional("_maximumActiveCars", _maximumActiveCars);
    fields.Optional("_launchEffect", _launchEffect);
    fields.Optional("_launchEffectAudioEvent", _launchEffectAudioEvent);
    fields.Optional("_despawnEffect", _despawnEffect);
    fields.Optional("_preloadCars", _preloadCars);
    fields.Optional("_preloadMaximum", _preloadMaximum);
    fields.Optional("_useCarCache", _useCarCache);
    fields.Optional("_carCacheSize", _carCacheSize);
    fields.Optional("_carCacheRoot", _carCacheRoot);
}

LaunchHandler::LaunchHandler() : _uniqueId(Random::NewGuid()) {}
LaunchHandler::~LaunchHandler() = default;

void LaunchHandler::Bind(Fields& fields) {
    fields.Optional("_launchParameters", _launchParameters);
}

void LaunchHandler::LaunchInit() {
    QXKitBehaviour::Register(Hw::carDriveBy, this, &LaunchHandler::CarDriveBy);
    QXKitBehaviour::Register(Hw::carOnPortal, this, &LaunchHandler::CarOnPortal);
    QXKitBehaviour::Register(Hw::boosterRPM, this, &LaunchHandler::ReadRPM);
    RebuildScannedCars();
    // These figures start afresh with each call, while the preload and the sound below are set up
    // on the first call only.
    _timePlayed = _downTime = _furthestDistance = _greatestHeight = _fastestLaunchSpeed = 0;
    _launchCounter = 0;
    _uniqueId = Random::NewGuid();
    if (!_preloadHandled) {
        _preloadHandled = true;
        StartRoutine(LaunchPreload());
    }
    if (!std::exchange(_initialisedOnce, true) && !_launchParameters._launchEffectAudioEvent.empty())
        _launchEffectAudio =
            AudioManagerSound::Make(_launchParameters._launchEffectAudioEvent, AudioManagerSound::Category::Gameplay);
    LaunchParameters& p = _launchParameters;
    // A spread as large as the minimum could bring a raised speed down to zero or below, and
    // LoadCar takes a negative speed as a preload. With a minimum of 10, a spread of 4 is kept and
    // gives 6 to 14, but a spread of 10 is set to 0.
    if (p._minimumLaunchSpeedRandomise < 0 ||
        (p._minimumLaunchSpeed > 0 && p._minimumLaunchSpeedRandomise >= p._minimumLaunchSpeed))
        p._minimumLaunchSpeedRandomise = 0;
}

void LaunchHandler::RebuildScannedCars() {
    _scannedCarUidsToApns.clear();
    for (const CarData& car : ScannedCars()) {
        // A car without a uid could not be matched to an event, so it is left out.
        if (!car.Uid().empty())
            _scannedCarUidsToApns[car.Uid()] = car.APN();
    }
}

void LaunchHandler::LaunchCleanup() {
    QXKitBehaviour::DeRegister(Hw::carDriveBy, this, &LaunchHandler::CarDriveBy);
    QXKitBehaviour::DeRegister(Hw::carOnPortal, this, &LaunchHandler::CarOnPortal);
    QXKitBehaviour::DeRegister(Hw::boosterRPM, this, &LaunchHandler::ReadRPM);
    // Laps do not carry over: the first launch after this stores an invalid lap again.
    _lapTimes.clear();
}

void LaunchHandler::LaunchOnDestroy() {
    CacheOnDestroy();
}

bool LaunchHandler::LaunchIsReady(std::string& reason) {
    const float gap = _launchParameters._minimumGapBetweenLaunches;
    // With a gap of 2 and the last launch at 10, an event at 11.5 is refused and one at 12 passes.
    // A last launch time of zero means nothing has been launched yet, so there is nothing to wait
    // for.
    if (gap > 0 && _lastLaunchTime > 0 && Now() < _lastLaunchTime + gap) {
        reason = fmt::format("too soon {}s < {}s", Now() - _lastLaunchTime, gap);
        return false;
    }
    return true;
}

Ref<SceneObject> LaunchHandler::LaunchGetStartLocator(bool) {
    return _launchParameters._startLocator;
}

void LaunchHandler::SwitchToFrontend() {
    if (const auto contexts = ApplicationBehaviour::NimbraMetaStateManager()) {
        if (const auto arcade = contexts->GetCurrentContext().As<PortalArcadeMetaStateContext>())
            arcade->SwitchToFrontend();
    }
}

void LaunchHandler::CarDriveBy(const QXKitEvent& event) {
    std::string reason;
    if (!LaunchIsReady(reason))
        return;
    // The box may be answered after this handler is gone, so the callback holds a Ref and tests it
    // before use.
    if (Loopway::LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(
            event.id,
            [self = Ref<LaunchHandler>(this)] {
                if (self)
                    self->SwitchToFrontend();
            },
            nullptr))
        return;
    // The scan is reported before the checks below, so a car that drives by during a load is still
    // counted although it is not launched.
    if (auto* analytics = Analytics())
        analytics->PostCarScannedEvent("Short", event.id, event.speed * LoopwayUtils::SpeedConversion, _recentRPM,
                                       true);
    // An event that arrives during a load is dropped, not queued; the car has to pass again.
    if (_loading || _preloading)
        return;
    const auto known = _scannedCarUidsToApns.find(event.id);
    if (known == _scannedCarUidsToApns.end())
        return;
    const Ref<SceneObject> start = LaunchGetStartLocator(false);
    if (!_launchParameters._carPrefab || !start)
        return;
    float speed = event.speed;
    // The settings are in display units and the event's speed is not, so the settings are divided
    // by the conversion. A minimum of 30 with a spread of 5 sends a slower car off at 25 to 35, so
    // the result may lie a little under the minimum, and slow cars do not all fly alike.
    const float floor = _launchParameters._minimumLaunchSpeed / LoopwayUtils::SpeedConversion;
    if (speed < floor) {
        const float spread = _launchParameters._minimumLaunchSpeedRandomise;
        speed = floor + Random::Range(-spread, spread) / LoopwayUtils::SpeedConversion;
    }
    // Set before the routine starts, so that a second event cannot start another load; LoadCar
    // clears it when it ends.
    _loading = true;
    StartRoutine(LoadCar(event.id, known->second, start, speed));
}

// A car placed on the portal is checked and reported with speed 0, but not launched. The report
// goes out whether or not the box was shown.
void LaunchHandler::CarOnPortal(const QXKitEvent& event) {
    Loopway::LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(
        event.id,
        [self = Ref<LaunchHandler>(this)] {
            if (self)
                self->SwitchToFrontend();
        },
        nullptr);
    if (auto* analytics = Analytics())
        analytics->PostCarScannedEvent("Long", event.id, 0, _recentRPM, true);
}

void LaunchHandler::ReadRPM(const QXKitEvent& event) {
    // Kept until the next reading, and sent along with the scan events.
    _recentRPM = event.boosterRpm;
}

// Serves both launches and preloads: a negative speed asks for a preload, which fills the cache
// and fires nothing. The shell is the car object that flies, and the model is what it carries.
Routine LaunchHandler::LoadCar(std::string uid, int64_t apn, Ref<SceneObject> startLocator, float speed) {
    const bool preload = speed < 0;
    // Clears the flag on every way out of the routine, early returns included. Without it, one
    // failed load would block all later launches.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{preload ? _preloading : _loading};
    const Ref<SceneObject> shell = Instantiate(_launchParameters._carPrefab, startLocator);
    if (!shell)
        co_return;
    shell->SetPosition(startLocator->Position());
    shell->SetRotation(startLocator->Rotation());
    const Ref<SlingshotCar> car = shell->GetComponent<SlingshotCar>();
    if (!car) {
        Destroy(shell);
        co_return;
    }
    Ref<SceneObject> model;
    CarInstanceCache* entry = CacheFind(apn);
    // The model is already cached, as when two toys share an apn, so a preload has nothing left to
    // do.
    if (entry && preload) {
        Destroy(shell);
        co_return;
    }
    if (entry) {
        model = LaunchSpawnCarInstance(apn, {});
        // The cached original could not be cloned, so its entry is dropped and the model is loaded
        // again below.
        if (!model) {
            CacheRemove(apn);
            entry = nullptr;
        }
    }
    if (!model) {
        const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
        if (!factory) {
            Destroy(shell);
            co_return;
        }
        // A toy whose model the phone lacks is told, and the play goes on. Drive-bys wait while the box shows.
        const auto loaded = factory->LoadCarIfAvailableAsync(&AssetManagerContext::BaseLayerAssetManagerContext(), apn,
                                                             {}, shell, !preload);
        // The entry is null whenever this wait is reached. That matters because it points into the
        // cache's vector, which may change while the routine is suspended. From here to Fire there
        // is no further wait, so an entry added below stays valid.
        co_await loaded;
        if (!loaded->DidSucceed || !loaded->Data.CarInstance) {
            // The shell may have been destroyed during the wait, so it is tested before use here
            // and again before Fire.
            if (shell)
                Destroy(shell);
            co_return;
        }
        model = loaded->Data.CarInstance;
        if (_launchParameters._useCarCache && _launchParameters._carCacheSize > 0) {
            entry = CacheAdd(apn, model);
            // The cache keeps the loaded model as an inactive original and a clone flies in its
            // place. If cloning fails, the original is switched on again and flies itself, so its
            // entry has to go.
            if (entry && !preload) {
                if (const Ref<SceneObject> clone = LaunchSpawnCarInstance(apn, {})) {
                    model = clone;
                } else {
                    model->SetActive(true);
                    CacheRemove(apn);
                    entry = nullptr;
                }
            }
        }
        if (preload) {
            // With no cache entry to hold it, a preloaded model would have no owner.
            if (!entry)
                Destroy(model);
            Destroy(shell);
            co_return;
        }
        if (_launchParameters._carCacheRoot && !entry)
            model->SetParent(_launchParameters._carCacheRoot);
    }
    if (!shell) {
        Destroy(model);
        co_return;
    }
    Fire(car, model, entry, uid, apn, speed);
}

void LaunchHandler::Fire(Ref<SlingshotCar> car, Ref<SceneObject> model, CarInstanceCache* entry, const std::string& uid,
                         int64_t apn, float speed) {
    const Ref<SceneObject> origin =
        _launchParameters._measuringLocator ? _launchParameters._measuringLocator : LaunchGetStartLocator(false);
    // Read before the launch, because the entry's time is overwritten at the end: the car is given
    // the time of the previous launch of this model, or 0 if there was none.
    const float storedLaunchTime = entry ? entry->_launchTime : 0;
    model->SetActive(true);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalRotation(Quat(1, 0, 0, 0));
    car->SetCar(
        uid, model, origin, _launchParameters._trackForward, LaunchCarAndPlayerStats, this,
        [self = Ref<LaunchHandler>(this)](SlingshotCar& gone, bool fromDestroyCar) {
            if (self)
                self->LaunchCarDestroyed(gone, fromDestroyCar);
        },
        apn, storedLaunchTime);
    car->RecordPortalArcadeDistance = true;
    _scannedCarUidsToApns[uid] = apn;
    _activeCars.push_back(car);
    // A car that the inventory does not know gives an empty id and is left out of these tables,
    // though it still flies and counts in the launch counter.
    if (const std::string id = GetQelvo(uid); !id.empty()) {
        if (std::ranges::find(_qelvos, id) == _qelvos.end())
            _qelvos.push_back(id);
        _scannedCarQelvoCounts[id] += 1;
        float& fastest = _scannedCarFastestSpeeds[id];
        // Stored as the event gave it, without the conversion, unlike the play's fastest launch
        // speed in LaunchCar. GetFastestSpeed returns it in the same unit.
        fastest = std::max(fastest, speed);
    }
    LaunchCar(*car, speed);
    // Launch time and count decide which model CacheAdd drops first, so they are updated for each
    // flight of a cached model.
    if (entry) {
        entry->_launchCount += 1;
        entry->_launchTime = Now();
    }
}

void LaunchHandler::LaunchCar(SlingshotCar& car, float speed) {
    if (const Ref<SceneObject> locator = _launchParameters._launchLocator)
        car.GetObject().SetPosition(locator->Position());
    if (const Ref<Rigidbody> body = car.RigidBody(); body && _launchParameters._overrideConstraints.Override())
        body->SetConstraints(_launchParameters._overrideConstraints.Constraints());
    const auto& debug = GameplayDebugMenuBindings::Instance();
    const float scale =
        debug.SlingshotShouldOverrideSpeedScale ? debug.SlingshotSpeedScaleOverride : _launchParameters._speedScale;
    car.Launch(speed, scale, _launchParameters._horizontalRange);
    ActivateEffect(_launchParameters._launchEffect, car.GetObject().Position(), true);
    _launchCounter += 1;
    _lastLaunchTime = Now();
    // Taken from the speed before scaling, so neither the speed scale nor its debug override
    // changes the recorded figure.
    const float mph = speed * LoopwayUtils::SpeedConversion;
    if (mph > _fastestLaunchSpeed) {
        _fastestLaunchSpeed = mph;
        // A replay starts its own fastest afresh, so a car's stored best is kept when this one is slower.
        const float metresPerSecond = mph * LoopwayUtils::MilesPerHourToMetersPerSecond;
        for (const CarStats stat : {CarStats::SpeedSlingShotP, CarStats::TopSpeedP}) {
            const std::string id = GetQelvo(car.UID);
            const auto& table = LaunchCarAndPlayerStats->CarStats();
            float stored = 0;
            if (const auto found = table.find(id); found != table.end()) {
                if (const auto value = found->second.find(stat); value != found->second.end())
                    stored = value->second;
            }
            car.SetCarStat(stat, std::max(stored, metresPerSecond));
        }
    }
    const float now = Now();
    // A lap is the time between two launches of the same apn. Launches at 10 and 18.5 store first
    // an invalid lap and then 8.5; a third at 25 replaces that with 6.5. Two toys with the same
    // apn share one entry.
    if (const auto found = _lapTimes.find(car.APN); found != _lapTimes.end()) {
        found->second._lapTime = now - found->second._launchTime;
        found->second._launchTime = now;
    } else {
        _lapTimes[car.APN] = {now, INVALID_LAP_TIME};
    }
}

void LaunchHandler::ActivateEffect(const Ref<SceneObject>& effect, Vec3 position, bool withSound) {
    if (effect) {
        effect->SetPosition(position);
        // Switching the object off and on again restarts an effect that is still active from an
        // earlier launch.
        effect->SetActive(false);
        effect->SetActive(true);
        if (const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>())
            particles->Play();
    }
    if (withSound && _launchEffectAudio)
        _launchEffectAudio->Play(position);
}

void LaunchHandler::LaunchUpdate() {
    // Destroyed cars leave empty references behind; they have to go first, since the loops below
    // use each car without a test.
    std::erase_if(_activeCars, [](const Ref<SlingshotCar>& car) { return !car; });
    for (const Ref<SlingshotCar>& car : _activeCars) {
        _furthestDistance = std::max(_furthestDistance, car->DistanceTravelled());
        _greatestHeight = std::max(_greatestHeight, car->HeightTravelled());
    }
    const int cap = _launchParameters._maximumActiveCars;
    if (static_cast<int>(_activeCars.size()) > cap) {
        std::vector<Ref<SlingshotCar>> candidates;
        for (const Ref<SlingshotCar>& car : _activeCars) {
            // Only cars launched longer ago than the delay may be removed, so the list can stay
            // above the cap for a while. With a cap of 3, five cars and one old enough, one goes
            // now and the other waits until a second car is old enough.
            if (car->LaunchTime > 0 && Now() - car->LaunchTime > DespawnDelay)
                candidates.push_back(car);
        }
        std::ranges::stable_sort(candidates, {}, [](const Ref<SlingshotCar>& car) { return car->LaunchTime; });
        // Fixed before the loop, since the list shrinks while cars are removed. Sorting by launch
        // time makes the oldest go first.
        const size_t excess = _activeCars.size() - cap;
        for (size_t i = 0; i < std::min(excess, candidates.size()); ++i) {
            // Off both lists before Cleanup, so if that leads to LaunchCarDestroyed, the car is no
            // longer found there.
            std::erase(_activeCars, candidates[i]);
            std::erase(_carsFromPreviousLevel, candidates[i]);
            candidates[i]->Cleanup();
        }
    }
    // This clock waits for the first launch of the play, while the one below runs from LaunchInit.
    if (_launchCounter != 0)
        _downTime += Time::Delta();
    _timePlayed += Time::Delta();
}

void LaunchHandler::LaunchCarDestroyed(SlingshotCar& car, bool fromDestroyCar) {
    // The effect is for cars that had flown; one removed before its launch goes without it.
    if (fromDestroyCar && car.HasLaunched())
        ActivateEffect(_launchParameters._despawnEffect, car.GetObject().Position(), false);
    std::erase_if(_activeCars, [&](const Ref<SlingshotCar>& held) { return !held || held.Get() == &car; });
    std::erase_if(_carsFromPreviousLevel, [&](const Ref<SlingshotCar>& held) { return !held || held.Get() == &car; });
}

void LaunchHandler::LaunchStartActive() {
    // Cars still in flight from before are set apart here. They stay in the active list and count
    // towards the cap, but LaunchIsCarActive no longer accepts them, so the last launched car and
    // the active figures leave them out.
    _carsFromPreviousLevel = _activeCars;
}

bool LaunchHandler::LaunchIsCarActive(const SlingshotCar& car) const {
    const auto is = [&](const Ref<SlingshotCar>& held) { return held.Get() == &car; };
    return std::ranges::any_of(_activeCars, is) && std::ranges::none_of(_carsFromPreviousLevel, is);
}

Ref<SlingshotCar> LaunchHandler::LaunchGetLastCarLaunched() const {
    Ref<SlingshotCar> last;
    for (const Ref<SlingshotCar>& car : _activeCars) {
        // A launch time of zero marks a car that was added but not yet launched. The result is
        // null if no car qualifies.
        if (car && LaunchIsCarActive(*car) && car->LaunchTime > 0 && (!last || car->LaunchTime > last->LaunchTime))
            last = car;
    }
    return last;
}

LaunchHandler::LaunchStats LaunchHandler::LaunchGetStats() const {
    // The first figures cover the whole play, including cars already gone; the active part is
    // worked out anew from the cars in flight on each call.
    LaunchStats stats{_fastestLaunchSpeed, _furthestDistance, _greatestHeight, _launchCounter, {}};
    ActiveLaunchStats& active = stats._active;
    for (const Ref<SlingshotCar>& car : _activeCars) {
        if (!car || !LaunchIsCarActive(*car))
            continue;
        active._count += 1;
        if (const float mph = car->UnscaledLaunchSpeed() * LoopwayUtils::SpeedConversion;
            mph > active._fastestLaunchSpeed) {
            active._fastestLaunchSpeed = mph;
            active._fastestLaunchSpeedCar = car;
        }
        if (const float distance = car->DistanceTravelled(); distance > active._furthestDistance) {
            active._furthestDistance = distance;
            active._furthestDistanceCar = car;
        }
        if (const float height = car->HeightTravelled(); height > active._greatestHeight) {
            active._greatestHeight = height;
            active._greatestHeightCar = car;
        }
    }
    return stats;
}

void LaunchHandler::LaunchUpdateDebugStats(DebugStats& debugStats) const {
    const auto whole = [](auto value) { return fmt::format("{:.0f}", static_cast<double>(value)); };
    const LaunchStats stats = LaunchGetStats();
    debugStats.SetValue("Launch Counter", whole(stats._launchCounter));
    debugStats.SetValue("Distance", whole(stats._furthestDistance));
    debugStats.SetValue("Height", whole(stats._greatestHeight));
    debugStats.SetValue("Speed", whole(stats._fastestLaunchSpeed));
    if (stats._active._count > 0) {
        debugStats.SetValue("Active Cars", whole(stats._active._count));
        debugStats.SetValue("Active Distance", whole(stats._active._furthestDistance));
        debugStats.SetValue("Active Height", whole(stats._active._greatestHeight));
        debugStats.SetValue("Active Speed", whole(stats._active._fastestLaunchSpeed));
    }
}

float LaunchHandler::LaunchGetLapTime(int64_t apn) const {
    const auto found = _lapTimes.find(apn);
    return found == _lapTimes.end() ? INVALID_LAP_TIME : found->second._lapTime;
}

float LaunchHandler::LaunchGetLapTime(const SlingshotCar* car) const {
    return car ? LaunchGetLapTime(car->APN) : INVALID_LAP_TIME;
}

std::vector<LaunchHandler::LaunchLapTime> LaunchHandler::LaunchGetLapTimes() const {
    std::vector<LaunchLapTime> laps;
    for (const auto& [apn, lap] : _lapTimes) {
        // A car launched once has no lap yet and is left out, so the invalid mark cannot enter the
        // average.
        if (LaunchLapTimeIsValid(lap._lapTime))
            laps.push_back({apn, lap._lapTime});
    }
    return laps;
}

float LaunchHandler::GetAverageLapTime() const {
    const std::vector<LaunchLapTime> laps = LaunchGetLapTimes();
    if (laps.empty())
        return INVALID_LAP_TIME;
    float sum = 0;
    for (const LaunchLapTime& lap : laps)
        sum += lap._lapTime;
    // Averages the latest lap of each apn, not every lap driven: latest laps of 8 and 10 give 9,
    // however many came before.
    return sum / static_cast<float>(laps.size());
}

int LaunchHandler::GetLaunchCount(const std::string& instanceId) const {
    const auto found = _scannedCarQelvoCounts.find(instanceId);
    return found == _scannedCarQelvoCounts.end() ? 0 : found->second;
}

// Adds up the launches of cars with a known id. LaunchInit does not reset these counts, so the sum
// can differ from the launch counter.
int LaunchHandler::GetAllLaunchCount() const {
    int sum = 0;
    for (const auto& [id, count] : _scannedCarQelvoCounts)
        sum += count;
    return sum;
}

float LaunchHandler::GetFastestSpeed(const std::string& instanceId) const {
    const auto found = _scannedCarFastestSpeeds.find(instanceId);
    return found == _scannedCarFastestSpeeds.end() ? 0 : found->second;
}

std::string LaunchHandler::GetQelvo(const std::string& uid) {
    const std::optional<CarData> car = PlayerInventory::GetPhysicalCarFromUID(uid);
    return car ? car->InstanceID() : std::string{};
}

Ref<SceneObject> LaunchHandler::LaunchSpawnCarInstance(int64_t apn, Ref<SceneObject> parent) {
    CarInstanceCache* entry = CacheFind(apn);
    if (!entry || !entry->_carInstance)
        return {};
    const Ref<SceneObject> clone = Instantiate(*entry->_carInstance, parent);
    if (clone)
        clone->SetActive(true);
    return clone;
}

LaunchHandler::CarInstanceCache* LaunchHandler::CacheFind(int64_t apn) {
    const auto found = std::ranges::find(_carInstanceCache, apn, &CarInstanceCache::_apn);
    return found == _carInstanceCache.end() ? nullptr : &*found;
}

LaunchHandler::CarInstanceCache* LaunchHandler::CacheAdd(int64_t apn, Ref<SceneObject> model) {
    // Room is made before adding, so the size set is not exceeded. A size of zero with an empty
    // cache gives null, and the caller then keeps the model itself.
    if (static_cast<int>(_carInstanceCache.size()) >= _launchParameters._carCacheSize) {
        if (_carInstanceCache.empty())
            return nullptr;
        auto least = _carInstanceCache.begin();
        for (auto it = _carInstanceCache.begin(); it != _carInstanceCache.end(); ++it) {
            // Compared in order: launch time, then launch count, then time added. Models not yet
            // flown have time 0 and go before any that flew, and among those the oldest goes
            // first. Of entries added at 3 and 5 but not flown, and one flown at 12, the one added
            // at 3 is dropped.
            if (std::tuple(it->_launchTime, it->_launchCount, it->_addedTime) <
                std::tuple(least->_launchTime, least->_launchCount, least->_addedTime))
                least = it;
        }
        Destroy(least->_carInstance);
        _carInstanceCache.erase(least);
    }
    _carInstanceCache.push_back({apn, model, Now(), 0, 0});
    model->SetActive(false);
    if (_launchParameters._carCacheRoot)
        model->SetParent(_launchParameters._carCacheRoot);
    // Points into the vector, so it holds only until the next entry is added or removed.
    return &_carInstanceCache.back();
}

void LaunchHandler::CacheRemove(int64_t apn) {
    // The model itself is not destroyed, because LoadCar may be about to launch it.
    std::erase_if(_carInstanceCache, [&](const CarInstanceCache& entry) { return entry._apn == apn; });
}

void LaunchHandler::CacheOnDestroy() {
    for (CarInstanceCache& entry : _carInstanceCache)
        Destroy(entry._carInstance);
    _carInstanceCache.clear();
}

Routine LaunchHandler::LaunchPreload() {
    if (!_launchParameters._preloadCars)
        co_return;
    std::vector<CarData> cars = ScannedCars();
    // A negative maximum counts as zero, since the cast to an unsigned size would otherwise turn
    // it into a huge number. The limit applies to cars looked at, not loaded: with 3, and one
    // whose assets are missing, two are loaded.
    const size_t n = std::min(cars.size(), static_cast<size_t>(std::max(_launchParameters._preloadMaximum, 0)));
    const Ref<SceneObject> start = LaunchGetStartLocator(true);
    if (n == 0 || !_launchParameters._carPrefab || !start)
        co_return;
    const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
    _preloading = true;
    for (size_t i = 0; i < n; ++i) {
        if (cars[i].Uid().empty() || !factory || !factory->AreAllCarAssetsAvailable(cars[i].APN()))
            continue;
        // Set again for each car, because every LoadCar clears the flag as it ends and a drive-by
        // could otherwise slip in between two preloads.
        _preloading = true;
        co_await LoadCar(cars[i].Uid(), cars[i].APN(), start, -1);
    }
    _preloading = false;
}

} // namespace Nimbra
