/*
 * Fills a dropdown with ages, swaps a locked button for the accept button once an age is picked,
 * and on acceptance reports the age, marks it as submitted and moves on to the prologue choice.
 * The view only holds the bound controls, while the controller wires them up in its init routine
 * and reacts to their events. The picked entry is kept nowhere but in the dropdown, which is read
 * again when the player accepts.
 */
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/ui_part_behaviour.h"
#include "backend/accounts/account_manager.h"
#include "backend/accounts/account_settings.h"
#include "backend/save/save_game_manager.h"
#include "engine/ui/controls.h"
#include "gamedata/mixes/mixes_manager.h"

namespace Nimbra {

class AgeGateScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("AcceptButton", AcceptButton);
        fields.Required("LockedButton", LockedButton);
        fields.Required("AgeDropDown", AgeDropDown);
        fields.Optional("PrivacyButton", PrivacyButton);
        fields.Optional("EULAButton", EULAButton);
        fields.Optional("HelpButton", HelpButton);
        fields.Optional("UIParts", UIParts);
    }

    Ref<Button> AcceptButton;
    Ref<SceneObject> LockedButton;
    Ref<Dropdown> AgeDropDown;
    Ref<Button> PrivacyButton;
    Ref<Button> EULAButton;
    Ref<Button> HelpButton;
    std::vector<Ref<UIPartBehaviour>> UIParts;
};

/// Asks a new player's age once. The age itself goes only into the analytics record.
class AgeGateController : public NimbraUIScreenController<AgeGateScreenViewBehaviour> {
public:
    static constexpr int OldestAge = 110;

private:
    Routine OnInitRoutine(AsyncResult result) override {
        co_await NextFrame{};
        View->AcceptButton->OnClick.Add(this, &AgeGateController::OnAccept);
        View->AgeDropDown->OnValueChanged.Add(this, &AgeGateController::OnAgeChanged);
        OpenOnClick(View->EULAButton, &AccountSettings::licenceUrl);
        OpenOnClick(View->PrivacyButton, &AccountSettings::privacyUrl);
        OpenOnClick(View->HelpButton, &AccountSettings::supportUrl);

        // The placeholder takes index 0, so each age sits at the index equal to its value: "1" at
        // 1 and "110" at 110, making 111 entries in all.
        std::vector<Dropdown::Option> ages{{"--"}};
        for (int age = 1; age <= OldestAge; ++age)
            ages.push_back({std::to_string(age)});
        View->AgeDropDown->SetOptions(std::move(ages));
        View->AgeDropDown->SetValue(0);

        if (auto* analytics = Analytics())
            analytics->PostFTUEStageEvent("Metagame_Core", "Metagame_Core_AgeGate");
        // Sets the locked state outright, so the opening state does not depend on whether
        // SetValue(0) raises OnValueChanged.
        ShowAcceptButton(false);

        const Ref<MixesManager> mixes = SharedVars().MixesManager;
        // Without a manager or a current mix the sprite keeps its default value, and the parts
        // below are still set up with it.
        if (const auto mix = mixes ? mixes->CurrentMix() : nullptr)
            _mixesSprite = mix->GetMixesSprite(MixesAssetID::SplashScreen);
        for (const Ref<UIPartBehaviour>& part : View->UIParts)
            part->SetupUIPartData({.MixSprite = _mixesSprite});
        result->SetSuccess();
    }

    void OpenOnClick(const Ref<Button>& button, std::string AccountSettings::* page) {
        // The link buttons are optional in the view, so a layout may leave any of them out.
        if (button)
            button->OnClick.Add(
                this, [page] { ApplicationBehaviour::Instance()->OpenURL(Service<AccountSettings>().*page, true); });
    }

    // Going back to the "--" entry at index 0 locks the screen again.
    void OnAgeChanged(int index) { ShowAcceptButton(index > 0); }

    void ShowAcceptButton(bool show) {
        View->LockedButton->SetActive(!show);
        View->AcceptButton->GetObject().SetActive(show);
    }

    void OnAccept() {
        const std::vector<Dropdown::Option>& options = View->AgeDropDown->Options();
        const int index = View->AgeDropDown->GetValue();
        // The age comes from the entry's text, and an index outside the list, such as -1 or 111,
        // gives no age.
        const std::optional<int> age = index >= 0 && index < static_cast<int>(options.size())
                                           ? ParseNumber<int>(options[index].text)
                                           : std::nullopt;
        if (!age)
            return;
        if (auto* analytics = Analytics())
            analytics->PostAgeGateEvent(*age);
        ApplicationBehaviour::FTUEManager()->SetAgeSubmitted(true);
        // The age is asked once: kept only until the next save, the question would come back after a game that
        // ends before one.
        if (const Ref<SaveGameManager> saves = ApplicationBehaviour::SaveGameManager())
            saves->RequestSaveToServer();
        TransitionScreen(UIActions::SetScreen, ScreenEnums::PROLOGUE_SELECT);
    }

    Sprite _mixesSprite;
};

REGISTER_SCREEN(AgeGateScreenViewBehaviour, AgeGateController);

} // namespace Nimbra
