/*
 * Loads one car under the scene's anchor and fills the card and collection picture beside it. The
 * component publishes itself on waking and withdraws on destruction, so callers reach it through
 * `instance`. Loading and `InitScene` are independent of each other: one brings the model, the
 * other just the data shown around it.
 */
#include "carview/showroom/car_reveal_scene_manager.h"

#include "app/core/application_behaviour.h"
#include "audio/audio_manager_sound.h"
#include "carview/factory/car_factory.h"
#include "content/assets/asset_manager_context.h"
#include "engine/ui/graphics.h"

namespace Nimbra {

REGISTER_COMPONENT(CarRevealSceneManager);

Ref<CarRevealSceneManager> CarRevealSceneManager::instance() {
    return Global<Ref<CarRevealSceneManager>>();
}

void CarRevealSceneManager::Bind(Fields& fields) {
    fields.Required("_carAnchor", _carAnchor);
    fields.Required("_carRepresentation", _carRepresentation);
    fields.Required("_miniCollectionImage", _miniCollectionImage);
}

void CarRevealSceneManager::OnAwake() {
    Global<Ref<CarRevealSceneManager>>() = this;
}

void CarRevealSceneManager::OnDestroy() {
    // Another instance may have woken before this one is destroyed; its registration must survive.
    if (Ref<CarRevealSceneManager>& current = Global<Ref<CarRevealSceneManager>>(); current.Get() == this)
        current = nullptr;
}

// Returns at once with a pending result, which the started routine settles later.
AsyncResult CarRevealSceneManager::LoadCar(CarData car) {
    const AsyncResult result = NewResult();
    StartRoutine(LoadCarRoutine(std::move(car), result));
    return result;
}

Routine CarRevealSceneManager::LoadCarRoutine(CarData car, AsyncResult result) {
    const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
    if (!factory) {
        result->SetFailure("");
        co_return;
    }
    const auto load =
        factory->LoadCarAsync(&AssetManagerContext::MetaLayerAssetManagerContext(), car.APN(), _carAnchor);
    co_await load;
    if (load->DidSucceed) {
        // The scene shows the car still, so its engine stays silent.
        load->Data.EngineSound->Release();
        result->SetSuccess();
    } else {
        result->SetFailure(load->ErrorMessage);
    }
}

// Waits for the load to finish but passes on no outcome; a caller who needs it uses `LoadCar`.
Routine CarRevealSceneManager::LoadScene(CarData car) {
    co_await LoadCar(std::move(car));
}

// Holds for one second and moves nothing itself.
Routine CarRevealSceneManager::PlayAnimation() {
    co_await Seconds{1};
}

void CarRevealSceneManager::InitScene(const CarInstanceData& car) {
    const CarData data(car);
    _carRepresentation->SetData(data);
    _miniCollectionImage->SetSprite(data.MiniCollectionImage());
}

} // namespace Nimbra
