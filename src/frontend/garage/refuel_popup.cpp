/*
 * Runs the refuel panel as a loop of one tick a second around a single car card. The first Open
 * adds the listeners; after that Tick re-reads the countdown, the price and the number of free
 * refuels. Both refuel buttons lead to Refuel, which sends one request, and WaitForRefuel takes up
 * the answer. While `_refuelResult` is set a request is running, and Refuel, GoBack, GoTrack and
 * GoGarage do nothing. The tick that finds fuel in the car closes the panel through GoBack.
 */
#include "frontend/garage/refuel_popup.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/tooltips/tooltip.h"
#include "app/ui/top_bar/top_bar.h"
#include "audio/audio_manager_sound.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "engine/animation/animator.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

// Looks the car up afresh by the id on the blackboard; an id that matches no car gives nullopt.
std::optional<CarData> HubCar() {
    const auto instance =
        PlayerInventory::TryGetCarInstanceById(DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA));
    return instance ? std::optional(CarData(*instance)) : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(RefuelPopUpScreenViewBehaviour);

void RefuelPopUpScreenViewBehaviour::Bind(Fields& fields) {
    fields.Optional("_carRepresentation", _carRepresentation);
    fields.Optional("_refuelButton", _refuelButton);
    fields.Optional("_freeRefuelButton", _freeRefuelButton);
    fields.Optional("_freeRefillsLeft", _freeRefillsLeft);
    fields.Optional("_glimmer", _glimmer);
    fields.Optional("_trackButton", _trackButton);
    fields.Optional("_garageButton", _garageButton);
    fields.Optional("_backButton", _backButton);
    fields.Optional("_backgroundBackButton", _backgroundBackButton);
    fields.Optional("_refuelCostText", _refuelCostText);
    fields.Optional("_tooltip_RejuiceFree", _tooltip_RejuiceFree);
    fields.Optional("_tooltip_RejuiceTrack", _tooltip_RejuiceTrack);
    fields.Optional("_refuelDescription", _refuelDescription);
    fields.Optional("_noButtonText", _noButtonText);
    fields.Required("_animator", _animator);
}

// The cost falls in step with the time left and is rounded up. At 10 for 600 seconds, 90 seconds
// left give 1.5 and so 2, while 60 seconds give exactly 1. No wait left, or a series without a
// refuel time, costs 0, which also keeps zero out of the divisor.
int RefuelPopUpScreenViewBehaviour::Price(double secondsLeft, int refuelCost, float refuelSeconds) {
    if (refuelSeconds <= 0 || secondsLeft <= 0)
        return 0;
    // The tiny subtraction absorbs floating point error: a result a hair above 1 would otherwise
    // be rounded up to 2.
    const double price = std::ceil(secondsLeft * refuelCost / refuelSeconds - 1e-9);
    // Converting a double beyond the range of int is undefined, so the price is capped first.
    return static_cast<int>(std::min(price, double(std::numeric_limits<int>::max())));
}

void RefuelPopUpScreenViewBehaviour::Open() {
    GetObject().SetActive(true);
    // The exchange sets the flag as it reads it, so the listeners are added once however often the
    // panel opens. The buttons are enabled on each opening, because leaving the panel disables
    // them.
    if (!std::exchange(_setUp, true))
        SetUp();
    EnableButtons();
}

