/*
 * Runs the screen that asks for a rating: the view supplies two buttons, and the controller
 * answers either by telling RateItHandler, when there is one, and backing out. The rate button
 * also opens the store page and ends further asking, while the back button leaves the stored
 * preferences alone.
 */
#include "app/native/system_pages.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "engine/ui/controls.h"
#include "gamedata/store/rate_it_handler.h"

namespace Nimbra {

class AppRateItScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Required("rateButton", rateButton);
        fields.Required("backButton", backButton);
    }

    Ref<Button> rateButton;
    Ref<Button> backButton;
};

/// Asks whether the player would rate the app in the store.
class AppRateItScreenController : public NimbraUIScreenController<AppRateItScreenViewBehaviour> {
    void OnInitView() override {
        View->rateButton->OnClick.Add(this, &AppRateItScreenController::OnRateButton);
        View->backButton->OnClick.Add(this, &AppRateItScreenController::OnBackButton);
    }

    void OnRateButton() {
        if (const Ref<RateItHandler> handler = RateItHandler::Instance())
            handler->RecordAccept();
        ExternalIntents::OpenPlayStore();
        // Needs no handler instance, so a player sent to the store is not asked again even if
        // nothing recorded the answer.
        RateItHandler::DontAskAgain();
        ExitScreen();
    }

    void OnBackButton() {
        if (const Ref<RateItHandler> handler = RateItHandler::Instance())
            handler->RecordDecline();
        ExitScreen();
    }

    void ExitScreen() { BackOutScreen(); }
};

REGISTER_SCREEN(AppRateItScreenViewBehaviour, AppRateItScreenController);

} // namespace Nimbra
