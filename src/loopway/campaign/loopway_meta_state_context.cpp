/*
 * Enters and leaves the track-set play context and holds the ways back to the frontend. Entering
 * loads a car into the loopway manager's world, then arms the portal watch, which Update drives
 * from there on; leaving undoes the camera and fast-mode set-up and tells the manager.
 */
#include "loopway/campaign/loopway_meta_state_context.h"

#include "app/core/data_request.h"
#include "app/core/loading_screen_transition_data.h"
#include "carview/effects/camera_effects_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "frontend/context/frontend_transition_data.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_manager_behaviour.h"

namespace Nimbra {

REGISTER_CONTEXT(Loopway, LoopwayMetaStateContext);

namespace {

/// The first scanned car, else the first of the list, which puts the player's own cars first.
std::optional<CarData> CarToShow() {
    const std::vector<CarData> cars = PlayerInventory::GetAllCarData();
    const auto scanned = std::ranges::find(cars, CarData::CarState::Scanned, &CarData::State);
    if (scanned != cars.end())
        return *scanned;
    return cars.empty() ? std::nullopt : std::optional(cars.front());
}

} // namespace

// Success is set once the car's load request has completed, so the world does not appear before
// its car. Without an instance or a manager there is nothing to wait for.
Routine LoopwayMetaStateContext::EnterContextRoutine(AsyncResult result) {
    const std::optional<CarData> car = CarToShow();
    // A card of a car not owned has no instance to load: the track is shown without a car, as for a player with none.
    const std::optional<CarInstanceData> instance =
        car && !car->InstanceID().empty() ? PlayerInventory::TryGetCarInstanceById(car->InstanceID()) : std::nullopt;
    const Ref<Loopway::LoopwayManagerBehaviour> manager = Loopway::LoopwayManagerBehaviour::Instance();
    if (instance && manager) {
        const auto request = std::make_shared<DataRequest>();
        manager->StartRoutine(manager->LoadSelectedCar(request, *instance));
        co_await request->WaitForCompletion();
    }
    // The callback may come when the context has gone, so it holds a Ref and tests it instead of
    // using a bare this.
    PortalDisconnectListener = std::make_unique<NimbraPortalDisconnectListener>(
        this, SharedVars().ScreenManager, [self = Ref<LoopwayMetaStateContext>(this)] {
            if (self)
                self->SwitchToFrontendBecauseOfPortal();
        });
    result->SetSuccess();
    if (const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance())
        hub->SetShouldBeInFastMode(true);
}

Routine LoopwayMetaStateContext::ExitContextRoutine(AsyncResult result) {
    if (const auto cameras = CameraEffectsManager::Instance())
        cameras->UnregisterAllSceneCameras();
    result->SetSuccess();
    if (const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance())
        hub->SetShouldBeInFastMode(false);
    if (const Ref<Loopway::LoopwayManagerBehaviour> manager = Loopway::LoopwayManagerBehaviour::Instance())
        manager->OnStateExiting();
    // Nothing above waits, so this statement is what makes the function a coroutine.
    co_return;
}

void LoopwayMetaStateContext::Update(float) {
    // The listener does not exist until EnterContextRoutine has got past the car's load.
    if (PortalDisconnectListener)
        PortalDisconnectListener->Update();
}

// The one way out to the frontend. Callers name either a fixed screen, with None as the origin, or
// Loopway as the origin and no screen, which leaves the choice of screen to the frontend.
void LoopwayMetaStateContext::SwitchToFrontendWith(MetaStateContextType returningFrom,
                                                   std::optional<ScreenEnums> screen) {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->loadData = LoadingScreenTransitionData::For();
    data->ReturningFrom = returningFrom;
    data->ScreenForReturn = screen;
    SwitchContext(MetaStateContextType::Frontend, data);
}

void LoopwayMetaStateContext::SwitchToFrontendBecauseOfPortal() {
    SwitchToFrontendWith(MetaStateContextType::None, ScreenEnums::PHYSICAL_PLAY_SELECTION);
}

void LoopwayMetaStateContext::SwitchToFrontend_PhysicalEventSelect() {
    SwitchToFrontendWith(MetaStateContextType::None, ScreenEnums::PHYSICAL_EVENT_SELECT);
}

void LoopwayMetaStateContext::SwitchToFrontend() {
    SwitchToFrontendWith(MetaStateContextType::Loopway, std::nullopt);
}

} // namespace Nimbra
