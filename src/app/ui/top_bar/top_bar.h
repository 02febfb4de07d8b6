#pragma once

#include "app/ui/top_bar/i_top_bar.h"
#include "app/ui/ui_screen_controller.h"

namespace Engine {
class Animator;
}

namespace Nimbra {

class DriverLevelViewBehaviour;
class NimbraMetaStateContext;

class TopBarViewBehaviour : public UIScreenViewBehaviour {
public:
    using TopBarButton = Nimbra::TopBarButton;

    /// A button, with the group that fades it and switches its input.
    struct ButtonCanvasGroup {
        void Bind(Fields& fields);

        TopBarButton topBarButton = TopBarButton::Invalid;
        Ref<CanvasGroup> canvasGroup;
        Ref<Button> button;
    };

    /// What lies beneath a button that the city path may close, to take the presses that the button lets through.
    struct ClosedButtonCatcher {
        void Bind(Fields& fields);

        TopBarButton topBarButton = TopBarButton::Invalid;
        Ref<Button> button;
    };

    void Bind(Fields& fields) override;

    bool BackButtonVisible() const { return _backButtonRoot->ActiveSelf(); }
    void SetBackButtonVisible(bool visible) { _backButtonRoot->SetActive(visible); }
    /// Absent when the bar has none.
    Ref<Button> HardCurrencyButton() const {
        const auto entry =
            std::ranges::find(ButtonCanvasGroups, TopBarButton::HardCurrency, &ButtonCanvasGroup::topBarButton);
        return entry == ButtonCanvasGroups.end() ? nullptr : entry->button;
    }

    std::vector<ButtonCanvasGroup> ButtonCanvasGroups;
    Ref<Text> SoftCurrency;
    Ref<Text> HardCurrency;
    std::vector<ClosedButtonCatcher> ClosedButtonCatchers;
    /// Says why a pressed button is closed; its target follows the published "closedNoteFor".
    Ref<SceneObject> ClosedNote;

private:
    Ref<SceneObject> _backButtonRoot;
};

/// The strip of buttons above the screens: which of them show, and where they lead.
class TopBarController : public UIScreenController<TopBarViewBehaviour>, public ITopBar {
public:
    void OverrideBackButtonFunction(TopBarOverride action) override {
        _overrides[TopBarButton::Back] = std::move(action);
    }
    /// What the back button runs instead of its own, if a screen has installed something.
    TopBarOverride BackButtonOverride() const override {
        const TopBarOverride* action = _overrides.Find(TopBarButton::Back);
        return action ? *action : TopBarOverride{};
    }
    void OverrideShopButtonFunction(TopBarOverride action) override {
        _overrides[TopBarButton::Shop] = std::move(action);
    }
    void OverrideHCButtonFunction(TopBarOverride action) override {
        _overrides[TopBarButton::HardCurrency] = std::move(action);
    }
    void OverrideSCButtonFunction(TopBarOverride action) override {
        _overrides[TopBarButton::SoftCurrency] = std::move(action);
    }
    void DropOverridesOf(const Object& owner) override {
        for (auto& [button, action] : _overrides) {
            if (action.owner.Get() == &owner)
                action = {};
        }
    }
    void AllowInputOnTopBar(bool allow) override;
    void SetupTopBarMode(TopBarState state) override;

    TopBarState CurrentTopBarState() const { return _tbState; }
    void SetCurrentContext(Ref<NimbraMetaStateContext> context) { _currentContext = context; }
    void SetCurrentScreen(Ref<IUIScreenController> screen, CityPathWays cityPathWays) {
        _currentScreen = screen;
        _currentScreenCityPathWays = cityPathWays;
    }
    bool IsInScreen(const UIScreenIdentifier& screen) const;

    /// A button that the bar lacks is absent, and changing it does nothing.
    Ref<Button> GetButton(TopBarButton kind) const;
    Ref<CanvasGroup> GetCanvasGroup(TopBarButton kind) const;
    void AllowInputOnButton(TopBarButton kind, bool allow);
    void ActivateButton(TopBarButton kind, bool on);

    /// The back key: goes back where the back button would, and otherwise puts the game into the background.
    void EscapeButtonPressed();
    void Update(float deltaTime) override;

private:
    void OnInitView() override;
    void OnApplicationInitialised();
    void RefreshInventory();
    void RefreshDriverLevelButton();
    /// The level on the driver-level button, when the bar has one.
    Ref<DriverLevelViewBehaviour> DriverLevelBadge() const;
    void RefreshMissionButton();
    void RestrictForOnboarding();
    /// While the city path restricts the player, the shown buttons that take no press are drawn dimmed.
    void DimClosedButtons() const;
    /// For a press on a button that the city path keeps closed: what opens it.
    void SayWhyClosed(TopBarButton kind);
    bool KeepsWaysOnTheCityPath() const;
    void SetShopAttracting(bool attracting);
    const TopBarViewBehaviour::ButtonCanvasGroup* GetButtonCanvasGroup(TopBarButton kind) const;
    bool IsBackButtonOn() const;

    void OnPressed(TopBarButton kind);
    void GoHome();
    void StartScan();
    void OpenShop(int section);
    void OpenBarScreen(ScreenEnums screen);
    Ref<IUIScreenController> Caller() const;
    void RememberOpened(ScreenEnums screen);
    void ForgetOpened();

    TopBarState _tbState = TopBarState::Off;
    Ref<NimbraMetaStateContext> _currentContext;
    Ref<IUIScreenController> _currentScreen;
    CityPathWays _currentScreenCityPathWays = CityPathWays::Closed;
    OrderedMap<TopBarButton, TopBarOverride> _overrides;
    /// The screen that the bar itself opened. While there is one, its other screens open without history, so that
    /// going back from any of them returns to where the player was.
    std::optional<UIScreenIdentifier> _topBarScreenPushed;
    Ref<Animator> _shopButtonAnimator;
    bool _shopButtonAnimating = false;
    /// In real seconds.
    double _closedNoteHidesAt = 0;
};

/// Switches input on the running game's top bar; does nothing while there is no bar.
void AllowTopBarInput(bool allow);

} // namespace Nimbra
