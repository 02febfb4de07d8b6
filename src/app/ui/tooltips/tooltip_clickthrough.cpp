/*
 * Leads the player through the tooltipData steps below a walkthrough, with one step visible at a
 * time. OnStart collects the steps and settles which button belongs to the walkthrough, Activate
 * shows the step at `_step`, and OnClick moves `_step` on until the list ends and the owning
 * tooltip is hidden. A step can hold the button back, accept a top bar button as its click, or
 * scroll something into view. The top bar is shared with other screens, so the listener on the
 * walkthrough's own bar button comes off whenever the walkthrough is disabled.
 */
#include "app/ui/tooltips/tooltip_clickthrough.h"

#include "app/core/activation_callbacks.h"
#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/top_bar/top_bar.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/store/store_screen.h"

namespace Nimbra {

REGISTER_COMPONENT(tooltipData);
REGISTER_COMPONENT(tooltipScroller);
REGISTER_COMPONENT(tooltipClickthrough);
REGISTER_COMPONENT(ObjectActiveSetter_ToolTips);

void tooltipData::Bind(Fields& fields) {
    fields.Optional("Behaviour", Behaviour);
    fields.Optional("RemoveOnClickOrTopBarButton", RemoveOnClickOrTopBarButton);
    fields.Optional("TopBarButton", TopBarButton);
}

void tooltipScroller::Bind(Fields& fields) {
    fields.Required("UseCase", UseCase);
    fields.Optional("_storeScroller", _storeScroller);
    fields.Optional("StorePosition", StorePosition);
    fields.Optional("_rectScroller", _rectScroller);
    fields.Optional("_normalisedPosition", _normalisedPosition);
    fields.Optional("_timeToTake", _timeToTake);
    fields.Optional("_scrollCurve", _scrollCurve);
}

void tooltipScroller::Scroll() {
    using Section = StoreScroller::StoreScrollPosition;
    // Scroll casts one enum to the other by number, so a shift in the numbering of these two
    // values stops the build.
    static_assert(static_cast<int>(StoreScrollPosition::FullStock) == static_cast<int>(Section::FullStock) &&
                  static_cast<int>(StoreScrollPosition::DailyDeal) == static_cast<int>(Section::DailyDeal));
    if (UseCase == ScrollerUse::Store && _storeScroller)
        _storeScroller->LerpToScrollerPosition(static_cast<Section>(StorePosition));
    else if (UseCase == ScrollerUse::Generic && _rectScroller)
        RoutineRunner::StartRoutine(ScrollRoutine());
}

// Moves the view a little each frame along the curve. With a start of 0.2, a target of 1 and a
// curve value of 0.5, the position is 0.6. A `_timeToTake` of 0 skips the loop, and with it the
// division, and lands on the target at once.
Routine tooltipScroller::ScrollRoutine() {
    const float start = _rectScroller->NormalisedPosition().x;
    for (float elapsed = 0; elapsed < _timeToTake; elapsed += Time::Delta()) {
        _rectScroller->SetHorizontalPosition(
            Math::LerpUnclamped(start, _normalisedPosition, _scrollCurve.Evaluate(elapsed / _timeToTake)));
        co_await NextFrame{};
    }
    // The loop ends before the elapsed time is evaluated at its full length, so the last frame may
    // fall short of the target.
    _rectScroller->SetHorizontalPosition(_normalisedPosition);
}

void tooltipClickthrough::Bind(Fields& fields) {
    fields.Optional("_button", _button);
    fields.Optional("_image", _image);
    fields.Optional("_touchCollider", _touchCollider);
    fields.Optional("_topBarButton", _topBarButton);
}

void tooltipClickthrough::OnStart() {
    _begun = true;
    _datas = GetObject().GetComponentsInChildren<tooltipData>(true);
    // The bar's button takes precedence. If the bar has no such button, whatever the template
    // bound stays in use.
    if (_topBarButton != TopBarButton::Invalid) {
        if (const Ref<Button> button = FollowTopBarButton(_topBarButton, true)) {
            _button = button;
            _image = button->GetObject();
        }
    } else if (!_touchCollider && !_button) {
        // With nothing bound, the walkthrough looks for a button on its own object. Without that
        // either, no press could move it on, so it hides itself and its steps.
        _button = GetComponent<Button>();
        _image = GetObject();
        if (!_button) {
            HideSteps();
            return GetObject().SetActive(false);
        }
    }
    Activate();
}

void tooltipClickthrough::OnEnable() {
    // The flag is cleared before the restart, so later activations only take up the bar's button
    // again. OnStart adds that listener itself, hence the return.
    if (std::exchange(_startsAgain, false))
        return OnStart();
    if (_begun)
        ListenToTopBarButton(true);
}

void tooltipClickthrough::OnDisable() {
    Deactivate();
    // Out of sight, as on a screen that waits for its next visit, the bar's button is not its own.
    ListenToTopBarButton(false);
}

void tooltipClickthrough::Rewind() {
    HideSteps();
    _step = 0;
    _currentData = nullptr;
    // One that has never started starts by itself when it is first shown.
    _startsAgain = _begun;
}

void tooltipClickthrough::OnUpdate() {
    // This runs again each frame while no step is current or a Dismiss step shows, so Deactivate
    // has to bear repeated calls. The step itself stays visible; only its hold on the buttons
    // ends.
    if (!_currentData || _currentData->Behaviour == tooltipData::BehaviourEnum::Dismiss)
        Deactivate();
}

void tooltipClickthrough::OnMessage(std::string_view method, const std::string&) {
    if (method == "OnClick")
        OnClick();
}

void tooltipClickthrough::Activate() {
    HideSteps();
    if (_step < _datas.size()) {
        // Steps whose object is gone are passed over: with A, a lost one and C, the click on A
        // makes `_step` 1, the loop makes it 2, and C shows.
        while (_step < _datas.size() && !_datas[_step])
            ++_step;
        if (_step == _datas.size())
            return Deactivate();
        _currentData = _datas[_step];
        // The target is set before the step is switched on, so the call-out has it when it
        // appears.
        PointAtTopBarButton(*_currentData);
        _currentData->GetObject().SetActive(true);
    }
    if (!_currentData)
        return;

    FollowStepButton(true);
    // Called for either outcome, so that a step after a held one makes the button pressable again.
    SetHeld(_currentData->Behaviour == tooltipData::BehaviourEnum::HoldUntilButtonPressed);
    if (const Ref<tooltipScroller> scroller = _currentData->GetComponent<tooltipScroller>())
        scroller->Scroll();
}

void tooltipClickthrough::Deactivate() {
    if (_button)
        _button->OnClick.Remove(this, &tooltipClickthrough::OnClick);
    // The bar outlives this screen, and nothing else would release its button.
    if (_topBarButton != TopBarButton::Invalid)
        SetHeld(false);

    const Ref<FTUEManager> ftue = ApplicationBehaviour::FTUEManager();
    const Ref<TopBarController> topBar = ApplicationBehaviour::GetTopBarController();
    // While the city path restricts the bar, its input is left as it stands, as opening it here
    // would undo that restriction.
    if (topBar && ftue && !ftue->ShouldRestrictForCityFTUE())
        topBar->AllowInputOnTopBar(true);
}

void tooltipClickthrough::OnClick() {
    if (_currentData) {
        // Stops listening to this step's bar button, or a press of it would also count as a click
        // on the steps that follow.
        FollowStepButton(false);
        // A click does not move a held step on: `_step` stays, and a later Activate shows the same
        // step.
        if (_currentData->Behaviour == tooltipData::BehaviourEnum::HoldUntilButtonPressed)
            return;
    }
    // With three steps, the click on the last makes `_step` 3, which is no index any more, so the
    // walkthrough ends below.
    if (++_step < _datas.size())
        return Activate();

    Deactivate();
    GetObject().SetActive(false);
    if (const Ref<tooltip> owner = GetComponentInParent<tooltip>())
        owner->Deactivate();
}

Ref<Button> tooltipClickthrough::FollowTopBarButton(TopBarButton kind, bool follow) {
    const Ref<TopBarController> topBar = ApplicationBehaviour::GetTopBarController();
    const Ref<Button> button = topBar ? topBar->GetButton(kind) : nullptr;
    if (!button)
        return nullptr;
    // Removing before adding leaves one registration however often this runs. With two, a single
    // press would skip a step.
    button->OnClick.Remove(this, &tooltipClickthrough::OnClick);
    if (follow)
        button->OnClick.Add(this, &tooltipClickthrough::OnClick);
    // The button is opened whether it is followed or not, even if the rest of the bar is closed.
    topBar->AllowInputOnButton(kind, true);
    return button;
}

// Unlike FollowTopBarButton, this leaves alone whether the button takes input.
void tooltipClickthrough::ListenToTopBarButton(bool listen) {
    const Ref<TopBarController> topBar =
        _topBarButton != TopBarButton::Invalid ? ApplicationBehaviour::GetTopBarController() : nullptr;
    const Ref<Button> button = topBar ? topBar->GetButton(_topBarButton) : nullptr;
    if (!button)
        return;
    button->OnClick.Remove(this, &tooltipClickthrough::OnClick);
    if (listen)
        button->OnClick.Add(this, &tooltipClickthrough::OnClick);
}

// Needs a current step; both callers check for one first.
void tooltipClickthrough::FollowStepButton(bool follow) {
    if (_currentData->RemoveOnClickOrTopBarButton)
        FollowTopBarButton(_currentData->TopBarButton, follow);
}

/// While a step is held, presses pass through to the screen behind.
void tooltipClickthrough::SetHeld(bool held) {
    if (!_button)
        return;
    _button->SetInteractable(!held);
    if (_image)
        _image->SetInputBlockedBy(*this, held);
}

/// The bar's button lies outside the screen's template, which can name no item of the bar: a step that points at
/// nothing of its own points at the button that moves it on.
void tooltipClickthrough::PointAtTopBarButton(const tooltipData& step) const {
    // A call-out with a target of its own keeps it. One set here is no longer null, so it also
    // stays when the step shows again.
    Peer* const callout = step.GetObject().GetPeer();
    if (_topBarButton == TopBarButton::Invalid || !_image || !callout || !callout->Has("target") ||
        !callout->Get("target").IsNull())
        return;
    callout->Set("target", _image);
}

void tooltipClickthrough::HideSteps() {
    // The list is empty until OnStart has filled it, so a Rewind before that hides nothing.
    for (const Ref<tooltipData>& step : _datas) {
        if (step)
            step->GetObject().SetActive(false);
    }
}

void ObjectActiveSetter_ToolTips::Bind(Fields& fields) {
    fields.Required("_tooltip", _tooltip);
    fields.Required("_tooltipClickthrough", _tooltipClickthrough);
    fields.Required("_activationCallbacks", _activationCallbacks);
}

void ObjectActiveSetter_ToolTips::OnAwake() {
    _activationCallbacks->OnEnabled.Add(this, [this](Ref<SceneObject>) {
        // Set before the walkthrough runs, so that a tooltip that has not started yet will neither
        // hide itself nor mark itself seen in its own OnStart.
        _tooltip->IgnoreStart = true;
        _tooltipClickthrough->OnStart();
    });
}

} // namespace Nimbra
