/*
 * Declares the core that turns a portal drive-by into a flying car. Portal events arrive in the
 * private handlers, LoadCar fetches the model as a coroutine, and Fire takes the car, its model
 * and a cache entry to launch. A game built on this class shapes the result through the virtual
 * Launch methods and the bound LaunchParameters. Lap times and cached models are keyed by the
 * model's number, while launch counts and top speeds are looked up by string ids.
 */
#pragma once

#include "minigames/slingshot/slingshot_car.h"

#include <map>
#include <set>

namespace Nimbra {

class AudioManagerSound;
class DebugStats;
struct QXKitEvent;

/// The launch core of the portal's launch games: a drive-by of one of the player's cars through the portal loads
/// that car's model, from a small cache when it can, and fires it as a `SlingshotCar`. It keeps lap times per model,
/// launches and top speeds per car, the bests of the play and the statistics of the whole visit.
class LaunchHandler : public Component {
public:
    // Negative, so that LaunchLapTimeIsValid, which accepts 0 and above, rejects it.
    static constexpr float INVALID_LAP_TIME = -1;
    static constexpr float DespawnDelay = 3;

    struct LaunchParameters {
        void Bind(Fields& fields);

        std::shared_ptr<Template> _carPrefab;
        Ref<SceneObject> _startLocator;
        Ref<SceneObject> _launchLocator;
        Ref<SceneObject> _measuringLocator;
        // The same default as the forward vector of a SlingshotCar, which counts distance only on
        // the side its vector points to.
        Vec3 _trackForward{-1, 0, 0};
        // SlingshotCar::Launch multiplies the speed by its scale: with 20, a speed of 1.5 flies at
        // 30 world units a second.
        float _speedScale = 20;
        // Reaches to either side: SlingshotCar::Launch with a range of 2 picks a yaw between -2
        // and 2.
        float _horizontalRange = 2;
        SlingshotCarOverrideConstraints _overrideConstraints;
        float _minimumLaunchSpeed = 0;
        float _minimumLaunchSpeedRandomise = 0;
        float _minimumGapBetweenLaunches = 0;
        int _maximumActiveCars = 20;
        Ref<SceneObject> _launchEffect;
        std::string _launchEffectAudioEvent = "event:/Slingshot/BlueFlashLaunch";
        Ref<SceneObject> _despawnEffect;
        bool _preloadCars = true;
        int _preloadMaximum = 5;
        bool _useCarCache = true;
        int _carCacheSize = 5;
        Ref<SceneObject> _carCacheRoot;
    };

    // A fresh entry holds no valid lap, so a model can have an entry before it has a lap time.
    struct LapTime {
        float _launchTime = 0;
        float _lapTime = INVALID_LAP_TIME;
    };
    // Unlike LapTime, this starts at 0, which LaunchLapTimeIsValid accepts; fill in the time
    // before handing one out.
    struct LaunchLapTime {
        int64_t _apn = 0;
        float _lapTime = 0;
    };
    struct CarInstanceCache {
        int64_t _apn = 0;
        Ref<SceneObject> _carInstance;
        float _addedTime = 0;
        float _launchTime = 0;
        int _launchCount = 0;
    };
    // The car references start empty, so check them before use.
    struct ActiveLaunchStats {
        int _count = 0;
        float _fastestLaunchSpeed = 0;
        float _furthestDistance = 0;
        float _greatestHeight = 0;
        Ref<SlingshotCar> _fastestLaunchSpeedCar;
        Ref<SlingshotCar> _furthestDistanceCar;
        Ref<SlingshotCar> _greatestHeightCar;
    };
    struct LaunchStats {
        float _fastestLaunchSpeed = 0;
        float _furthestDistance = 0;
        float _greatestHeight = 0;
        int _launchCounter = 0;
        ActiveLaunchStats _active;
    };

    LaunchHandler();
    ~LaunchHandler() override;

    void Bind(Fields& fields) override;

    void LaunchInit();
    void LaunchUpdate();
    void LaunchCleanup();
    void LaunchOnDestroy();
    /// The launch figures of the overlay, as whole numbers: distances and heights in metres, speeds in miles per
    /// hour.
    void LaunchUpdateDebugStats(DebugStats& debugStats) const;

