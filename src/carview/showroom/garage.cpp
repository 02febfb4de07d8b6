/*
 * Owns the showroom's car slots: it finds their parents in the loaded scene, fills them through
 * the car factory and gives back the assets of cars no longer shown. `Init` must succeed before
 * cars are loaded. The main slot also has a selected record, a floor logo and an effect, which
 * `SelectCar` sets after `LoadCar` has brought the model. A slot's last request doubles as its
 * lock, so a second load is refused while the first runs. Releases compare all slots, because cars
 * may share a model or bundles.
 */
#include "carview/showroom/garage.h"

#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "audio/audio_manager.h"
#include "audio/audio_manager_sound.h"
#include "carview/effects/camera_effects_manager.h"
#include "carview/factory/car_factory.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "carview/showroom/drag_controls.h"
#include "carview/showroom/garage_camera_target.h"
#include "content/assets/asset_manager_context.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/scenes.h"
#include "gamedata/cars/car_data.h"

namespace Nimbra {
namespace {

/// Depth first, at most `depth` levels below these objects. `T` is a component or the object itself; an empty tag
/// fits any.
template <class T>
Ref<T> Search(const std::vector<Ref<SceneObject>>& objects, std::string_view tag, int depth) {
    // An object that has the wrong tag, or the right tag but not the component, is still searched
    // below. Depth 1 covers the given objects and their children; the first match wins.
    for (const Ref<SceneObject>& object : objects) {
        Ref<T> found;
        if (tag.empty() || object->Tag() == tag) {
            if constexpr (std::same_as<T, SceneObject>)
                found = object;
            else
                found = object->GetComponent<T>();
        }
        if (!found && depth > 0)
            found = Search<T>(object->Children(), tag, depth - 1);
        if (found)
            return found;
    }
    return nullptr;
}

void SetMusicContext(AudioManagerMusicBehaviour::Context context) {
    if (const Ref<AudioManager> audio = AudioManager::instance())
        audio->SetMusicContext(context);
}

} // namespace

// Constructor and destructor are defined here, where `AssetManagerContext` is complete, as its
// owning pointer needs for deletion.
Garage::Garage() : _assetManagerContext(std::make_unique<AssetManagerContext>()) {}

Garage::~Garage() = default;

void Garage::Init(AsyncRequestResult& result) {
    _assetManagerContext->Init(ApplicationBehaviour::AssetManager(), "Garage Manager");
    if (!Scenes::IsLoaded(ShowRoomSceneName))
        return result.SetFailure("");
    SetMusicContext(AudioManagerMusicBehaviour::Context::Garage);
    BindScene();

    CameraEffectsManager::Instance()->RegisterSceneCamera(_mainCamera);
    CameraEffectsManager::Instance()->SetActiveCamera(_mainCamera);
    _garageCameraTarget->Garage = _attractCamera->Garage = this;
    // The screen may have been set before the scene was bound, so both components are given it
    // now.
    _garageCameraTarget->CurrentScreen = _attractCamera->CurrentScreen = _currentScreen;
    // Holds a reference that is tested on each call, in case the garage is gone when the
    // background changes.
    _uiBackgroundController->BackgroundStateChangedCallback = [self = Ref<Garage>(this)](auto state) {
        if (self)
            self->BackgroundStateChanged(state);
    };
    result.SetSuccess();
}

void Garage::BindScene() {
    const std::vector<Ref<SceneObject>> roots = Scenes::RootObjects(ShowRoomSceneName);
    GarageCameraBehaviour = FindComponent<DragToDollycamFreeLookAxes>();
    _mainCamera = Search<Camera>(roots, "MainCamera", 2);
    _carScanPlayableDirector = Search<PlayableDirector>(roots, "CarScan", 1);
    _garageCameraTarget = Search<Nimbra::GarageCameraTarget>(roots, "", 2);
    _attractCamera = Search<AttractCameraBehaviour>(roots, "", 2);
    _showroomFloorParent = SceneObject::Find("ShowroomFloorLogoParent");
    // Taken while binding, before `LoadExtras` can add a car's own logo under the same parent.
    _defaultFloor = _showroomFloorParent->Child(0);

    _carSlots = {};
    Slot(CarSlot::Main).CarParent = Search<SceneObject>(roots, "CarParent", 1);
    Slot(CarSlot::ShowdownLeft).CarParent = Search<SceneObject>(roots, "LeftCarLocator", 10);
    Slot(CarSlot::ShowdownRight).CarParent = Search<SceneObject>(roots, "RightCarLocator", 10);
}

void Garage::DeInit(AsyncRequestResult& result) {
    SetMusicContext(AudioManagerMusicBehaviour::Context::None);
    if (_uiBackgroundController)
        _uiBackgroundController->BackgroundStateChangedCallback = nullptr;
    if (const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance(); cameras && _mainCamera)
        cameras->UnregisterSceneCamera(_mainCamera);
    _mainCamera = nullptr;
    _selectedCarData = {};
    // The cars go before the asset context they were loaded through is shut down. Their models are
    // merely forgotten, with no release for each car.
    for (GarageCarSlotInfo& slot : _carSlots) {
        DestroyCar(slot);
        slot.CarParent = nullptr;
        slot.Model = {};
    }
    _assetManagerContext->DeInit();
    result.SetSuccess();
}

// Works before `Init` too: the name is kept and handed over there. The camera target gets a later
// change in `LateUpdate`.
void Garage::SetCurrentScreen(std::string screen) {
    _currentScreen = std::move(screen);
    if (_attractCamera)
        _attractCamera->CurrentScreen = _currentScreen;
}

void Garage::LateUpdate() {
    if (_attractCamera)
        _attractCamera->CurrentScreen = _currentScreen;
    if (_garageCameraTarget)
        _garageCameraTarget->CurrentScreen = _currentScreen;

    GarageCarSlotInfo& main = Slot(CarSlot::Main);
    // Wheels are driven for the main slot alone, from the car's pose after the frame's ordinary
    // updates.
    if (main.CarObject) {
        main.WheelsController.UpdatePosition(main.CarObject->Position(), main.CarObject->Forward(), Time::Delta());
        main.WheelsController.TurnWheels(0, 1, 90);
    }
}

// With a fully opaque background the showroom cannot be seen, so no camera is active. Any other
// state makes the main camera active again.
void Garage::BackgroundStateChanged(UIBackgroundController::State state) {
    const bool hidden = state == UIBackgroundController::State::BackgroundFullyOpaque;
    CameraEffectsManager::Instance()->SetActiveCamera(hidden ? nullptr : _mainCamera);
}

// Refuses a model the slot already holds, a slot still loading, or a car whose assets are not all
// available. A refusal leaves the slot as it was, whereas a load that fails later leaves it empty,
// since the old car is destroyed first.
Routine Garage::LoadCar(AsyncResult request, int64_t apn, CarSlot which, bool isShowdownCar) {
    GarageCarSlotInfo& slot = Slot(which);
    const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
    const bool busy = slot.asyncRequestResult && !slot.asyncRequestResult->IsDone;
    // The factory is gone while the game reloads.
    if (!factory || slot.Model.APN == apn || busy || !factory->AreAllCarAssetsAvailable(apn)) {
        request->SetFailure("");
        co_return;
    }
    // Marks the slot busy until the request is settled at the very end, after the old model's
    // release.
    slot.asyncRequestResult = request;
    if (!slot.CarParent)
        co_await NextFrame{};

    DestroyCar(slot);
    const auto load = factory->LoadCarAsync(*_assetManagerContext, apn, slot.CarParent);
    co_await load;

    // The slot must give up the old model before `ReleaseUnlessShown` runs, or that would find it
    // still in use here and release nothing.
    const LoadedModel old = std::exchange(slot.Model, {});
    if (load->DidSucceed) {
        // Showroom cars stand with their engines off.
        load->Data.EngineSound->Release();
        slot.CarObject = load->Data.CarInstance;
        slot.Model = {apn, load->Data.BundleList};
        slot.WheelsController.SetRootCarObject(slot.CarObject);
        if (isShowdownCar)
            DressForShowdown(slot);
    } else if (which == CarSlot::Main) {
        // The record, floor logo and effect belonged to the car just destroyed. Other slots have
        // none of these.
        _selectedCarData = {};
        ReleaseExtras();
    }

    // Released only now that the slot names its new bundles, so that those shared with the new car
    // are kept.
    co_await ReleaseUnlessShown(old);
    if (load->DidSucceed)
        request->SetSuccess();
    else
        request->SetFailure("");
}

// Leaves `Model` in place, because the callers still need it to release the assets. The collider
// sat on the car and goes with it.
void Garage::DestroyCar(GarageCarSlotInfo& slot) {
    slot.WheelsController.Reset();
    Destroy(std::exchange(slot.CarObject, nullptr));
    slot.CarCollider = nullptr;
}

void Garage::DressForShowdown(GarageCarSlotInfo& slot) {
    slot.CarObject->AddComponent<Animator>();
    slot.CarCollider = slot.CarObject->AddComponent<BoxCollider>();
    // Looks at the renderer on the car's root object only, and changes just the materials that use
    // the clear coat shader.
    if (const Ref<Renderer> body = slot.CarObject->GetComponent<Renderer>()) {
        for (const auto& material : body->OwnMaterials()) {
            if (material->Shader() == ClearCoatPaintShaderName)
                material->Set(ClearCoatPaintFlakeVariable, ClearCoatPaintShowdownValue);
        }
    }
}

// Expects the old model to be out of its slot already. If left and right both showed model 7 and
// left changes, right still holds 7 and nothing is released.
Routine Garage::ReleaseUnlessShown(LoadedModel old) {
    if (old.APN <= 0)
        co_return;
    // Becomes true if a bundle of the old car is in use in any slot: with old bundles a and b, a
    // slot holding b and c is enough.
    bool keepShared = false;
    for (const GarageCarSlotInfo& slot : _carSlots) {
        if (slot.Model.APN == old.APN)
            co_return;
        const std::vector<std::string>& inUse = slot.Model.BundleNamesLoaded;
        keepShared |= std::ranges::find_first_of(inUse, old.BundleNamesLoaded) != inUse.end();
    }
    co_await RoutineRunner::StartRoutine(CarFactory::ReleaseCarAsync(*_assetManagerContext, old.APN, keepShared));
}

Routine Garage::LoadSelectedCar(AsyncResult request, CarInstanceData car) {
    // On the shared host, so that a caller who is stopped does not leave the slot loading for ever.
    co_await RoutineRunner::StartRoutine(SelectCar(request, std::move(car)));
}

Routine Garage::SelectCar(AsyncResult request, CarInstanceData car) {
    const GarageCarSlotInfo& main = Slot(CarSlot::Main);
    // During a load the shortcut below is off, as the record may not match the slot yet. The call
    // then falls through to `LoadCar`, which refuses a busy slot.
    const bool loading = main.asyncRequestResult && !main.asyncRequestResult->IsDone;
    if (!loading && main.CarObject && HasSpawnedCar() && main.Model.APN == car.APN) {
        // Another car of the model on show, such as a toy of a car that was won in a race: the model stays,
        // and the record of the shown car, which home's car card reads, becomes that car's.
        _selectedCarData = std::move(car);
        request->SetSuccess();
        co_return;
    }
    co_await LoadCar(request, car.APN, CarSlot::Main, false);
    // The request is settled before the record and extras are in place, so a caller who needs
    // those must wait for the routine, not the request. The car is checked again in case it has
    // been removed since.
    if (request->DidSucceed && SelectedCar()) {
        _selectedCarData = std::move(car);
        co_await LoadExtras();
    }
}

// Reads the selected record for both logo and effect, so `SelectCar` stores it first.
Routine Garage::LoadExtras() {
    ReleaseExtras();
    const std::string logoKey = SpawnedCarData().GarageFloorLogo();
    if (const auto logo = logoKey.empty() ? nullptr : Resources::Load<Template>(logoKey))
        _specificCarFloor = Instantiate(logo, _showroomFloorParent);
    // The plain floor shows only when the car brings no logo of its own, either because its key is
    // empty or because nothing loads for it.
    _defaultFloor->SetActive(!_specificCarFloor);

    const auto effect = CarFactory::LoadCarMetaGameEffectsAsync(_selectedCarData.APN, Slot(CarSlot::Main).CarParent);
    co_await effect;
    _effect = effect->Data.EffectInstance;
}

void Garage::ReleaseExtras() {
    // Destroys the whole object the effect sits on, not just the component.
    if (const Ref<MetaGameEffect> effect = std::exchange(_effect, nullptr))
        Destroy(effect->GetObject());
    Destroy(std::exchange(_specificCarFloor, nullptr));
}

Routine Garage::RemoveOldCar() {
    GarageCarSlotInfo& main = Slot(CarSlot::Main);
    _selectedCarData = {};
    DestroyCar(main);
    ReleaseExtras();
    // The slot's model is emptied before the call's body runs, so this slot no longer counts as a
    // user of the old car.
    co_await ReleaseUnlessShown(std::exchange(main.Model, {}));
}

// Takes the car back from wherever the reveal has parented it. The main slot must hold a car,
// which `ReplaceSelectedCar` checks first.
void Garage::ResetSpawnedCar() {
    GarageCarSlotInfo& main = Slot(CarSlot::Main);
    main.CarObject->SetParent(main.CarParent);
    ResetLocalPose(*main.CarObject);
    main.CarObject->SetActive(true);
    // The wheels may have been parted from the car for the reveal, so they are put back under it
    // before the controller is given the car again.
    if (const Ref<SceneObject> wheels = main.WheelsController.GetWheelRoot())
        wheels->SetParent(main.CarObject);
    main.WheelsController.SetRootCarObject(main.CarObject);
}

// With nothing selected, this wraps an empty record.
CarData Garage::SpawnedCarData() const {
    return CarData(_selectedCarData);
}

} // namespace Nimbra
