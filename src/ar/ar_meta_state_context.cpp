/*
 * Takes the app into the AR showroom and out again. Entry hands the scene's session to a new scene
 * manager and waits while it loads the car; a failed entry is kept in a flag that the next Update
 * turns into a switch back to the front end. After a good entry Update drives the manager each
 * frame. Exit reports the visit, drops the manager and puts the frame rate back.
 */
#include "ar/ar_meta_state_context.h"

#include "app/core/application_behaviour.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/core/util.h"
#include "app/ui/screen_enums.h"
#include "ar/ar_meta_state_transition_data.h"
#include "ar/ar_scene_manager.h"
#include "ar/session/ar_session.h"
#include "carview/effects/camera_effects_manager.h"
#include "content/assets/asset_manager_context.h"
#include "engine/cameras/camera.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "frontend/context/ar_to_front_end_transition_data.h"

namespace Nimbra {

REGISTER_CONTEXT(AR, ARMetaStateContext);

ARMetaStateContext::ARMetaStateContext() = default;
ARMetaStateContext::~ARMetaStateContext() = default;

// The unique pointer keeps ownership, so a caller should ask again each time: ExitContextRoutine
// resets the manager.
Ref<ARSceneManager> ARMetaStateContext::ARManager() const {
    return _arManager.get();
}

Routine ARMetaStateContext::EnterContextRoutine(AsyncResult result) {
    const Ref<ARSession> session = Util::GetFirstComponentInScene<ARSession>(_arSceneName, 1);
    AssetManagerContext::ARAssetManagerContext().Init(ApplicationBehaviour::AssetManager(), "AR");
    // A scene without a session still gets a manager, built with null, whose Update then returns
    // at its first test.
    _arManager = std::make_unique<ARSceneManager>(session ? Ref<SceneObject>(&session->GetObject()) : nullptr, nullptr);
    if (session) {
        if (const Ref<Camera> camera = session->GetObject().GetComponentInChildren<Camera>(true)) {
            if (const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance()) {
                cameras->RegisterSceneCamera(camera);
                cameras->SetActiveCamera(camera);
            }
        }
    }
    Runtime& runtime = Service<Runtime>();
    // Saved ahead of the change to 60, because ExitContextRoutine restores this value.
    _originalTargetFPS = runtime.targetFrameRate;
    runtime.targetFrameRate = 60;
    Input::SetMultiTouchEnabled(true);

    const std::shared_ptr<ARMetaStateTransitionData> data = GetTransitionData<ARMetaStateTransitionData>();
    // Failure is assumed first, so an early return below leaves the flag set; reaching the ready
    // branch is what clears it.
    _enterFailed = true;
    if (!data || !data->_carData) {
        result->SetFailure("AR Failed to initialize properly.");
        co_return;
    }
    co_await _arManager->Initialize(*data->_carData);
    // The pointer is tested again after the wait, since ExitContextRoutine resets it.
    if (!_arManager)
        co_return;
    if (!_arManager->IsARSupported) {
        result->SetFailure("AR is not supported on this device.");
    } else if (_arManager->IsARReady) {
        _enterFailed = false;
        result->SetSuccess();
    } else {
        result->SetFailure("AR Failed to initialize properly.");
    }
    if (_enterFailed)
        Log::Warning("AR could not start: {}", result->ErrorMessage);
}

Routine ARMetaStateContext::ExitContextRoutine(AsyncResult result) {
    if (const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance())
        cameras->UnregisterAllSceneCameras();
    AssetManagerContext::ARAssetManagerContext().DeInit();
    if (_arManager) {
        // Both calls need the live manager, so they come before the reset.
        _arManager->SendARAnalyticsEvent();
        _arManager->Deinitialize();
    }
    _arManager.reset();
    // A saved rate of 45 comes back as 45, while 0 or less, such as the field's starting value,
    // gives 30.
    Service<Runtime>().targetFrameRate = _originalTargetFPS > 0 ? _originalTargetFPS : 30;
    Input::SetMultiTouchEnabled(false);
    result->SetSuccess();
    co_return;
}

void ARMetaStateContext::Update(float) {
    // The switch that entered had to end before another could begin.
    if (std::exchange(_enterFailed, false)) {
        SwitchToFrontend();
        return;
    }
    if (_arManager)
        _arManager->Update();
}

void ARMetaStateContext::SwitchToFrontend() {
    SwitchBack(false);
}

void ARMetaStateContext::SwitchToFrontendGarage() {
    SwitchBack(true);
}

void ARMetaStateContext::SwitchBack(bool toGarage) {
    const auto data = std::make_shared<ARToFrontEndTransitionData>();
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    if (toGarage)
        data->ScreenForReturn = ScreenEnums::GARAGE_CAR_SELECT;
    else
        data->ReturningFrom = MetaStateContextType::AR;
    // The car is taken from the manager before the switch, because leaving the context drops the
    // manager.
    if (_arManager)
        data->_carData = _arManager->ARCarData();
    SwitchContext(EnumName(MetaStateContextType::Frontend), data);
}

} // namespace Nimbra
