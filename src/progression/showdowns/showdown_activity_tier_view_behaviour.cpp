/*
 * Fills one tier's activity cards from the active showdown and decides which lock overlay covers
 * them. Initialize creates the cards once and subscribes TierCheck and RefreshActivities to the
 * showdown updates, so the lock and the cards are refreshed separately from the same state. A
 * press on the lock goes through UnlockTier, which starts either the offer of hard currency or the
 * server request; UnlockResult ends the latter and calls TierCheck again. Both routines share the
 * handle _unlockRoutine, and while it runs further presses are ignored and TierCheck leaves the
 * lock alone. The Set...Function methods reach only cards that already exist, so Initialize has to
 * come first.
 */
#include "progression/showdowns/showdown_activity_tier_view_behaviour.h"

#include "app/analytics/analytics_manager.h"
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/top_bar/top_bar.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/showdowns/showdown_activity_representation_view_behaviour.h"

namespace Nimbra {
namespace {

/// The unlock's own animation, before the overlay goes.
constexpr float UnlockSeconds = 1.2f;

} // namespace

REGISTER_COMPONENT(ShowdownActivityTierViewBehaviour);

// Only the tier itself is required. The other fields may be unbound, so code that calls through
// them has to test them first.
void ShowdownActivityTierViewBehaviour::Bind(Fields& fields) {
    fields.Optional("_activitySlot", _activitySlot);
    fields.Optional("_activitySlotContainer", _activitySlotContainer);
    fields.Required("_activityTier", _activityTier);
    fields.Optional("_lockedTier", _lockedTier);
    fields.Optional("_lockedTierButton", _lockedTierButton);
    fields.Optional("_lockedAmount", _lockedAmount);
    fields.Optional("_lockPreviousTier", _lockPreviousTier);
    fields.Optional("_lockedPrevAmount", _lockedPrevAmount);
    fields.Optional("_animator", _animator);
}

void ShowdownActivityTierViewBehaviour::OnAwake() {
    if (!_animator)
        _animator = GetObject().GetComponent<Animator>();
}

// The routine is stopped first, so that UnlockResult cannot resume and touch this component. The
// update event is reached through a static call and does not belong to the component, so both
// handlers have to be taken out here.
void ShowdownActivityTierViewBehaviour::OnDestroy() {
    std::exchange(_unlockRoutine, {}).Stop();
    ShowdownManager::ShowdownsUpdated().Remove(this, &ShowdownActivityTierViewBehaviour::TierCheck);
    ShowdownManager::ShowdownsUpdated().Remove(this, &ShowdownActivityTierViewBehaviour::RefreshActivities);
}

// Can be called again: the cards are created only while the list is empty, the click handler is
// replaced, and the subscription is made once. A second click handler would make one press call
// UnlockTier twice.
void ShowdownActivityTierViewBehaviour::Initialize() {
    SetupActivities();
    if (_lockedTierButton) {
        _lockedTierButton->OnClick.RemoveAll(this);
        _lockedTierButton->OnClick.Add(this, [this] { UnlockTier(_lockedTierButton); });
    }
    if (!std::exchange(_subscribed, true)) {
        ShowdownManager::ShowdownsUpdated().Add(this, &ShowdownActivityTierViewBehaviour::TierCheck);
        ShowdownManager::ShowdownsUpdated().Add(this, &ShowdownActivityTierViewBehaviour::RefreshActivities);
    }
    TierCheck();
}

void ShowdownActivityTierViewBehaviour::SetupActivities() {
    if (!_activitySlot || !_activitySlotContainer || !_activities.empty())
        return;
    // A slot without a card component still gets a null entry, so that a position in _activities
    // stays equal to the slot number that ActivityAt expects. Every loop over the cards therefore
    // tests for null.
    for (int i = 0; i < NUM_ACTIVITIES; ++i) {
        const Ref<SceneObject> slot = Instantiate(_activitySlot, _activitySlotContainer);
        const auto cards = slot->GetComponentsInChildren<ShowdownActivityRepresentationViewBehaviour>(true);
        _activities.push_back(cards.empty() ? nullptr : cards.front());
    }
    RefreshActivities();
    _tierUnlocked = _latestActivityTier == _activityTier;
}

void ShowdownActivityTierViewBehaviour::RefreshActivities() {
    const auto& showdowns = PlayerInventory::ShowdownManager();
    if (!showdowns)
        return;
    const ShowdownInstanceData& showdown = showdowns->ActiveShowdown();
    _latestActivityTier = showdown.LatestActivityTier;
    // ActivityAt returns pointers into this copy, so they hold only until the next refresh assigns
    // it.
    Activities = showdown.Activities;
    if (!_activitySlot || !_activitySlotContainer)
        return;
    for (size_t slot = 0; slot < _activities.size(); ++slot) {
        const Ref<ShowdownActivityRepresentationViewBehaviour>& card = _activities[slot];
        if (!card)
            continue;
        // A showdown that sends fewer than sixteen, or leaves a place empty, shows no card there.
        const ShowdownActivityInstanceData* activity = ActivityAt(slot);
        card->GetObject().SetActive(activity != nullptr);
        if (activity)
            card->SetData(ShowdownActivityData(*activity));
    }
}

// The showdown lists its activities tier by tier, four to a tier. One that this catalogue does not know yet has
// nothing to show.
const ShowdownActivityInstanceData* ShowdownActivityTierViewBehaviour::ActivityAt(size_t slot) const {
    // Slot 1 of a tier whose enum value is 2 reads index 1 + 2 * 4 = 9. This needs the tier values
    // to count up from 0 without gaps, in the order of the list.
    const size_t index = slot + static_cast<size_t>(_activityTier) * NUM_ACTIVITIES;
    if (index >= Activities.size() || !Catalogue().ShowdownActivities.contains(Activities[index].Id))
        return nullptr;
    return &Activities[index];
}

// Every update shows the tier as the highest unlocked tier says, so that a tier unlocked elsewhere opens here too,
// and only the next tier, which the unlock request buys, offers the purchase.
void ShowdownActivityTierViewBehaviour::TierCheck() {
    // An update can arrive while the unlock is still playing. Redrawing now would take the overlay
    // away before its animation ends; UnlockResult calls this method again when it is done.
    if (_unlockRoutine.IsRunning())
        return;
    // Read from the manager again, so that the result does not depend on whether RefreshActivities
    // has already handled the same update.
    if (const auto& showdowns = PlayerInventory::ShowdownManager())
        _latestActivityTier = showdowns->ActiveShowdown().LatestActivityTier;
    const int tier = static_cast<int>(_activityTier);
    const int latest = static_cast<int>(_latestActivityTier);
    _tierUnlocked = tier <= latest;
    // With the highest unlocked tier at 1, tier 2 gets the purchase overlay, tier 3 the one that
    // waits for the previous tier, and tiers 0 and 1 get neither.
    if (tier == latest + 1)
        return LockTier();
    Show(_lockedTier, false);
    Show(_lockPreviousTier, tier > latest + 1);
    if (!_tierUnlocked)
        SetTierAmount();
}

void ShowdownActivityTierViewBehaviour::LockTier() {
    Show(_lockedTier, true);
    Show(_lockPreviousTier, false);
    SetTierAmount();
}

// Gives 0 both for a tier that the catalogue does not define and for one without a price in hard
// currency. SetTierAmount checks the definition itself, so in the first case the texts stay as
// they are instead of showing 0.
int ShowdownActivityTierViewBehaviour::UnlockCost() const {
    const ShowdownActivityTierDefinition* definition = Catalogue().ShowdownActivityTiers.Find(_activityTier);
    if (!definition || definition->id != _activityTier)
        return 0;
    const auto price = definition->unlockCost.find(RewardKey(Currencies::Hard));
    return price == definition->unlockCost.end() ? 0 : price->second;
}

void ShowdownActivityTierViewBehaviour::SetTierAmount() {
    const ShowdownActivityTierDefinition* definition = Catalogue().ShowdownActivityTiers.Find(_activityTier);
    if (!definition || definition->id != _activityTier)
        return;
    const std::string price = std::to_string(UnlockCost());
    for (const Ref<Text>& text : {_lockedAmount, _lockedPrevAmount})
        SetText(text, price);
}

// Actions are appended, not replaced: giving the same action twice makes the card run it twice.
void ShowdownActivityTierViewBehaviour::SetRewardsFunction(const std::function<void()>& action) {
    for (const auto& card : _activities) {
        if (card)
            card->CheckUnacknowledgedRewards.push_back(action);
    }
}

void ShowdownActivityTierViewBehaviour::SetUISuppressFunction(const std::function<void(bool)>& action) {
    for (const auto& card : _activities) {
        if (card)
            card->RequestUISuppress.Add(this, action);
    }
}

void ShowdownActivityTierViewBehaviour::SetCarScanSuppressFunction(const std::function<void(bool)>& action) {
    for (const auto& card : _activities) {
        if (card)
            card->RequestCarScanSuppress.Add(this, action);
    }
}

void ShowdownActivityTierViewBehaviour::SetGoCityFunction(const std::function<void()>& action) {
    for (const auto& card : _activities) {
        if (card)
            card->GoToCity.push_back(action);
    }
}

void ShowdownActivityTierViewBehaviour::SetGoTrackFunction(const std::function<void()>& action) {
    for (const auto& card : _activities) {
        if (card)
            card->GoToTrack.push_back(action);
    }
}

void ShowdownActivityTierViewBehaviour::SetGoGarageFunction(const std::function<void()>& action) {
    for (const auto& card : _activities) {
        if (card)
            card->GoToGarage.push_back(action);
    }
}

// Owning exactly the price is enough: with a price of 50, a player with 50 sends the request and
// one with 49 gets the offer. The request carries no tier, so this relies on TierCheck offering
// the purchase only on the next tier.
void ShowdownActivityTierViewBehaviour::UnlockTier(Ref<Button> button) {
    if (_unlockRoutine.IsRunning())
        return;
    const int have = PlayerInventory::GetCurrencyOwned(Currencies::Hard);
    const int need = UnlockCost();
    if (have < need) {
        if (auto* analytics = Analytics())
            analytics->PostInsufficientCurrencyEvent(need, have, true, "ShowdownActivityTier");
        _unlockRoutine = StartRoutine(OfferHardCurrency());
        return;
    }
    // Stays off until UnlockResult turns it on again, which it does after success and failure
    // alike.
    SetInteractable(button, false);
    _unlockRequestResult = BackendManager::Instance()->Send(RequestShowdownActivityTierUnlock{});
    _unlockRoutine = StartRoutine(UnlockResult(button, _unlockRequestResult));
}

Routine ShowdownActivityTierViewBehaviour::OfferHardCurrency() {
    const auto answer =
        UIMessageBox::Show(MessageBoxType::CancelPurchase, Strings("MsgBoxHeader_Hard"), Strings("MsgBoxBody_Hard"));
    co_await answer;
    if (!answer->DidSucceed || answer->Data != MessageBoxButton::Purchase)
        co_return;
    const Ref<SceneObject> bar = SceneObject::FindWithTag("TopBar");
    const Ref<TopBarViewBehaviour> view = bar ? bar->GetComponent<TopBarViewBehaviour>() : nullptr;
    // Runs the handlers of the top bar's own button, as if the player had pressed it. Without a
    // top bar or that button the offer simply ends.
    if (const Ref<Button> button = view ? view->HardCurrencyButton() : nullptr)
        button->OnClick();
}

// After success the overlay goes once the animation time has passed; the wait happens even without
// an animator. After a failure the overlay stays and an error is shown, except for SyncState,
// which goes straight on to the redraw.
Routine ShowdownActivityTierViewBehaviour::UnlockResult(Ref<Button> button, std::shared_ptr<BackendResult> result) {
    co_await result;
    if (result->Succeeded()) {
        if (_animator)
            _animator->SetTrigger("Trigger");
        co_await Seconds{UnlockSeconds};
        Show(_lockedTier, false);
        _tierUnlocked = true;
    } else if (result->ResultCode != ErrorCodes::SyncState) {
        co_await ShowBackendError(result);
    }
    _unlockRequestResult = nullptr;
    SetInteractable(button, true);
    // The overlays follow the state that the reply brought, now that the unlock has played.
    _unlockRoutine = {};
    TierCheck();
}

} // namespace Nimbra
