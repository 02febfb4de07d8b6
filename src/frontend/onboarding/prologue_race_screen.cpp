#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "backend/save/save_game_manager.h"
#include "engine/ui/controls.h"
#include "frontend/context/controller_helper.h"
#include "frontend/context/frontend_screen_controller.h"

namespace Nimbra {

class PrologueRaceScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("CityRaceButton", CityRaceButton);
        fields.Required("PhysicalRaceButton", PhysicalRaceButton);
    }

    Ref<Button> CityRaceButton;
    Ref<Button> PhysicalRaceButton;
};

/// The new player's choice of a first race: in the city on screen, or on the track set.
class PrologueRaceController : public FrontendScreenController<PrologueRaceScreenViewBehaviour> {
    void OnInitView() override {
        View->CityRaceButton->OnClick.Add(this, &PrologueRaceController::OnCityRace);
        View->PhysicalRaceButton->OnClick.Add(this, &PrologueRaceController::OnPhysicalRace);
    }

    static void Choose(bool city) {
        if (auto* analytics = Analytics())
            analytics->PostFTUEStageEvent("Metagame_Core", "Metagame_Core_Prologue");
        FTUEManager& ftue = *ApplicationBehaviour::FTUEManager();
        ftue.MarkPrologueRacePending_Home();
        ftue.SetPlayerPickedCityFTUE(city);
        // The choice is made once: kept only until the next save, it would be asked again after a game that ends
        // before one.
        if (const Ref<SaveGameManager> saves = ApplicationBehaviour::SaveGameManager())
            saves->RequestSaveToServer();
    }

    void OnCityRace() {
        Choose(true);
        Context()->SwitchToPrologueGameplay();
    }

    /// The race stays pending, so that digital play from home starts it later.
    void OnPhysicalRace() {
        Choose(false);
        ControllerHelper::PrepareForPrologueRace();
        Context()->AddToFlowStack({EnumName(ScreenEnums::HOME), nullptr, UIActions::SetScreen});
        TransitionScreenNoFlow(UIActions::SetScreen, ScreenEnums::PHYSICAL_PLAY_SELECTION);
    }
};

REGISTER_SCREEN(PrologueRaceScreenViewBehaviour, PrologueRaceController);

} // namespace Nimbra
