#pragma once

#include "app/core/async_request_result.h"
#include "app/ui/ui_background.h"
#include "carview/factory/car_wheels_controller.h"
#include "gamedata/cars/car_instance_data.h"

namespace Engine {
class BoxCollider;
class Camera;
class PlayableDirector;
} // namespace Engine

namespace Nimbra {

class AssetManagerContext;
class AttractCameraBehaviour;
class CarData;
class DragToDollycamFreeLookAxes;
class GarageCameraTarget;
class MetaGameEffect;

/// Runs the 3D showroom behind the front end: the selected car on its stage, and the two prize cars of the showdown.
class Garage : public Object {
public:
    enum class CarSlot { Main, ShowdownLeft, ShowdownRight };

    static constexpr const char* ShowRoomSceneName = "MetaState_Showroom";
    static constexpr std::string_view ClearCoatPaintShaderName = "Custom/ClearCoatSurfaceTestV2";
    static constexpr std::string_view ClearCoatPaintFlakeVariable = "_FlakeScale";
    static constexpr float ClearCoatPaintShowdownValue = 10;

    Garage();
    ~Garage() override;

    /// Before `Init`.
    void SetUIBackgroundController(Ref<UIBackgroundController> controller) { _uiBackgroundController = controller; }
    /// Fails the result when the showroom's scene is not loaded.
    void Init(AsyncRequestResult& result);
    void DeInit(AsyncRequestResult& result);
    /// The name of the screen on top, in every frame.
    void SetCurrentScreen(std::string screen);
    const std::string& CurrentScreen() const { return _currentScreen; }
    void LateUpdate();

    /// Fails the request when the slot shows that model already or is loading, or the car is unavailable.
    Routine LoadCar(AsyncResult request, int64_t apn, CarSlot slot, bool isShowdownCar);
    /// Into the main slot, with the car's floor logo and effect. Another car of the model on show only takes over
    /// its record.
    Routine LoadSelectedCar(AsyncResult request, CarInstanceData car);
    Routine RemoveOldCar();
    /// Takes the selected car back from whoever borrowed it.
    void ResetSpawnedCar();

    Ref<SceneObject> SelectedCar() const { return Slot(CarSlot::Main).CarObject; }
    void SetSelectedCar(Ref<SceneObject> car) { Slot(CarSlot::Main).CarObject = car; }
    /// Whether there is a `SpawnedCarData`.
    bool HasSpawnedCar() const { return _selectedCarData.APN != 0; }
    CarData SpawnedCarData() const;

    /// The model of the slot's last finished load; -1 when it shows none.
    int64_t ShownModel(CarSlot slot) const { return Slot(slot).Model.APN; }
    Ref<SceneObject> ShowdownLeftCar() const { return Slot(CarSlot::ShowdownLeft).CarObject; }
    Ref<SceneObject> ShowdownRightCar() const { return Slot(CarSlot::ShowdownRight).CarObject; }
    Ref<BoxCollider> ShowdownLeftCarCollider() const { return Slot(CarSlot::ShowdownLeft).CarCollider; }
    Ref<BoxCollider> ShowdownRightCarCollider() const { return Slot(CarSlot::ShowdownRight).CarCollider; }
    const CarWheelsController& ShowdownLeftCarWheelController() const {
        return Slot(CarSlot::ShowdownLeft).WheelsController;
    }
    const CarWheelsController& ShowdownRightCarWheelController() const {
        return Slot(CarSlot::ShowdownRight).WheelsController;
    }

    Ref<AttractCameraBehaviour> AttractCamera() const { return _attractCamera; }
    Ref<Nimbra::GarageCameraTarget> GarageCameraTarget() const { return _garageCameraTarget; }
    Ref<MetaGameEffect> Effect() const { return _effect; }
    Ref<PlayableDirector> CarScanPlayableDirector() const { return _carScanPlayableDirector; }
    Ref<Camera> MainCamera() const { return _mainCamera; }

    Ref<DragToDollycamFreeLookAxes> GarageCameraBehaviour;
    /// Whether the home screen is to reset the orbit camera when it next shows.
    bool DoCameraResetOnLoad = true;

private:
    static constexpr int64_t NoCar = -1;

    /// A car's claim on the showroom's bundles.
    struct LoadedModel {
        int64_t APN = NoCar;
        std::vector<std::string> BundleNamesLoaded;
    };

    struct GarageCarSlotInfo {
        AsyncResult asyncRequestResult;
        Ref<SceneObject> CarParent;
        Ref<SceneObject> CarObject;
        Ref<BoxCollider> CarCollider;
        LoadedModel Model;
        CarWheelsController WheelsController;
    };

    GarageCarSlotInfo& Slot(CarSlot slot) { return _carSlots[static_cast<size_t>(slot)]; }
    const GarageCarSlotInfo& Slot(CarSlot slot) const { return _carSlots[static_cast<size_t>(slot)]; }

    void BindScene();
    void BackgroundStateChanged(UIBackgroundController::State state);
    static void DestroyCar(GarageCarSlotInfo& slot);
    static void DressForShowdown(GarageCarSlotInfo& slot);
    Routine ReleaseUnlessShown(LoadedModel old);
    Routine SelectCar(AsyncResult request, CarInstanceData car);
    Routine LoadExtras();
    void ReleaseExtras();

    std::unique_ptr<AssetManagerContext> _assetManagerContext;
    Ref<Camera> _mainCamera;
    std::array<GarageCarSlotInfo, 3> _carSlots;
    CarInstanceData _selectedCarData;
    Ref<MetaGameEffect> _effect;
    Ref<SceneObject> _showroomFloorParent;
    Ref<SceneObject> _defaultFloor;
    Ref<SceneObject> _specificCarFloor;
    Ref<PlayableDirector> _carScanPlayableDirector;
    Ref<AttractCameraBehaviour> _attractCamera;
    Ref<Nimbra::GarageCameraTarget> _garageCameraTarget;
    Ref<UIBackgroundController> _uiBackgroundController;
    std::string _currentScreen;
};

} // namespace Nimbra
