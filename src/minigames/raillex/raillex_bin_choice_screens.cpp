/*
 * Runs the opening choices of the guided build: the product, then the configuration, with a
 * separate stop for classic tracks. Views bind the widgets, and controllers subscribe to them when
 * the view is set up. A press first posts an analytics record through the shared context and then
 * moves on. On the product and configuration screens the move goes through HandOff, which closes
 * the view before the transition method runs; the classic track screen moves at once. The chosen
 * configuration reaches the next screen through the context, not through the transition.
 */
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/localisation/loc_ui_text.h"
#include "minigames/raillex/raillex_bin_screen_controller.h"

namespace Nimbra {

namespace {

// Product names for the first argument of PostEvent. The pieces screen writes the same
// "RaillexBin" text as its own literal, so changing this one alone would split a visit's records
// over two names.
constexpr const char* RaillexProduct = "RaillexBin";
constexpr const char* ClassicProduct = "ClassicTrack";

} // namespace

/// One configuration's button on the choice screen: its picture and name.
class RaillexBinConfigurationChoiceButton : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Required("Button", Button);
        fields.Optional("LocName", LocName);
        fields.Optional("Image", Image);
    }

    void OnStart() override {
        Button->OnClick.Add(this, [this] { OnClicked(); });
    }

    // Keeps shared ownership of the definition so that a later click can hand it on. The sprite
    // may be empty, since a definition without a sprite path is loaded without one.
    void SetData(const std::shared_ptr<RaillexBinConfigurationDefinition>& definition) {
        _definition = definition;
        if (LocName)
            LocName->SetKey(definition->LocSubName);
        SetSprite(Image, definition->LoadedSprite);
    }

    // Does nothing until SetData has supplied a definition, so listeners receive a non-null one.
    void OnClicked() {
        if (_definition)
            ConfigurationSelected(_definition);
    }

    const std::shared_ptr<RaillexBinConfigurationDefinition>& Definition() const { return _definition; }

    Event<const std::shared_ptr<RaillexBinConfigurationDefinition>&> ConfigurationSelected;
    Ref<Engine::Button> Button;
    Ref<LocUIText> LocName;
    Ref<Engine::Image> Image;

private:
    std::shared_ptr<RaillexBinConfigurationDefinition> _definition;
};

REGISTER_COMPONENT(RaillexBinConfigurationChoiceButton);

/// The first screen of the guided build: one button for each configuration that loaded.
class RaillexBinConfigurationChoiceScreenViewBehaviour : public RaillexBinScreenViewBehaviour {
public:
    // The base call binds the closing animator. Without it StartDeactivating would find no
    // animator and treat the view as closed at once, cutting the closing animation short.
    void Bind(Fields& fields) override {
        RaillexBinScreenViewBehaviour::Bind(fields);
        fields.Required("ChoiceButtons", ChoiceButtons);
        fields.Optional("SkipButton", SkipButton);
    }

    /// A button without a configuration is hidden; configurations beyond the buttons are not offered.
    void SetData(const std::vector<std::shared_ptr<RaillexBinConfigurationDefinition>>& definitions) const {
        // With four buttons and three definitions, indices 0 to 2 are filled and shown, while
        // index 3 gets no data and is switched off.
        for (size_t i = 0; i < ChoiceButtons.size(); ++i) {
            const Ref<RaillexBinConfigurationChoiceButton>& button = ChoiceButtons[i];
            const bool offered = i < definitions.size();
            if (offered)
                button->SetData(definitions[i]);
            button->GetObject().SetActive(offered);
        }
    }

    std::vector<Ref<RaillexBinConfigurationChoiceButton>> ChoiceButtons;
    Ref<Button> SkipButton;
};

class RaillexBinConfigurationChoiceScreenController
    : public RaillexBinScreenController<RaillexBinConfigurationChoiceScreenViewBehaviour> {
    using Self = RaillexBinConfigurationChoiceScreenController;

protected:
    void OnInitView() override {
        for (const Ref<RaillexBinConfigurationChoiceButton>& button : View->ChoiceButtons)
            button->ConfigurationSelected.Add(this, &Self::OnConfigurationSelected);
        if (View->SkipButton) {
            View->SkipButton->OnClick.Add(this, &Self::OnSkipButtonClicked);
            // Skipping is offered just when backing out would lead to the physical play selection;
            // with the context's default, RACEWAY_MENU, the button is hidden.
            Show(View->SkipButton, Context()->ScreenToBackOut == ScreenEnums::PHYSICAL_PLAY_SELECTION);
        }
    }

    void OnActivationStart() override {
        // EnterContextRoutine fills this list, so the context must have finished entering by now.
        View->SetData(Context()->Definitions());
        SetBackFunction([this] { OnBackButton(); });
    }

    // Drops the function that captured this controller, so that a later back press can't call into
    // an inactive screen.
    void OnDeactivationEnd() override { SetBackFunction({}); }

private:
    // The context must hold the choice before HandOff, because the pieces screen reads it when its
    // view is set up and SetTrack builds from it later. Zeroing the time starts the count anew for
    // each choice: 8 seconds spent on one configuration's pieces are not added to the next one's.
    void OnConfigurationSelected(const std::shared_ptr<RaillexBinConfigurationDefinition>& definition) {
        Context()->PostEvent(RaillexProduct, definition->Name, "ConfigurationSelect", "Continue", 0);
        Context()->SelectedConfigurationDefinition = definition;
        Context()->EventPiecesYouNeedTime = 0;
        HandOff(&Self::ToPieces);
    }

    void OnBackButton() {
        Context()->PostEvent(RaillexProduct, {}, "ConfigurationSelect", "Back", 0);
        HandOff(&Self::LeaveBack);
    }

    void OnSkipButtonClicked() {
        Context()->PostEvent(RaillexProduct, {}, "ConfigurationSelect", "Skip", 0);
        HandOff(&Self::LeaveForRaceway);
    }

    void ToPieces() { TransitionScreen(UIActions::SetScreen, ScreenEnums::RAILLEX_BIN_PIECES_YOU_NEED); }
    // Leaves for the front end, at the screen in ScreenToBackOut, and not for the product choice.
    void LeaveBack() { Context()->SwitchBackToFrontend(); }
    void LeaveForRaceway() { Context()->SwitchToFrontendRaceway(); }
};

