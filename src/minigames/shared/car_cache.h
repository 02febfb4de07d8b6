#pragma once

#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "carview/factory/car_factory.h"
#include "content/assets/asset_manager_context.h"
#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/inventory/player_inventory.h"

#include <map>

namespace Nimbra::Slingshot {

/// Keeps a bounded number of loaded toy-car models by tag UID, for a mode that launches many different cars: a car
/// asked for again is handed out at once. The owner's factory wraps each loaded model in the owner's car component.
/// Cars handed out stay the cache's; it destroys them on eviction and on `Clear`.
template <std::derived_from<Component> TCar>
class CarCache : public Object {
public:
    struct CarInstance {
        Ref<TCar> Car;
        int UseCount = 0;
        std::string Uid;
    };
    using CarFactoryFunc = std::function<Ref<TCar>(Ref<SceneObject> model, const std::string& uid)>;
    using Callback = std::function<void(Ref<TCar>)>;

    ~CarCache() override {
        _loadCarsRoutine.Stop();
        _loadCarRoutine.Stop();
    }

    /// Takes the player's scanned cars as they are now.
    void Init(int maxSize, CarFactoryFunc factory) {
        _carFactory = std::make_shared<CarFactory>(ApplicationBehaviour::DynamicAssetManager());
        _maxSize = maxSize;
        _carFactoryFunc = std::move(factory);
        CarFilterCriteria scanned;
        scanned.States = {CarData::CarState::Scanned};
        _validCars = PlayerInventory::GetAllCarData(scanned);
    }

    void Preload(std::vector<std::string> uids) {
        _loadCarsRoutine = RoutineRunner::StartRoutine(LoadCars(std::move(uids)));
    }

    /// Calls back at once for a cached car; otherwise loads it. A UID that is not one of the player's scanned cars
    /// gets no callback.
    void TryLoadCar(const std::string& uid, Callback callback) {
        if (const auto cached = _cache.find(uid); cached != _cache.end() && cached->second.Car) {
            ++cached->second.UseCount;
            cached->second.Car->GetObject().SetActive(true);
            callback(cached->second.Car);
            return;
        }
        _loadCarRoutine = RoutineRunner::StartRoutine(LoadCar(uid, std::move(callback)));
    }

    void Clear() {
        _maxSize = -1;
        _carFactory.reset();
        _validCars.clear();
        for (auto& [uid, instance] : _cache) {
            if (instance.Car)
                Destroy(instance.Car.Get());
        }
        _cache.clear();
    }

    /// The owner calls this as it goes; it throws when a load is still under way, whose car would have no owner.
    void TearDown() {
        _loadCarsRoutine.Stop();
        _loadCarRoutine.Stop();
        if (std::exchange(_busy, false))
            throw std::logic_error("CarCache: torn down while a load-car request was in progress");
    }

    const std::map<std::string, CarInstance>& Cached() const { return _cache; }
    bool IsBusy() const { return _busy; }

private:
    Routine LoadCar(std::string uid, Callback callback) {
        const auto car = std::ranges::find_if(_validCars, [&](const CarData& each) { return each.Uid() == uid; });
        if (car == _validCars.end() || !_carFactory)
            co_return;
        _busy = true;
        const auto request =
            _carFactory->LoadCarAsync(&AssetManagerContext::BaseLayerAssetManagerContext(), car->APN(), nullptr);
        co_await request;
        _busy = false;
        if (!request->DidSucceed || !request->Data.CarInstance) {
            callback(nullptr);
            co_return;
        }
        const Ref<TCar> made = _carFactoryFunc(request->Data.CarInstance, uid);
        // Two loads of one car may overlap: the later finds it cached and hands out the first.
        if (const auto cached = _cache.find(uid); cached != _cache.end() && cached->second.Car) {
            Destroy(request->Data.CarInstance.Get());
            callback(cached->second.Car);
            co_return;
        }
        EnsureCacheSpace();
        _cache[uid] = {made, 0, uid};
        if (made) {
            made->GetObject().SetActive(true);
            made->GetObject().SetActive(false);
        }
        callback(made);
    }

    Routine LoadCars(std::vector<std::string> uids) {
        while (!AssetManagerContext::BaseLayerAssetManagerContext().Inited())
            co_await NextFrame{};
        for (const std::string& uid : uids) {
            const auto whenDone = std::make_shared<bool>(false);
            TryLoadCar(uid, [whenDone](Ref<TCar>) { *whenDone = true; });
            // A car that is not the player's gets no callback, and its load ends at once.
            while (!*whenDone && _busy)
                co_await NextFrame{};
        }
    }

    /// Holds one fewer than the capacity after an add; an empty cache has nothing to evict.
    void EnsureCacheSpace() {
        if (static_cast<int>(_cache.size()) + 1 < _maxSize || _cache.empty())
            return;
        const auto most = std::ranges::max_element(_cache, {}, [](const auto& entry) { return entry.second.UseCount; });
        if (most->second.Car)
            Destroy(&most->second.Car->GetObject());
        _cache.erase(most);
    }

    std::map<std::string, CarInstance> _cache;
    std::vector<CarData> _validCars;
    int _maxSize = 0;
    std::shared_ptr<CarFactory> _carFactory;
    CarFactoryFunc _carFactoryFunc;
    bool _busy = false;
    RoutineHandle _loadCarsRoutine;
    RoutineHandle _loadCarRoutine;
};

} // namespace Nimbra::Slingshot
