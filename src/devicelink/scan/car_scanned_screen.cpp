/*
 * Takes a scanned tag's record from the transition data, has the server confirm the car, and leads
 * on to the ceremony screen or back. Activation marks scanning as busy, blocks the system back key
 * and starts GetScannedCarRoutine, which fills the panel, sends the request and checks the reply.
 * A confirmed car passes to TransitionToCeremony, which loads it before the screen changes; other
 * outcomes end in BackOutScreen, a failed or unusable reply with a message box first. Deactivation
 * stops the routine and lifts the key block at its start, and clears the busy mark at its end.
 */
#include "devicelink/scan/car_scanned_screen.h"

#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/ui/message_box/ui_message_box.h"
#include "audio/audio_manager_sound.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "backend/server/state_update.h"
#include "carview/factory/car_factory.h"
#include "carview/showroom/car_reveal_animator.h"
#include "carview/showroom/garage.h"
#include "devicelink/scan/car_scan_service.h"
#include "engine/ui/graphics.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/cars/car_data.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "progression/rewards/reward_screen_data.h"

#include <set>

namespace Nimbra {

REGISTER_SCREEN(CarScannedScreenViewBehaviour, CarScannedScreenController);
REGISTER_COMPONENT(CarScannedLoadingAnimatedElement);
REGISTER_COMPONENT(CarScannedMessageBoxAnimatedElement);

namespace {

// 50 seconds, handed to Send as the limit for the scan request.
constexpr int CarScanTimeoutMillis = 50000;

/// The first car that the reply reports: a scanned car among the session's cars, else among the owned ones.
const ServerCar* FirstReportedCar(const ServerStateUpdate* update) {
    if (!update)
        return nullptr;
    // The order of this list is the order of preference, and just the front car of a list counts:
    // with session cars A and B and owned car C, the answer is A. The pointer leads into the
    // update, so it is good only while the update lives.
    for (const ServerCarsUpdate* cars : {&update->sessionCarsUpdate, &update->ownedCarsUpdate}) {
        if (!cars->cars.empty())
            return &cars->cars.front();
    }
    return nullptr;
}

} // namespace

void CarScannedMessageBoxAnimatedElement::Bind(Fields& fields) {
    fields.Required("_carName", CarName);
}

void CarScannedScreenViewBehaviour::Bind(Fields& fields) {
    fields.Required("_carImage", CarImage);
    fields.Required("_carName", CarName);
    fields.Required("_carBrand", CarBrand);
    fields.Required("_loadingElement", LoadingElement);
    fields.Required("_messageBoxElement", MessageBoxElement);
}

AsyncResult CarScannedScreenViewBehaviour::ShowLoadingScreen() {
    const AsyncResult result = NewResult();
    StartRoutine(ActivateAnimatedElement(LoadingElement, result));
    AudioManagerUISound::PlayUISound("event:/Loopway/ScanLoopway");
    return result;
}

AsyncResult CarScannedScreenViewBehaviour::HideLoadingElement() {
    const AsyncResult result = NewResult();
    StartRoutine(DeactivateAnimatedElement(LoadingElement, result));
    return result;
}

AsyncResult CarScannedScreenViewBehaviour::ShowMessageBox(const std::string& carName) {
    MessageBoxElement->CarName->SetText(carName);
    const AsyncResult result = NewResult();
    StartRoutine(ActivateAnimatedElement(MessageBoxElement, result));
    return result;
}

// Both parameters are taken by value, so the routine holds them across its waits. The result
// succeeds after the former element has gone and the new one is shown, which is what a caller
// awaiting ShowLoadingScreen relies on.
Routine CarScannedScreenViewBehaviour::ActivateAnimatedElement(Ref<UIAnimatedElement> element, AsyncResult result) {
    if (_activeElement)
        co_await _activeElement->DeactivateAsync();
    _activeElement = element;
    co_await element->ActivateAsync();
    result->SetSuccess();
}

Routine CarScannedScreenViewBehaviour::DeactivateAnimatedElement(Ref<UIAnimatedElement> element, AsyncResult result) {
    co_await element->DeactivateAsync();
    // Another element may have become the active one during the wait; it must stay recorded, or
    // the next activation would not take it down.
    if (_activeElement == element)
        _activeElement = {};
    result->SetSuccess();
}

void CarScannedScreenController::OnActivationStart() {
    SetBusy(true);
    if (const auto app = ApplicationBehaviour::Instance()) {
        app->RaiseSystemBackBlock();
        // Remembers that this screen raised the block, so that OnDeactivationStart lowers it once
        // and not at all if no application was there to raise it.
        _blocksBackKey = true;
    }
    _scanRoutine = RoutineRunner::StartRoutine(GetScannedCarRoutine());
}

void CarScannedScreenController::OnDeactivationStart() {
    // A scan still waiting for its reply ends here, so it cannot open a box or change screens
    // after the player has left.
    RoutineRunner::StopRoutine(std::exchange(_scanRoutine, {}));
    if (const auto app = ApplicationBehaviour::Instance(); app && std::exchange(_blocksBackKey, false))
        app->LowerSystemBackBlock();
}

void CarScannedScreenController::OnDeactivationEnd() {
    SetBusy(false);
}

// The flag lives in the shared scan service; without a context or a service there is nothing to
// mark.
void CarScannedScreenController::SetBusy(bool busy) const {
    if (const auto context = Context(); context && context->CarScanService())
        context->CarScanService()->IsProcessingScan = busy;
}

// Fills the panel's image and two texts. CarData is built only for a known model; an unknown one,
// or one without sprites, gets the error title, no image and an empty brand. This changes the
// display alone: the routine still asks the server in both cases.
void CarScannedScreenController::ShowCar(const Nimbra::ScannedCarData& scanned, bool modelKnown) {
    const std::optional<CarData> car =
        modelKnown ? std::optional(CarData(scanned.Apn, CarInstanceType::Physical)) : std::nullopt;
    if (car && car->AreDynamicCarSpritesAvailable()) {
        View->CarImage->SetSprite(car->CarCardImage());
        // The other branch switches the image object off, so it has to be switched on again here.
        View->CarImage->GetObject().SetActive(true);
        View->CarName->SetText(car->ModelShortName());
        View->CarBrand->SetText(car->ManufacturerName());
        return;
    }
    View->CarImage->GetObject().SetActive(false);
    View->CarName->SetText(Localise(Strings("ERROR_TitleError")));
    View->CarBrand->SetText("");
}

// Runs the whole scan in one sequence: show the panel, note the cars already held, ask the server,
// then choose between ceremony, assets notice and error box. Without transition data it shows the
// panel and goes straight back.
Routine CarScannedScreenController::GetScannedCarRoutine() {
    const auto data = SequencedGetTransitionData<TransitionData>();
    if (!data) {
        co_await View->ShowLoadingScreen();
        BackOutScreen();
        co_return;
    }
    const Nimbra::ScannedCarData scanned = data->ScannedCarData;
    const bool modelKnown = CarData::APNExists(scanned.Apn);
    // The texts and the image are set before the panel is activated, so it does not appear with
    // old contents.
    ShowCar(scanned, modelKnown);
    co_await View->ShowLoadingScreen();

    // Taken before the request goes out, so that a car which the reply brings into the inventory
    // cannot count as held before.
    std::set<std::string> heldBefore;
    for (const CarInstanceData& car : PlayerInventory::PhysicalCarInstanceData())
        heldBefore.insert(car.Id);

    RequestCarScan request;
    request.sig = scanned.Signature;
    request.uri = scanned.NFCURIRecord();
    const std::shared_ptr<BackendResult> result =
        ApplicationBehaviour::BackendManager()->Send(request, CarScanTimeoutMillis);
    co_await result;

    if (result->Succeeded()) {
        // This points into the reply, which the shared result keeps alive for the rest of the
        // routine. It is null when the reply reports no car.
        const ServerCar* first = FirstReportedCar(result->ServerStateUpdate.get());
        const CarInstanceData confirmed = first ? CarInstanceData(*first) : CarInstanceData();
        const auto factory = ApplicationBehaviour::CarFactory();
        // The ceremony needs four things: a known model, a reported car, the same model number in
        // both, and its assets on hand. If the tag says 12 and the first reported car is 15, the
        // ceremony is skipped.
        if (modelKnown && first && confirmed.APN == scanned.Apn && factory &&
            factory->AreAllCarAssetsAvailable(scanned.Apn)) {
            co_await TransitionToCeremony(CarData(confirmed), heldBefore.contains(confirmed.Id));
            _scanRoutine = {};
            co_return;
        }
        // A reply can succeed and still carry an error. Without one the assets notice ends the
        // scan; with one, control falls through to the error box below.
        if (!result->Error) {
            co_await CarFactory::ShowAssetsUnavailableMSGBox();
            BackOutScreen();
            co_return;
        }
    }
    // A failed request may carry no error, so a default one supplies the title and text.
    const BackendError error = result->Error.value_or(BackendError{});
    co_await UIMessageBox::Show(MessageBoxType::Ok, error.Title(), error.ToString());
    BackOutScreen();
}

// Loads the car into the showroom, then queues the change to the ceremony screen. The car is taken
// by value, so the routine owns it across the wait for loading.
Routine CarScannedScreenController::TransitionToCeremony(CarData car, bool heldBefore) {
    const auto context = Context();
    const auto animator = context ? context->CarRevealAnimator() : nullptr;
    const AsyncResult loaded = NewResult();
    if (animator)
        co_await animator->LoadCar(loaded, car);
    else
        loaded->SetFailure("The front end has no showroom");

    const auto garage = context ? context->Garage() : nullptr;
    // A failed load is no obstacle when the garage already has a car of this model on show; the
    // screen backs out only if both fail.
    const bool showsScannedModel = garage && garage->HasSpawnedCar() && garage->SpawnedCarData().APN() == car.APN();
    if (!loaded->DidSucceed && !showsScannedModel) {
        BackOutScreen();
        co_return;
    }
    const auto ceremony = std::make_shared<CarCeremonyTransitionData>(car);
    ceremony->validateReplaceUserCar = true;
    // Loading was dealt with above, so the ceremony is told not to do it again.
    ceremony->loadCar = false;
    ceremony->heldBefore = heldBefore;
    // The data must be in place before the queued transition runs, because the ceremony screen is
    // opened with this sequence.
    SequencedSetTransitionData(ScreenEnums::CAR_CEREMONY_SCREEN, ceremony);
    // The player has no button here, and the back key is held.
    WhenScreensCanChange(
        [this] { TransitionScreenNoFlow(UIActions::SetScreen, ScreenEnums::CAR_CEREMONY_SCREEN, Sequence()); });
}

} // namespace Nimbra