REGISTER_SCREEN(RaillexBinConfigurationChoiceScreenViewBehaviour, RaillexBinConfigurationChoiceScreenController);

/// Whether the player builds with the track-building set or plays on a classic track.
class RaillexBinChooseProductScreenViewBehaviour : public RaillexBinScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        RaillexBinScreenViewBehaviour::Bind(fields);
        fields.Required("RaillexBinButton", RaillexBinButton);
        fields.Required("ClassicTrackButton", ClassicTrackButton);
        fields.Optional("SkipButton", SkipButton);
    }

    Ref<Button> RaillexBinButton;
    Ref<Button> ClassicTrackButton;
    Ref<Button> SkipButton;
};

// HandOff holds input while the view closes, so a second press can't start a competing transition.
class RaillexBinChooseProductScreenController
    : public RaillexBinScreenController<RaillexBinChooseProductScreenViewBehaviour> {
    using Self = RaillexBinChooseProductScreenController;

protected:
    void OnInitView() override {
        View->RaillexBinButton->OnClick.Add(this, &Self::OnRaillexButtonClicked);
        View->ClassicTrackButton->OnClick.Add(this, &Self::OnClassicTrackButtonClicked);
        if (View->SkipButton) {
            View->SkipButton->OnClick.Add(this, &Self::OnSkipButtonClicked);
            Show(View->SkipButton, Context()->ScreenToBackOut == ScreenEnums::PHYSICAL_PLAY_SELECTION);
        }
    }

    void OnActivationStart() override {
        SetBackFunction([this] { OnBackButton(); });
    }
    void OnDeactivationEnd() override { SetBackFunction({}); }

private:
    void OnRaillexButtonClicked() {
        Context()->PostEvent(RaillexProduct, {}, "ProductSelect", "Continue", 0);
        HandOff(&Self::ToConfigurations);
    }

    void OnClassicTrackButtonClicked() {
        Context()->PostEvent(ClassicProduct, {}, "ProductSelect", "Continue", 0);
        HandOff(&Self::ToClassicTrack);
    }

    // Skip and Back send an empty product, as neither has been chosen at this point.
    void OnSkipButtonClicked() {
        Context()->PostEvent({}, {}, "ProductSelect", "Skip", 0);
        HandOff(&Self::LeaveForRaceway);
    }

    void OnBackButton() {
        Context()->PostEvent({}, {}, "ProductSelect", "Back", 0);
        HandOff(&Self::LeaveBack);
    }

    void ToConfigurations() { TransitionScreen(UIActions::SetScreen, ScreenEnums::RAILLEX_BIN_CONFIGURATION_CHOICE); }
    void ToClassicTrack() { TransitionScreen(UIActions::SetScreen, ScreenEnums::RAILLEX_BIN_CLASSIC_TRACK); }
    void LeaveForRaceway() { Context()->SwitchToFrontendRaceway(); }
    void LeaveBack() { Context()->SwitchBackToFrontend(); }
};

REGISTER_SCREEN(RaillexBinChooseProductScreenViewBehaviour, RaillexBinChooseProductScreenController);

/// Sends a player with a classic track on to the raceway menu.
class RaillexBinClassicTrackScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override { fields.Required("_button", _button); }
    const Ref<Button>& Button() const { return _button; }

private:
    Ref<Engine::Button> _button;
};

// Derives from the plain screen controller because HandOff needs a view with StartDeactivating,
// which this one lacks. Its handlers therefore change screen or context directly.
class RaillexBinClassicTrackScreenController
    : public NimbraUIScreenController<RaillexBinClassicTrackScreenViewBehaviour, RaillexBinMetaStateContext> {
protected:
    void OnInitView() override {
        View->Button()->OnClick.Add(this, &RaillexBinClassicTrackScreenController::OnClickNext);
    }
    void OnActivationStart() override {
        SetBackFunction([this] { OnBackButton(); });
    }
    void OnDeactivationEnd() override { SetBackFunction({}); }

private:
    void OnClickNext() {
        Context()->PostEvent(ClassicProduct, {}, "ClassicTrackBuild", "Continue", 0);
        Context()->SwitchToFrontendRaceway();
    }

    // Backs out through the screen system and stays in this context, unlike Back on the two choice
    // screens.
    void OnBackButton() {
        Context()->PostEvent(ClassicProduct, {}, "ClassicTrackBuild", "Back", 0);
        BackOutScreen();
    }
};

REGISTER_SCREEN(RaillexBinClassicTrackScreenViewBehaviour, RaillexBinClassicTrackScreenController);

} // namespace Nimbra
