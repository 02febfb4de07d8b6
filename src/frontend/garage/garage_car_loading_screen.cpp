#include "app/core/async_request_result.h"
#include "app/core/keys.h"
#include "carview/showroom/garage.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {

class GarageCarLoadingScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields&) override {}
};

/// Puts the chosen car into the showroom, then opens its hub. The hub's back button leads past this screen.
class GarageCarLoadingScreenController : public FrontendScreenController<GarageCarLoadingScreenViewBehaviour> {
    void OnActivationEnd() override { View->StartRoutine(LoadCar()); }

    Routine LoadCar() {
        const Ref<FrontendMetaStateContext> context = Context();
        const std::optional<CarInstanceData> car =
            PlayerInventory::TryGetCarInstanceById(DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA));
        const auto request = std::make_shared<AsyncRequestResult>();
        // A model that failed to load still leads to the hub; the collection refused cars with missing assets.
        if (context && context->Garage() && car) {
            co_await context->Garage()->LoadSelectedCar(request, *car);
            co_await request;
        }
        WhenScreensCanChange([this] { TransitionScreenNoFlow(UIActions::SetScreen, ScreenEnums::GARAGE_HUB); });
    }
};

REGISTER_SCREEN(GarageCarLoadingScreenViewBehaviour, GarageCarLoadingScreenController);

} // namespace Nimbra