void RefuelPopUpScreenViewBehaviour::SetUp() {
    RefreshCar();
    const std::optional<CarData> car = HubCar();
    const bool refuelable = car && car->Meta().Refuelable;
    if (_refuelButton) {
        _refuelButton->OnClick.Add(this, &RefuelPopUpScreenViewBehaviour::OnPaidRefuelPressed);
        if (_freeRefuelButton)
            _freeRefuelButton->OnClick.Add(this, &RefuelPopUpScreenViewBehaviour::Refuel);
        if (refuelable) {
            if (_tooltip_RejuiceFree)
                _tooltip_RejuiceFree->Show();
        } else if (const Ref<SceneObject> container = _refuelButton->GetObject().Parent()) {
            container->SetActive(false);
        }
    }
    for (const Ref<Button>& back : {_backButton, _backgroundBackButton}) {
        if (back)
            back->OnClick.Add(this, &RefuelPopUpScreenViewBehaviour::GoBack);
    }
    if (_trackButton)
        _trackButton->OnClick.Add(this, &RefuelPopUpScreenViewBehaviour::GoTrack);
    if (_garageButton)
        _garageButton->OnClick.Add(this, &RefuelPopUpScreenViewBehaviour::GoGarage);
    if (_refuelDescription) {
        _refuelDescription->SetText(
            Localise(refuelable ? Strings("GENUI_Fuel_SkipMessage") : Strings("GENUI_Fuel_CannotPurchase")));
        if (_noButtonText)
            _noButtonText->SetText(Localise(refuelable ? Strings("GENUI_Fuel_No") : Strings("GENUI_OK")));
    }
    // Tick raises this event near the end of the wait and after an answer, so the card has the
    // car's new state before Tick tests for fuel.
    OnRefuelRequest.Add(this, &RefuelPopUpScreenViewBehaviour::RefreshCar);
    if (!_carRepresentation || !_carRepresentation->HasData())
        return;

    _carRepresentation->Refresh();
    ShowPrice();
    // A car of the S+ series gets the track button and never the garage button; other cars get the
    // garage button only while UI_RACE_GARAGE is true.
    const bool trackCar = _carRepresentation->Data().SeriesName() == "S+";
    Show(_garageButton, DataManager::global().Get(Keys::UI_RACE_GARAGE) && !trackCar);
    Show(_trackButton, trackCar);
    if (trackCar && _tooltip_RejuiceTrack)
        _tooltip_RejuiceTrack->Show();
}

void RefuelPopUpScreenViewBehaviour::RefreshCar() {
    if (const std::optional<CarData> car = HubCar(); car && _carRepresentation)
        _carRepresentation->SetData(*car);
}

/// The whole remaining wait: the card's countdown leaves whole days out.
double RefuelPopUpScreenViewBehaviour::SecondsLeft() const {
    if (!_carRepresentation || !_carRepresentation->HasData())
        return 0;
    return std::chrono::duration<double>(_carRepresentation->Data().RefuelTimeRemaining()).count();
}

int RefuelPopUpScreenViewBehaviour::CurrentPrice() const {
    if (!_carRepresentation || !_carRepresentation->HasData())
        return 0;
    const CarSeriesDefinition& series = _carRepresentation->Data().SeriesDefinition();
    return Price(SecondsLeft(), series.RefuelCost, series.RefuelSeconds);
}

void RefuelPopUpScreenViewBehaviour::ShowPrice() {
    if (_refuelCostText)
        _refuelCostText->SetText(std::to_string(CurrentPrice()));
}

void RefuelPopUpScreenViewBehaviour::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : {_freeRefuelButton, _refuelButton, _trackButton, _backButton, _garageButton}) {
        if (button)
            button->SetInteractable(interactable);
    }
}

void RefuelPopUpScreenViewBehaviour::OnUpdate() {
    // `_elapsedTime` starts at 1, so the first update ticks at once. Taking 1 off rather than
    // clearing it keeps the remainder: 1.25 leaves 0.25 towards the next tick.
    _elapsedTime += Time::UnscaledDelta();
    if (_elapsedTime < 1)
        return;
    Tick();
    _elapsedTime -= 1;
}

void RefuelPopUpScreenViewBehaviour::Tick() {
    OnUpdateTick();
    if (!_carRepresentation || !_carRepresentation->HasData())
        return;
    _carRepresentation->Refresh();
    ShowPrice();
    // Once a request has been answered the flag stays set, so each later tick re-reads the car,
    // and one that has fuel closes the panel in the same tick.
    if (SecondsLeft() <= 1 || _refuelRequestDone)
        OnRefuelRequest();
    if (_carRepresentation->Data().HasFuel())
        GoBack();

    const int tokens = PlayerInventory::GetCurrencyOwned(Currencies::Refuel);
    _paysWithHardCurrency = tokens <= 0;
    Show(_freeRefuelButton, tokens > 0);
    if (tokens > 0 && _freeRefillsLeft)
        _freeRefillsLeft->SetText("(" + std::to_string(tokens) + ")");
}

