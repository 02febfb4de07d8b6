/*
 * Reveals a gained car in the showroom and then settles which car the garage keeps. The controller
 * loads the car if asked to, runs the reveal while a second routine waits for a press that skips
 * it, and then brings up the information. The next button either chains the next unlocked car onto
 * the running sequence or starts the routine that keeps or reverts the car, clears the pending
 * unlocks and moves on. The routine handles are stopped together when the screen deactivates or
 * its view goes away.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/ui/message_box/ui_message_box.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "carview/showroom/car_reveal_animator.h"
#include "carview/showroom/garage.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "progression/rewards/reward_screen_data.h"

namespace Nimbra {
namespace {

// A touch counts only in the phase in which it begins, so a finger already resting on the screen
// does not skip the reveal.
bool AnyPressBegan() {
    return Input::KeyDown(Key::Space) ||
           std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

/// Whether the event that the player is preparing refuses the car.
bool EventRefuses(const CarData& car) {
    const std::optional<std::string> event = DataManager::global().TryGet(Keys::SELECTED_EVENT);
    // With no event chosen, or one that the catalogue does not know, no car is refused. The check
    // also keeps unknown names from reaching EventData.
    if (!event || event->empty() || !Catalogue().CareerEvents.contains(*event))
        return false;
    return !EventData(*event).CarRestrictions().DoesCarMeetCriteria(car);
}

} // namespace

/// The card of the car that has just been revealed in the showroom, and the button that moves on.
class CarCeremonyScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("_carRepresentation", _carRepresentation);
        fields.Required("_nextButton", _nextButton);
        fields.Optional("_ceremonyInformatoin", _ceremonyInformatoin);
        fields.Optional("_loadingIcon", _loadingIcon);
        fields.Optional("_backdrop", _backdrop);
        fields.Optional("_titleText", _titleText);
        fields.Optional("_subtitleText", _subtitleText);
        fields.Optional("_revealing", _revealing);
    }

    void ShowCeremonyInfo(bool shown) const { Show(_ceremonyInformatoin, shown); }

    void HideLoading() const {
        Show(_backdrop, false);
        Show(_loadingIcon, false);
    }

    /// Alone on the screen while the showroom reveals the car, so that the wait says what ends it.
    void ShowRevealing(bool shown) const { Show(_revealing, shown); }

    /// The texts for a car the player already held, which a scan has only brought back into view.
    void SayTheCarWasHeld() const {
        SetText(_titleText, Localise(Strings("CEREMONY_HeldTitle")));
        SetText(_subtitleText, Localise(Strings("CEREMONY_HeldSubtitle")));
        // The waiting notice is bound as a whole object, since ShowRevealing switches it on and
        // off, so its text has to be fetched from it here.
        if (_revealing)
            SetText(_revealing->GetComponent<Text>(), Localise(Strings("CEREMONY_HeldRevealing")));
    }

    Ref<CarRepresentationViewBehaviour> _carRepresentation;
    Ref<Button> _nextButton;

private:
    Ref<SceneObject> _ceremonyInformatoin;
    Ref<SceneObject> _loadingIcon;
    Ref<SceneObject> _backdrop;
    Ref<Text> _titleText;
    Ref<Text> _subtitleText;
    Ref<SceneObject> _revealing;
};

/// Presents a newly gained car: the showroom reveals it, its card follows, and then it becomes the garage's car, or
/// the previous one returns when the event being prepared does not admit it. Further unlocked cars follow in turn.
class CarCeremonyScreenController : public FrontendSequentialScreenController<CarCeremonyScreenViewBehaviour> {
    void OnInitView() override {
        View->_nextButton->OnClick.Add(this, &CarCeremonyScreenController::OnNextClicked);
        View->ShowCeremonyInfo(false);
        View->_carRepresentation->SetShouldShowGlint(false);
        const std::shared_ptr<CarCeremonyTransitionData> data = Data();
        if (!data)
            return;
        // The car was noted as it was gained, and may have been upgraded or raced since: it shows as it is now.
        if (const auto now = data->carData.IsInstance()
                                 ? PlayerInventory::TryGetCarInstanceById(data->carData.InstanceID())
                                 : std::nullopt)
            data->carData = CarData(*now);
        // The refreshed car was written back into the transition data, so the card, the load and
        // the later restriction check work from the same state. A car without an instance, or one
        // the inventory does not find, stays as it was noted.
        View->_carRepresentation->SetData(data->carData);
        if (data->heldBefore)
            View->SayTheCarWasHeld();
        // Only one of the two is started, because LoadCar goes on to the reveal itself. Starting
        // both would run the reveal twice.
        if (data->loadCar)
            _carLoadRoutine = RoutineRunner::StartRoutine(LoadCar(data->carData));
        else
            _carRevealRoutine = RoutineRunner::StartRoutine(DoRevealCelebration());
    }

    void OnActivationStart() override {
        Context()->DisableScanning();
        AttractCameraBehaviour::IsInPopupScreen() = false;
    }

    void OnDeactivationStart() override { StopRoutines(); }
    void OnDeInitView() override { StopRoutines(); }

    std::shared_ptr<CarCeremonyTransitionData> Data() const {
        return SequencedGetTransitionData<CarCeremonyTransitionData>();
    }

    std::shared_ptr<CarRevealAnimator> Reveal() const { return Context()->CarRevealAnimator(); }

    // Each handle is emptied as its routine is stopped, so when both exits call this, the second
    // call has only empty handles to pass on. The skip routine is listed because a reveal stopped
    // midway never reaches the line that ends it.
    void StopRoutines() {
        for (RoutineHandle* routine : {&_carLoadRoutine, &_carRevealRoutine, &_carRevertOrSelectRoutine, &_skip})
            RoutineRunner::StopRoutine(std::exchange(*routine, {}));
    }

    /// Whatever the load's outcome, the reveal follows.
    Routine LoadCar(CarData car) {
        // The car is a by-value parameter and so lives in the coroutine's own frame across the
        // waits; a reference would depend on the transition data staying alive. The request result
        // is not kept, as nothing here reads it.
        if (const std::shared_ptr<CarRevealAnimator> reveal = Reveal())
            co_await reveal->LoadCar(std::make_shared<AsyncRequestResult>(), car);
        co_await DoRevealCelebration();
        _carLoadRoutine = {};
    }

    Routine DoRevealCelebration() {
        View->HideLoading();
        View->ShowRevealing(true);
        if (const std::shared_ptr<CarRevealAnimator> reveal = Reveal()) {
            // The animator's reveal runs as a routine of its own and reports through this result,
            // which leaves room for the skip routine to listen for a press at the same time.
            const AsyncResult done = std::make_shared<AsyncRequestResult>();
            RoutineRunner::StartRoutine(reveal->DoRevealCelebration(done));
            _skip = RoutineRunner::StartRoutine(SkipAnimation());
            co_await done;
            // If nobody pressed, the skip routine is still polling. Left running, it would take
            // the player's next press, such as the one on the next button, for a wish to skip.
            RoutineRunner::StopRoutine(std::exchange(_skip, {}));
        }
        // Also reached at once when there is no animator, so the player still gets the
        // information.
        View->ShowRevealing(false);
        View->ShowCeremonyInfo(true);
        _carRevealRoutine = {};
    }

    Routine SkipAnimation() {
        while (!AnyPressBegan())
            co_await NextFrame{};
        // Skipping does not end the wait in DoRevealCelebration by itself: that still lasts until
        // the reveal reports that it is done.
        if (const std::shared_ptr<CarRevealAnimator> reveal = Reveal())
            co_await reveal->SkipReveal();
    }

    void OnNextClicked() {
        const std::shared_ptr<CarCeremonyTransitionData> data = Data();
        std::vector<CarData>& unlocked = PlayerInventory::PendingNotifications().UnlockedCars;
        // The front of the list is taken to be the car on show, so a next car needs at least two
        // entries. With A, B and C pending, the first click erases A and chains B, the second
        // erases B and chains C, and the third finds one entry and goes on to select or revert. So
        // only the last car of a chain is offered to the garage.
        if (const ScreenSequence sequence = Sequence(); data && sequence && unlocked.size() > 1) {
            unlocked.erase(unlocked.begin());
            ChainNextCar(*sequence, unlocked.front(), data->validateReplaceUserCar);
            StartSequence(sequence, true);
            return;
        }
        // Further clicks while the message box or the garage is being waited for start nothing, so
        // the car is settled once.
        if (!_carRevertOrSelectRoutine.IsRunning())
            _carRevertOrSelectRoutine = RoutineRunner::StartRoutine(DoCarSelectOrRevert());
    }

    /// The next car's rewards show first, then its own ceremony, then what was left of the sequence.
    static void ChainNextCar(NimbraSequentialScreenTransitionData& sequence, const CarData& car, bool validate) {
        const auto ceremony = std::make_shared<CarCeremonyTransitionData>(car);
        // Sends the next ceremony through LoadCar, so that the showroom gets this car before
        // revealing it.
        ceremony->loadCar = true;
        ceremony->validateReplaceUserCar = validate;
        const auto rewards = std::make_shared<CarRewardsTransitionData>();
        rewards->UnlockedCar = car;
        sequence.SetData(ScreenEnums::CAR_CEREMONY_SCREEN, ceremony);
        sequence.SetData(ScreenEnums::CAR_REWARD_SCREEN, rewards);
        // The sequence takes the last pushed screen first, so the ceremony goes in before the
        // rewards that are to precede it.
        sequence.Push(ScreenEnums::CAR_CEREMONY_SCREEN);
        sequence.Push(ScreenEnums::CAR_REWARD_SCREEN);
    }

    Routine DoCarSelectOrRevert() {
        const std::shared_ptr<CarCeremonyTransitionData> data = Data();
        const std::shared_ptr<CarRevealAnimator> reveal = Reveal();
        // Refusal needs every one of these conditions; without transition data the car counts as
        // admitted and is kept.
        const bool refused =
            data && data->validateReplaceUserCar && Context()->InOrBeyondPreRaceGarage && EventRefuses(data->carData);
        if (refused) {
            co_await UIMessageBox::Show(MessageBoxType::Ok, Strings("CEREMONY_CarResticted_"),
                                        Strings("CarCeremony_Restriction_Body_Basic"));
            if (reveal)
                co_await reveal->RevertSelectedCar();
        } else if (reveal) {
            co_await reveal->ReplaceSelectedCar();
        }
        // Both branches come here, since a refused car has been presented too. An entry left
        // behind would make a later ceremony count one car too many and chain a needless repeat.
        PlayerInventory::PendingNotifications().UnlockedCars.clear();
        DoNext();
        _carRevertOrSelectRoutine = {};
    }

    void DoNext() {
        // Set ahead of the transition, so that a garage load which the transition brings about
        // already finds it.
        if (const std::shared_ptr<Garage>& garage = Context()->Garage())
            garage->DoCameraResetOnLoad = false;
        // Fetched before the transition and held by a shared pointer, so the camera can still be
        // reset whatever the transition does to the context.
        const std::shared_ptr<CarRevealAnimator> reveal = Reveal();
        SequencedTransition(true);
        if (reveal)
            reveal->ResetAttractCamera();
    }

    // An empty handle means that nothing of that kind is under way. When the car is loaded first,
    // the reveal runs inside the load routine and its own handle stays empty.
    RoutineHandle _carRevertOrSelectRoutine;
    RoutineHandle _carRevealRoutine;
    RoutineHandle _carLoadRoutine;
    RoutineHandle _skip;
};

REGISTER_SCREEN(CarCeremonyScreenViewBehaviour, CarCeremonyScreenController);

} // namespace Nimbra
