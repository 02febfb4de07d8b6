/*
 * Runs the bar that the screens share: its balances, which buttons show, which take presses and
 * what a press does. SetupTopBarMode lays the buttons out by mode, then applies the exceptions for
 * the home screen, the city path, the garage, missions and driver level; later ones overrule
 * earlier ones, so their order matters. Being shown (ActivateButton) and taking presses
 * (AllowInputOnButton) are separate, so a button can be visible yet closed. A press goes to an
 * installed override first, else to the current context. A screen opened from the bar is
 * remembered until the player moves on from it.
 */
#include "app/ui/top_bar/top_bar.h"

#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_meta_state_context.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "devicelink/scan/car_scan_service.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/missions/mission_manager.h"
#include "gamedata/mixes/mixes_manager.h"
#include "platform/phone.h"
#include "progression/driverlevel/driver_level_badge.h"
#include "progression/missions/mission_button_controller.h"

namespace Nimbra {
namespace {

using enum TopBarButton;

/// Sections of the store.
constexpr int FirstSection = 0;
constexpr int SoftCurrencySection = 1;
constexpr int HardCurrencySection = 2;

constexpr int ShopAttractLayer = 1;

/// How a shown button that the city path keeps closed is drawn, so that it does not look pressable.
constexpr float ClosedOnTheCityPathAlpha = 0.45f;
/// How long the note on a closed button stays, in seconds.
constexpr double ClosedNoteSeconds = 3;

// Minimal shows back and portal, DriverLevel adds the level button, and Full adds the rest except
// settings, which SetupTopBarMode switches on where it is wanted.
bool IsShownIn(TopBarState mode, TopBarButton kind) {
    switch (kind) {
    case Back:
    case Portal:
        return true;
    case TopBarButton::Settings:
        return false;
    case DriverLevel:
        return mode != TopBarState::Minimal;
    default:
        return mode == TopBarState::Full;
    }
}

// Without a manager nothing is restricted.
bool IsOnboardingRestricted() {
    const Ref<FTUEManager> ftue = ApplicationBehaviour::FTUEManager();
    return ftue && ftue->ShouldRestrictForCityFTUE();
}

/// These interrupt a screen that the bar opened, and return to it.
bool IsRewardScreen(const UIScreenIdentifier& screen) {
    using enum ScreenEnums;
    return screen == GENERIC_REWARDS || screen == CAR_REWARD_SCREEN || screen == CAR_CEREMONY_SCREEN ||
           screen == DRIVER_PROGRESS;
}

} // namespace

REGISTER_SCREEN(TopBarViewBehaviour, TopBarController);

void TopBarViewBehaviour::ButtonCanvasGroup::Bind(Fields& fields) {
    fields.Required("topBarButton", topBarButton);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("button", button);
}

void TopBarViewBehaviour::ClosedButtonCatcher::Bind(Fields& fields) {
    fields.Required("topBarButton", topBarButton);
    fields.Required("button", button);
}

void TopBarViewBehaviour::Bind(Fields& fields) {
    fields.Required("_buttonCanvasGroups", ButtonCanvasGroups);
    fields.Optional("_closedButtonCatchers", ClosedButtonCatchers);
    fields.Optional("_closedNote", ClosedNote);
    fields.Required("_softCurrencyText", SoftCurrency);
    fields.Required("_hardCurrencyText", HardCurrency);
    fields.Required("_backButtonRoot", _backButtonRoot);
}

void TopBarController::OnInitView() {
    // The kind is copied into the handler, which then does not depend on the view's entry.
    for (const auto& entry : View->ButtonCanvasGroups)
        entry.button->OnClick.Add(this, [this, kind = entry.topBarButton] { OnPressed(kind); });
    // A closed button lets presses through, so a separate catcher takes them and explains why
    // nothing happens.
    for (const auto& entry : View->ClosedButtonCatchers)
        entry.button->OnClick.Add(this, [this, kind = entry.topBarButton] { SayWhyClosed(kind); });
    if (const auto application = ApplicationBehaviour::Instance())
        application->OnApplicationInitialised.Add(this, &TopBarController::OnApplicationInitialised);
    _shopButtonAnimator = View->GetComponent<Animator>();
    if (const Ref<DriverLevelViewBehaviour> badge = DriverLevelBadge())
        badge->Initialize();
}

void TopBarController::OnApplicationInitialised() {
    PlayerInventory::OnInventoryChanged().Add(this, &TopBarController::RefreshInventory);
    // The event only tells of changes, so the first balances are fetched by hand.
    RefreshInventory();
}

void TopBarController::RefreshInventory() {
    // The inventory can change while the bar has no view to write to.
    if (!View)
        return;
    const auto balance = [](Currencies currency) {
        return LocalisationManager::NumberToMillions(PlayerInventory::GetCurrencyOwned(currency));
    };
    View->SoftCurrency->SetText(balance(Currencies::Soft));
    View->HardCurrency->SetText(balance(Currencies::Hard));
    RefreshDriverLevelButton();
    RefreshMissionButton();
}

void TopBarController::RefreshMissionButton() {
    if (const Ref<Button> button = GetButton(Missions)) {
        if (const auto badge = button->GetObject().GetComponent<MissionButtonController>())
            badge->RefreshState(IsInScreen(ScreenEnums::MISSIONS));
    }
}

void TopBarController::RefreshDriverLevelButton() {
    if (const Ref<DriverLevelViewBehaviour> badge = DriverLevelBadge())
        badge->SetTier();
    const Ref<Button> button = GetButton(DriverLevel);
    // At player level 0 the button is hidden even in the modes that include it. In Minimal nothing
    // is changed here, so it stays hidden at level 5 too.
    if (button && (_tbState == TopBarState::Full || _tbState == TopBarState::DriverLevel))
        button->GetObject().SetActive(PlayerInventory::GetStat(PlayerStats::PlayerLevel) != 0);
}

Ref<DriverLevelViewBehaviour> TopBarController::DriverLevelBadge() const {
    const Ref<Button> button = GetButton(DriverLevel);
    return button ? button->GetObject().GetComponent<DriverLevelViewBehaviour>() : nullptr;
}

void TopBarController::Update(float) {
    const Ref<MixesManager> mixes = ApplicationBehaviour::MixesManager();
    SetShopAttracting(mixes && !mixes->ShopVisitedThisMix());
    // Unscaled time lets the note run out even while game time is slowed or stopped.
    if (View->ClosedNote && View->ClosedNote->ActiveSelf() && Time::Unscaled() >= _closedNoteHidesAt)
        View->ClosedNote->SetActive(false);
}

void TopBarController::SayWhyClosed(TopBarButton kind) {
    const auto* entry = GetButtonCanvasGroup(kind);
    // The note is only for a button that is visible, closed, and closed by the city path. A press
    // that reaches the catcher of an open or hidden button says nothing.
    if (!View->ClosedNote || !entry || !IsOnboardingRestricted() || !entry->button->GetObject().ActiveInHierarchy() ||
        entry->canvasGroup->BlocksRaycasts())
        return;
    View->Publish("closedNoteFor", std::string(EnumName(kind)));
    if (const Ref<Text> text = View->ClosedNote->GetComponentInChildren<Text>(true))
        text->SetText(
            Format(Localise(Strings("CAREER_LockedUntilFirstEvent")), EventData(FTUEManager::CityFTUEEvent).Name()));
    View->ClosedNote->SetActive(true);
    // Another press starts the time afresh: pressed at second 10 the note would go at 13, but a
    // press at 12 keeps it until 15.
    _closedNoteHidesAt = Time::Unscaled() + ClosedNoteSeconds;
}

void TopBarController::SetShopAttracting(bool attracting) {
    // Returns before the new state is recorded. Update asks again each frame, so the animation
    // starts once the animator is running.
    if (!_shopButtonAnimator || !_shopButtonAnimator->IsActiveAndEnabled())
        return;
    // Plays only when the state changes; otherwise the call from each frame would restart the
    // animation from its beginning.
    if (std::exchange(_shopButtonAnimating, attracting) != attracting)
        _shopButtonAnimator->Play(attracting ? "Shop_Attract" : "Idle", ShopAttractLayer, 0);
}

void TopBarController::SetupTopBarMode(TopBarState state) {
    // Stored first, as the onboarding restriction and the driver level refresh below read it.
    _tbState = state;
    // What it said belongs to the screen before.
    if (View->ClosedNote)
        View->ClosedNote->SetActive(false);
    const bool shown = state != TopBarState::Off;
    // Activate and Deactivate run only when visibility really changes, not on each change of mode.
    if (View->Visible() != shown) {
        shown ? Activate() : Deactivate();
        View->SetVisible(shown);
    }
    if (shown) {
        // Each button is set one way or the other, which wipes out the exceptions made for the
        // screen before.
        for (const auto& entry : View->ButtonCanvasGroups)
            ActivateButton(entry.topBarButton, IsShownIn(state, entry.topBarButton));
    }

    // Home has nowhere to go back to, so its settings button appears while back and home are
    // hidden.
    if (IsInScreen(ScreenEnums::HOME)) {
        ActivateButton(Home, false);
        ActivateButton(TopBarButton::Settings, true);
        ActivateButton(Back, false);
    }
    // Comes after the home screen's rule, as the path decides anew on home, settings and back.
    if (IsOnboardingRestricted())
        RestrictForOnboarding();
    if (const auto frontend = _currentContext.As<FrontendMetaStateContext>();
        frontend && frontend->InOrBeyondPreRaceGarage)
        ActivateButton(Scan, false);
    if (const auto& missions = PlayerInventory::MissionManager(); !missions || !missions->CanShowMissionButton())
        ActivateButton(Missions, false);
    else if (state == TopBarState::Full)
        RefreshMissionButton();
    // Runs last, so that a level of 0 hides the button whatever the mode chose above.
    RefreshDriverLevelButton();
}

void TopBarController::RestrictForOnboarding() {
    using enum ScreenEnums;
    // Closes everything, then opens just the five kinds listed below. Whether each of those is
    // also shown is decided separately.
    AllowInputOnTopBar(false);
    for (const TopBarButton kind : {Portal, Scan, TopBarButton::Settings, Home, Back})
        AllowInputOnButton(kind, true);
    ActivateButton(Shop, false);
    const bool waysKept = KeepsWaysOnTheCityPath();
    // On the settings screen home shows in any mode. Elsewhere it needs both a screen that keeps
    // its ways and a mode that includes it, so Minimal leaves it hidden.
    ActivateButton(Home, IsInScreen(SETTINGS) || (waysKept && IsShownIn(_tbState, Home)));
    ActivateButton(TopBarButton::Settings, IsInScreen(HOME));
    // These screens have a way back even if they do not keep their ways on the path.
    const std::array withWayBack{FTUE_SCAN_WITH_DEVICE, FTUE_BUY_PORTAL, METADATA, SHOP, SETTINGS, CREDITS,
                                 CMS_POSTBOOT_SCREEN};
    ActivateButton(
        Back, waysKept || std::ranges::any_of(withWayBack, [this](ScreenEnums screen) { return IsInScreen(screen); }));
    // Has to come last: ActivateButton puts a shown button back to full alpha, and the input
    // opened above changes which ones count as closed.
    DimClosedButtons();
}

/// The city path shows the way to its race, and leaves the player a way back from every screen on it: the road to
/// the race, the collection, track play with its events and tutorials, the showdown and the bar's own screens. Their
/// rows in the screen table say so.
bool TopBarController::KeepsWaysOnTheCityPath() const {
    // The stored setting counts only while there is a current screen with a view.
    return _currentScreen && _currentScreen->BaseView() && _currentScreenCityPathWays == CityPathWays::Kept;
}

bool TopBarController::IsInScreen(const UIScreenIdentifier& screen) const {
    return _currentScreen && _currentScreen->BaseView() && _currentScreen->ScreenID() == screen.Value;
}

// Null when there is no view or the view lists no such button; GetButton and GetCanvasGroup pass
// that on. The pointer leads into the view's own list, so it is for use at once and not for
// keeping.
const TopBarViewBehaviour::ButtonCanvasGroup* TopBarController::GetButtonCanvasGroup(TopBarButton kind) const {
    if (!View)
        return nullptr;
    const auto& entries = View->ButtonCanvasGroups;
    const auto found = std::ranges::find(entries, kind, &TopBarViewBehaviour::ButtonCanvasGroup::topBarButton);
    return found == entries.end() ? nullptr : &*found;
}

Ref<Button> TopBarController::GetButton(TopBarButton kind) const {
    const auto* entry = GetButtonCanvasGroup(kind);
    return entry ? entry->button : nullptr;
}

Ref<CanvasGroup> TopBarController::GetCanvasGroup(TopBarButton kind) const {
    const auto* entry = GetButtonCanvasGroup(kind);
    return entry ? entry->canvasGroup : nullptr;
}

void TopBarController::AllowInputOnTopBar(bool allow) {
    for (const TopBarButton kind : EnumValues<TopBarButton>())
        AllowInputOnButton(kind, allow);
    // Even a call that opens the whole bar leaves the two currency buttons closed on the city
    // path. The alphas are then redone to match.
    if (IsOnboardingRestricted()) {
        AllowInputOnButton(SoftCurrency, false);
        AllowInputOnButton(HardCurrency, false);
        DimClosedButtons();
    }
}

void TopBarController::DimClosedButtons() const {
    for (const auto& entry : View->ButtonCanvasGroups) {
        // Hidden buttons are skipped, as they must keep the alpha of 0 that ActivateButton gave
        // them. Whether the group blocks raycasts is the record of open or closed.
        if (entry.button->GetObject().ActiveSelf())
            entry.canvasGroup->SetAlpha(entry.canvasGroup->BlocksRaycasts() ? 1 : ClosedOnTheCityPathAlpha);
    }
}

// For callers that do not hold the controller; does nothing while there is no bar.
void AllowTopBarInput(bool allow) {
    if (const Ref<TopBarController> topBar = ApplicationBehaviour::GetTopBarController())
        topBar->AllowInputOnTopBar(allow);
}

void TopBarController::AllowInputOnButton(TopBarButton kind, bool allow) {
    if (const Ref<CanvasGroup> group = GetCanvasGroup(kind))
        group->SetBlocksRaycasts(allow);
}

// Does not touch input: a button switched on here may still be closed, and is drawn at full alpha
// until DimClosedButtons runs.
void TopBarController::ActivateButton(TopBarButton kind, bool on) {
    if (const auto* entry = GetButtonCanvasGroup(kind)) {
        entry->button->GetObject().SetActive(on);
        entry->canvasGroup->SetAlpha(on ? 1 : 0);
    }
}

// The system back key acts as the bar's back button. Where that one is off, the app goes to the
// background instead. While the screens cannot change, the key is ignored.
void TopBarController::EscapeButtonPressed() {
    if (!CanDoAction(UIActions::SetScreen))
        return;
    if (IsBackButtonOn())
        OnPressed(Back);
    else
        Service<Platform::Activity>().MoveTaskToBack();
}

// Asks for all that a touch on the button would need, so the key cannot go back where a closed
// button would not. The view must list a back button.
bool TopBarController::IsBackButtonOn() const {
    const Ref<Button> button = GetButton(Back);
    return _tbState != TopBarState::Off && button->IsActiveAndEnabled() && button->Interactable() &&
           GetCanvasGroup(Back)->BlocksRaycasts();
}

void TopBarController::OnPressed(TopBarButton kind) {
    // The visit is noted before any override is looked up, so it counts even when a screen handles
    // the press itself. It also ends the shop's attract animation.
    if (const Ref<MixesManager> mixes = ApplicationBehaviour::MixesManager(); mixes && kind == Shop)
        mixes->DoShopVisit();
    // A copy, as the action may replace itself.
    if (const TopBarOverride instead = _overrides[kind]; instead.owner && instead.action)
        return instead.action();
    // Overrides run without a context, but the bar's own actions all need one.
    if (!_currentContext)
        return;

    switch (kind) {
    case Back:
        return _currentContext->BackOutScreen();
    case Home:
        return GoHome();
    case TopBarButton::Settings:
        _currentContext->TransitionScreen(_currentScreen.Get(), UIActions::SetScreen, ScreenEnums::SETTINGS);
        return RememberOpened(ScreenEnums::SETTINGS);
    case Shop:
        return OpenShop(FirstSection);
    case SoftCurrency:
        return OpenShop(SoftCurrencySection);
    case HardCurrency:
        return OpenShop(HardCurrencySection);
    case Missions:
        return OpenBarScreen(ScreenEnums::MISSIONS);
    case DriverLevel:
        return OpenBarScreen(ScreenEnums::DRIVER_LEVEL_PROFILE);
    case Scan:
        return StartScan();
    // The portal button has no action of its own; it does something only through an override.
    case Portal:
    case Invalid:
        return;
    }
}

void TopBarController::GoHome() {
    const auto contexts = GetSharedUIVars<NimbraSharedUIVars>()->MetastateContextGetter;
    // Looked up by name, as the current context may be a different one.
    if (const auto frontend = contexts->GetContext<FrontendMetaStateContext>(EnumName(MetaStateContextType::Frontend)))
        frontend->StopListeningForPortalDisconnect();
    // The flow stack is emptied before the change, and no caller is passed, so the screens passed
    // through are not carried along to home.
    _currentContext->ClearFlowStack();
    _currentContext->TransitionScreen(nullptr, UIActions::SetScreen, ScreenEnums::HOME);
}

void TopBarController::StartScan() {
    const auto frontend = _currentContext.As<FrontendMetaStateContext>();
    if (!frontend)
        return;
    const auto& scans = frontend->FrontendScanFunctions();
    // Without a reader, a car can only be scanned on the portal.
    if (scans && !scans->IsScanningAvailable()) {
        _currentContext->TransitionScreen(_currentScreen.Get(), UIActions::SetScreen, ScreenEnums::FTUE_BUY_PORTAL);
        return;
    }
    const auto ftue = ApplicationBehaviour::FTUEManager();
    // Once the player has asked not to see the introduction again, the scan starts directly, or
    // the error shows if the reader is present but switched off. Otherwise, or without scan
    // functions, the introduction opens below.
    if (scans && ftue && ftue->DontShowMeAgain(FTUEManager::FTUE_Screen::NfcCarScan)) {
        if (scans->IsScanningEnabled())
            scans->ScanCar(_currentScreen, this);
        else
            scans->ShowNFCNotEnabledError();
        return;
    }
    _currentContext->TransitionScreen(_currentScreen.Get(), UIActions::SetScreen, ScreenEnums::FTUE_SCAN_WITH_DEVICE);
}

void TopBarController::OpenShop(int section) {
    // Set before the transition, so that the section is in place by the time the shop opens.
    DataManager::global().Set(Keys::SHOP_SELECTED_SECTION, section);
    const ScreenSequence sequence = NimbraSequentialsHelper::CreateCMSSequence(ScreenEnums::SHOP);
    // The popped screen opens now, and the sequence goes along with it. Unlike OpenBarScreen, this
    // happens even if the shop is the remembered screen, so a press for another section is still
    // passed on.
    _currentContext->TransitionScreen(Caller().Get(), UIActions::SetScreen, sequence->Pop(), sequence);
    RememberOpened(ScreenEnums::SHOP);
}

void TopBarController::OpenBarScreen(ScreenEnums screen) {
    // Pressing the button of the bar screen that is already open does not open it a second time.
    if (_topBarScreenPushed != screen)
        _currentContext->TransitionScreen(Caller().Get(), UIActions::SetScreen, screen);
    RememberOpened(screen);
}

Ref<IUIScreenController> TopBarController::Caller() const {
    // Missions opened from another screen names that screen as its caller. The shop opened from
    // there names none, as the bar's screens do not call one another.
    return _topBarScreenPushed ? nullptr : _currentScreen;
}

void TopBarController::RememberOpened(ScreenEnums screen) {
    // Drops the handlers of the screen remembered before, which would otherwise pile up with each
    // press.
    ForgetOpened();
    _topBarScreenPushed = screen;
    _currentContext->BackOutScreenEvent.Add(this, [this] {
        if (!IsRewardScreen(CurrentSetScreen()))
            ForgetOpened();
    });
    _currentContext->TransitionScreenEventData.Add(
        this, [this](UIActions, const std::string& next, const UITransitionDataPtr&) {
            // With missions remembered, a change to GENERIC_REWARDS and back to MISSIONS keeps the
            // memory, while a change to HOME clears it.
            if (!IsRewardScreen(next) && _topBarScreenPushed != next)
                ForgetOpened();
        });
}

// Needs a current context. It can run from within the very events it unsubscribes from, so those
// must allow removal while they are being raised.
void TopBarController::ForgetOpened() {
    _topBarScreenPushed.reset();
    _currentContext->BackOutScreenEvent.RemoveAll(this);
    _currentContext->TransitionScreenEventData.RemoveAll(this);
}

} // namespace Nimbra