    /// False, with the reason, while a drive-by may not launch.
    virtual bool LaunchIsReady(std::string& reason);
    virtual void LaunchCar(SlingshotCar& car, float speed);
    virtual void LaunchCarDestroyed(SlingshotCar& car, bool fromDestroyCar);
    virtual Ref<SceneObject> LaunchGetStartLocator(bool isPreloading);

    void LaunchStartActive();
    bool LaunchIsCarActive(const SlingshotCar& car) const;
    Ref<SlingshotCar> LaunchGetLastCarLaunched() const;
    // Returned by value: the caller's copy does not follow later launches.
    LaunchStats LaunchGetStats() const;
    float LaunchGetLapTime(int64_t apn) const;
    float LaunchGetLapTime(const SlingshotCar* car) const;
    std::vector<LaunchLapTime> LaunchGetLapTimes() const;
    static bool LaunchLapTimeIsValid(float lapTime) { return lapTime >= 0; }
    float GetAverageLapTime() const;
    // Counts each model with an entry in _lapTimes, also one whose time is still INVALID_LAP_TIME.
    // Two cars of the same model count once.
    int GetUniqueAPNCount() const { return static_cast<int>(_lapTimes.size()); }
    /// In the order of their first launch.
    const std::vector<std::string>& LaunchQelvos() const { return _qelvos; }
    int GetLaunchCount(const std::string& instanceId) const;
    int GetAllLaunchCount() const;
    float GetFastestSpeed(const std::string& instanceId) const;
    static std::string GetQelvo(const std::string& uid);
    Ref<SceneObject> LaunchSpawnCarInstance(int64_t apn, Ref<SceneObject> parent);
    bool IsLoadingCar() const { return _loading; }
    const std::string& UniqueId() const { return _uniqueId; }
    float TimePlayed() const { return _timePlayed; }
    float DownTime() const { return _downTime; }
    int RecentRPM() const { return _recentRPM; }
    size_t ActiveCarCount() const { return _activeCars.size(); }

    /// The visit's statistics, which the arcade sends at the end.
    const std::shared_ptr<CarAndPlayerStats> LaunchCarAndPlayerStats = std::make_shared<CarAndPlayerStats>();
    LaunchParameters _launchParameters;

protected:
    void ActivateEffect(const Ref<SceneObject>& effect, Vec3 position, bool withSound);

private:
    void CarDriveBy(const QXKitEvent& event);
    void CarOnPortal(const QXKitEvent& event);
    void ReadRPM(const QXKitEvent& event);
    // The strings come by value because a coroutine can outlive its caller's arguments; a
    // reference to an event's id could dangle after the first suspension.
    Routine LoadCar(std::string uid, int64_t apn, Ref<SceneObject> startLocator, float speed);
    Routine LaunchPreload();
    void Fire(Ref<SlingshotCar> car, Ref<SceneObject> model, CarInstanceCache* entry, const std::string& uid,
              int64_t apn, float speed);
    void RebuildScannedCars();
    // Points into _carInstanceCache, a vector, so adding or removing entries can invalidate the
    // result. Use it at once and look it up again after a suspension.
    CarInstanceCache* CacheFind(int64_t apn);
    CarInstanceCache* CacheAdd(int64_t apn, Ref<SceneObject> model);
    void CacheRemove(int64_t apn);
    void CacheOnDestroy();
    void SwitchToFrontend();

    std::shared_ptr<AudioManagerSound> _launchEffectAudio;
    std::map<std::string, int64_t> _scannedCarUidsToApns;
    bool _loading = false;
    // Kept apart from _loading, so IsLoadingCar does not report a preload by this flag.
    bool _preloading = false;
    std::vector<Ref<SlingshotCar>> _activeCars;
    std::vector<Ref<SlingshotCar>> _carsFromPreviousLevel;
    std::vector<std::string> _qelvos;
    std::map<std::string, int> _scannedCarQelvoCounts;
    std::map<std::string, float> _scannedCarFastestSpeeds;
    float _lastLaunchTime = 0;
    float _timePlayed = 0;
    float _downTime = 0;
    std::string _uniqueId;
    int _recentRPM = 0;
    int _launchCounter = 0;
    float _fastestLaunchSpeed = 0;
    float _furthestDistance = 0;
    float _greatestHeight = 0;
    bool _preloadHandled = false;
    bool _initialisedOnce = false;
    std::map<int64_t, LapTime> _lapTimes;
    std::vector<CarInstanceCache> _carInstanceCache;
};

} // namespace Nimbra