/// Without free refuels, the paid button checks the price against the hard currency first.
void RefuelPopUpScreenViewBehaviour::OnPaidRefuelPressed() {
    if (!_paysWithHardCurrency)
        return Refuel();
    // The price is worked out at the press, not taken from the label. Owning exactly the price is
    // enough: 5 against 5 refuels, 6 against 5 brings up the message.
    const int price = CurrentPrice();
    const int owned = PlayerInventory::GetCurrencyOwned(Currencies::Hard);
    if (price > owned)
        StartRoutine(ShowHardCurrencyMessage(price, owned));
    else
        Refuel();
}

void RefuelPopUpScreenViewBehaviour::Refuel() {
    // A set `_refuelResult` means an answer is still awaited, so a second press sends nothing.
    if (_refuelResult || !_carRepresentation || !_carRepresentation->HasData())
        return;
    disableButtons();
    AudioManagerUISound::PlayUISound(OnPurchaseFuel);
    RequestCarRefuel request;
    request.carId = _carRepresentation->Data().InstanceID();
    const std::string race = DataManager::global().TryGet(Keys::SELECTED_RACE).value_or("");
    request.context = race.empty() ? "Garage" : race;
    _refuelResult = BackendManager::Instance()->Send(request);
    Show(_glimmer, false);
    StartRoutine(WaitForRefuel(_refuelResult));
}

// `_refuelResult` stays set until the error display is over, so GoBack refuses until then. It has
// to be cleared before the buttons come back, as they have no effect while it is set. If the car
// has fuel, they stay disabled and the next tick closes the panel.
Routine RefuelPopUpScreenViewBehaviour::WaitForRefuel(std::shared_ptr<BackendResult> request) {
    co_await request;
    co_await ShowBackendError(request);
    _refuelResult = nullptr;
    _refuelRequestDone = true;
    // A refused or stale refuel leaves the car as it was, so the player may try again or leave.
    RefreshCar();
    if (_carRepresentation && _carRepresentation->HasData() && !_carRepresentation->Data().HasFuel())
        EnableButtons();
}

Routine RefuelPopUpScreenViewBehaviour::ShowHardCurrencyMessage(int price, int owned) {
    if (auto* analytics = Analytics())
        analytics->PostInsufficientCurrencyEvent(price, owned, true, "Rejuice");
    AudioManagerUISound::PlayUISound(OnInsufficientFunds);
    const auto answer =
        UIMessageBox::Show(MessageBoxType::CancelPurchase, Strings("MsgBoxHeader_Hard"), Strings("MsgBoxBody_Hard"));
    co_await answer;
    if (!answer->DidSucceed || answer->Data != MessageBoxButton::Purchase)
        co_return;
    // The purchase itself is left to the top bar: its hard currency button is raised as if the
    // player had pressed it.
    if (const Ref<SceneObject> bar = SceneObject::FindWithTag("TopBar")) {
        if (const Ref<TopBarViewBehaviour> view = bar->GetComponent<TopBarViewBehaviour>()) {
            for (const auto& entry : view->ButtonCanvasGroups) {
                if (entry.topBarButton == TopBarButton::HardCurrency && entry.button)
                    entry.button->OnClick();
            }
        }
    }
}

void RefuelPopUpScreenViewBehaviour::GoBack() {
    if (_refuelResult)
        return;
    disableButtons();
    // The object stays active while the animation plays; the message at its end reaches OnMessage,
    // which calls Hide.
    _animator->Play("Exit");
}

void RefuelPopUpScreenViewBehaviour::GoTrack() {
    if (_refuelResult)
        return;
    disableButtons();
    // An empty std::function throws when called, so an unset target is skipped.
    if (GoToTrack)
        GoToTrack();
}

void RefuelPopUpScreenViewBehaviour::GoGarage() {
    if (_refuelResult)
        return;
    disableButtons();
    GoToGarageFunc();
}

void RefuelPopUpScreenViewBehaviour::OnMessage(std::string_view method, const std::string& /*argument*/) {
    if (method == "Hide")
        Hide();
}

void RefuelPopUpScreenViewBehaviour::Hide() {
    GetObject().SetActive(false);
}

} // namespace Nimbra
