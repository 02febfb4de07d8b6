#include "app/analytics/event_dispatch.h"
#include "engine/ui/controls.h"
#include "frontend/context/pre_game_screen_data.h"
#include "frontend/onboarding/onboarding_screen.h"

namespace Nimbra {
namespace {

using Slot = FTUEManager::FTUE_Screen;

/// The button container follows the pages from this far along.
constexpr float LastPage = 0.9f;

/// An onboarding step of a pre-game sequence: dismissing it moves the sequence on, leaving no way back to it.
template <class View>
class OnboardingStepController : public FrontendSequentialScreenController<View> {
protected:
    virtual OnboardingRules Rules() const = 0;

    void OnInitView() override {
        this->View->_dismissButton->OnClick.Add(this, &OnboardingStepController::OnDismiss);
        CountOnboardingShowing(*this->View, Rules());
    }

    virtual void OnDismiss() {
        RememberOnboardingDismissal(*this->View, Rules().slot);
        this->SequencedTransition(true);
    }
};

/// A step whose way on shows with every page: Continue reads the pages in turn, and moves the sequence on from the
/// last.
template <class View>
class PagedStepController : public OnboardingStepController<View> {
    void OnDismiss() override {
        if (!this->View->TurnToNextPage())
            OnboardingStepController<View>::OnDismiss();
    }
};

class FTUE_LegalViewBehaviour : public OnboardingViewBehaviour {
public:
    FTUE_LegalViewBehaviour() : OnboardingViewBehaviour(4) {}
};

class FTUE_LegalController : public PagedStepController<FTUE_LegalViewBehaviour> {
    OnboardingRules Rules() const override { return {Slot::Legals, false, "Loopway", "Loopway_LegalView"}; }
};

class FTUE_HowToBoostYourCarBehaviour : public OnboardingViewBehaviour {
public:
    FTUE_HowToBoostYourCarBehaviour() : OnboardingViewBehaviour(4) {}
};

class FTUE_HowToBoostYourCarController : public PagedStepController<FTUE_HowToBoostYourCarBehaviour> {
    OnboardingRules Rules() const override { return {Slot::HowToBoost, false, "Loopway", "Loopway_LegalView"}; }
};

/// The pages of how to join the portal to the track, in their plain or their reactor version.
class ConnectTutorialViewBehaviour : public OnboardingViewBehaviour {
public:
    ConnectTutorialViewBehaviour() : OnboardingViewBehaviour(1) {}

    void Bind(Fields& fields) override {
        OnboardingViewBehaviour::Bind(fields);
        fields.Required("_plainPictures", _plainPictures);
        fields.Required("_reactorPictures", _reactorPictures);
    }

    Ref<SceneObject> _plainPictures;
    Ref<SceneObject> _reactorPictures;
};

template <class View>
class ConnectTutorialController : public OnboardingStepController<View> {
    void OnInitView() override {
        OnboardingStepController<View>::OnInitView();
        const auto tutorial = this->template SequencedGetTransitionData<ConnectTutorialTransitionData>();
        const bool reactor = tutorial && tutorial->_reactorMode;
        this->View->_reactorPictures->SetActive(reactor);
        this->View->_plainPictures->SetActive(!reactor);
        if (this->View->_buttonContainer)
            this->View->_buttonContainer->SetActive(false);
    }

    void Update(float) override { RevealButtonsOnLastPage(*this->View, LastPage); }
};

class FTUE_PortalConnectToClassicTrackViewBehaviour : public ConnectTutorialViewBehaviour {
public:
    void Bind(Fields& fields) override {
        ConnectTutorialViewBehaviour::Bind(fields);
        fields.Required("_ftueScreen", _ftueScreen);
    }

    /// Each of the mini-games' versions of the screen counts on its own.
    Slot _ftueScreen = Slot::PortalConnectToClassicTrack;
};

constexpr const char* ConnectStage = "Loopway_PortalConnect";
constexpr const char* ConnectStageId = "Loopway_PortalConnect_ConnectToClassicTrack";

class FTUE_PortalConnectToClassicTrackController
    : public ConnectTutorialController<FTUE_PortalConnectToClassicTrackViewBehaviour> {
    OnboardingRules Rules() const override { return {View->_ftueScreen, true, ConnectStage, ConnectStageId}; }
};

class FTUE_PortalBoosterConnectViewBehaviour : public ConnectTutorialViewBehaviour {};

class FTUE_PortalBoosterConnectController : public ConnectTutorialController<FTUE_PortalBoosterConnectViewBehaviour> {
    OnboardingRules Rules() const override {
        return {Slot::PortalConnectToClassicTrack, true, ConnectStage, ConnectStageId};
    }
};

class FTUE_PortalPlaySelectionViewBehaviour : public OnboardingViewBehaviour {
public:
    FTUE_PortalPlaySelectionViewBehaviour() : OnboardingViewBehaviour(4) {}

    void Bind(Fields& fields) override {
        OnboardingViewBehaviour::Bind(fields);
        fields.Optional("_numberTimesToShow", NumberTimesToShow);
        fields.Required("_boosterButton", _boosterButton);
    }

    /// The dismiss button is the one for a player with the portal alone.
    Ref<Button> _boosterButton;
};

/// Asks whether the player has the booster, and shows the matching way to join it all to the track.
class FTUE_PortalPlaySelectionController
    : public FrontendSequentialScreenController<FTUE_PortalPlaySelectionViewBehaviour> {
    void OnInitView() override {
        if (auto* analytics = Analytics())
            analytics->PostFTUEStageEvent("Loopway", "Loopway_WhatKindOfPlayer");
        CountOnboardingShowing(*View, {Slot::PortalPlaySelection, false, "Loopway", "Loopway_Portal_Play_Selection"});
        View->_boosterButton->OnClick.Add(
            this, [this] { Choose(ScreenEnums::FTUE_PORTAL_BOOSTER_CONNECT_TO_CLASSIC_TRACK); });
        View->_dismissButton->OnClick.Add(this, [this] { Choose(ScreenEnums::FTUE_PORTAL_CONNECT_TO_CLASSICTRACK); });
    }

    void Choose(ScreenEnums next) {
        RememberOnboardingDismissal(*View, Slot::PortalPlaySelection);
        if (const ScreenSequence sequence = Sequence())
            TransitionScreenNoFlow(UIActions::SetScreen, next, sequence);
    }
};

} // namespace

REGISTER_SCREEN(FTUE_LegalViewBehaviour, FTUE_LegalController);
REGISTER_SCREEN(FTUE_HowToBoostYourCarBehaviour, FTUE_HowToBoostYourCarController);
REGISTER_SCREEN(FTUE_PortalConnectToClassicTrackViewBehaviour, FTUE_PortalConnectToClassicTrackController);
REGISTER_SCREEN(FTUE_PortalBoosterConnectViewBehaviour, FTUE_PortalBoosterConnectController);
REGISTER_SCREEN(FTUE_PortalPlaySelectionViewBehaviour, FTUE_PortalPlaySelectionController);

} // namespace Nimbra
