#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game.h"

namespace Engine {
class Animator;
}

namespace Nimbra {

class CarRepresentationViewBehaviour;
class tooltip;
struct BackendResult;

/// The panel of the car hub that ends a car's refuel wait at once: with a free refuel while the player has one, else
/// for hard currency in proportion to the time left. The server does the refuel; the panel closes once the car has
/// fuel again.
class RefuelPopUpScreenViewBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    /// "Hide", from the end of the exit animation.
    void OnMessage(std::string_view method, const std::string& argument) override;

    /// Shows the panel, setting it up the first time.
    void Open();
    void EnableButtons() { SetButtonsInteractable(true); }
    void disableButtons() { SetButtonsInteractable(false); }
    /// The end of the exit animation.
    void Hide();

    void GoBack();
    void GoTrack();
    void GoGarage();
    void Refuel();

    /// The whole remaining wait, priced up to the next whole unit.
    static int Price(double secondsLeft, int refuelCost, float refuelSeconds);

    Ref<CarRepresentationViewBehaviour> CarRepresentation() const { return _carRepresentation; }
    Ref<Button> GarageButton() const { return _garageButton; }
    Ref<Button> TrackButton() const { return _trackButton; }

    /// Set by the hub.
    Event<> GoToGarageFunc;
    std::function<void()> GoToTrack;
    Event<> OnUpdateTick;
    Event<> OnRefuelRequest;

private:
    void SetUp();
    void RefreshCar();
    double SecondsLeft() const;
    int CurrentPrice() const;
    void ShowPrice();
    void SetButtonsInteractable(bool interactable);
    void Tick();
    void OnPaidRefuelPressed();
    Routine WaitForRefuel(std::shared_ptr<BackendResult> request);
    Routine ShowHardCurrencyMessage(int price, int owned);

    Ref<CarRepresentationViewBehaviour> _carRepresentation;
    Ref<Button> _refuelButton;
    Ref<Button> _freeRefuelButton;
    Ref<Text> _freeRefillsLeft;
    Ref<SceneObject> _glimmer;
    Ref<Button> _trackButton;
    Ref<Button> _garageButton;
    Ref<Button> _backButton;
    Ref<Button> _backgroundBackButton;
    Ref<Text> _refuelCostText;
    Ref<tooltip> _tooltip_RejuiceFree;
    Ref<tooltip> _tooltip_RejuiceTrack;
    Ref<Text> _refuelDescription;
    Ref<Text> _noButtonText;
    Ref<Animator> _animator;
    std::string OnPurchaseFuel = "event:/UI/UI_Car_Select";
    std::string OnInsufficientFunds = "event:/UI/Race_Event_Not_Available";

    bool _setUp = false;
    bool _refuelRequestDone = false;
    float _elapsedTime = 1;
    std::shared_ptr<BackendResult> _refuelResult;
    bool _paysWithHardCurrency = false;
};

} // namespace Nimbra
