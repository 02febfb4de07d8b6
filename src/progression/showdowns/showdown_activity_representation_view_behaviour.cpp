/*
 * Shows one showdown activity on a card and carries out the claim of its rewards. SetData stores
 * the activity and draws the progress, the rewards and the button that fits its state. A claim
 * starts in OnActivityRewardClaimed, which sends the request, and continues in the Claim routine,
 * which awaits the answer, queues the rewards as pending and calls back to have them shown. The
 * showdown manager's ShowdownClaimRequestResult is set for that whole time and keeps a second
 * claim from starting on any card.
 */
#include "progression/showdowns/showdown_activity_representation_view_behaviour.h"

#include "app/core/routine_runner.h"
#include "app/ui/widgets/progress_bars.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/rewards/reward_representation_view_behaviour.h"

namespace Nimbra {
namespace {

/// The claim's own animation, before the rewards show.
constexpr float ClaimSeconds = 0.5f;

/// The blueprints that a showdown prize of this amount stands for; none while the player's team offers no car.
std::optional<RewardData> PrizeBlueprints(int amount) {
    const auto& showdowns = PlayerInventory::ShowdownManager();
    if (!showdowns)
        return std::nullopt;
    const RewardMap& prize = showdowns->ActiveShowdown().ChosenTeam.WinnerRewards;
    if (prize.empty())
        return std::nullopt;
    // Takes just the key of the first winner reward; the amount is the activity's own and the
    // map's value is not used.
    return RewardData(prize.begin()->first, amount);
}

} // namespace

REGISTER_COMPONENT(ShowdownActivityRepresentationViewBehaviour);

void ShowdownActivityRepresentationViewBehaviour::Bind(Fields& fields) {
    GridLayoutItemBehaviour::Bind(fields);
    fields.Optional("_name", _name);
    fields.Optional("_description", _description);
    fields.Optional("_progressString", _progressString);
    fields.Optional("_progressBar", _progressBar);
    fields.Optional("_forceShowProgressBar", _forceShowProgressBar);
    fields.Optional("_currencyReward", _currencyReward);
    fields.Optional("_showdownReward", _showdownReward);
    fields.Optional("_blueprintReward", _blueprintReward);
    fields.Optional("_currencyContainer", _currencyContainer);
    fields.Optional("_blueprintContainer", _blueprintContainer);
    fields.Optional("_background", _background);
    fields.Optional("_backGroundTrack", _backGroundTrack);
    fields.Optional("_completeBackground", _completeBackground);
    fields.Optional("_claimButton", _claimButton);
    fields.Optional("_goButton", _goButton);
    fields.Optional("_completeContainer", _completeContainer);
    fields.Optional("_activityAnimator", _activityAnimator);
}

void ShowdownActivityRepresentationViewBehaviour::OnStart() {
    if (_claimButton)
        _claimButton->OnClick.Add(this, &ShowdownActivityRepresentationViewBehaviour::OnActivityRewardClaimed);
    if (_goButton)
        _goButton->OnClick.Add(this, &ShowdownActivityRepresentationViewBehaviour::OnGoPressed);
}

void ShowdownActivityRepresentationViewBehaviour::OnDestroy() {
    if (_claimButton)
        _claimButton->OnClick.RemoveAll(this);
    if (_goButton)
        _goButton->OnClick.RemoveAll(this);
}

void ShowdownActivityRepresentationViewBehaviour::SetData(ShowdownActivityData activity) {
    RepresentationViewBehaviour::SetData(std::move(activity));
    // Read back from the stored data, since the argument has been moved from.
    const ShowdownActivityData& shown = Data();
    const bool completed = shown.Completed();
    _activityCategory = shown.ActivityCategory();
    if (_backGroundTrack) {
        Show(_backGroundTrack, _activityCategory == MissionCategories::Track);
        Show(_background, _activityCategory != MissionCategories::Track);
    }
    ShowRewards(shown);
    SetText(_name, shown.Name());
    SetText(_description, shown.Description());
    SetText(_progressString, shown.CurrentProgressString());
    if (_background && _completeBackground) {
        Show(_completeBackground, completed);
        Show(_background, !completed);
    }
    if (_progressBar) {
        _progressBar->TargetPercentage = shown.ProgressFraction();
        // Toggles the bar's parent, so that whatever surrounds the bar is hidden along with it.
        Show(_progressBar->GetObject().Parent(), !completed || _forceShowProgressBar);
    }
    // An unfinished activity offers the go button, a finished one the claim button, and a claimed
    // one shows the complete container.
    Show(_goButton, !completed);
    ShowClaimed(shown.Claimed());
}

void ShowdownActivityRepresentationViewBehaviour::ShowRewards(const ShowdownActivityData& activity) {
    // A card that showed a prize before shows currencies again unless this activity pays one too.
    Show(_currencyContainer, true);
    Show(_blueprintContainer, false);
    for (const RewardData& reward : activity.Rewards()) {
        if (reward.Type == RewardKey(Currencies::Soft) && _currencyReward) {
            _currencyReward->SetData(reward);
        } else if (reward.Type == RewardKey(Currencies::Showdown) && _showdownReward) {
            _showdownReward->SetData(reward);
        } else if (reward.Type == RewardKey(Currencies::ShowdownPrize)) {
            // Blueprints take the place of the currencies. When the prize cannot be turned into
            // blueprints, the currency container stays visible instead.
            const std::optional<RewardData> blueprints = PrizeBlueprints(reward.Value);
            Show(_currencyContainer, !blueprints);
            Show(_blueprintContainer, blueprints.has_value());
            if (_blueprintReward && blueprints)
                _blueprintReward->SetData(*blueprints);
        }
    }
}

// The state is passed in rather than read from the data, because Claim marks the card as claimed
// while the stored activity still dates from before the claim.
void ShowdownActivityRepresentationViewBehaviour::ShowClaimed(bool claimed) {
    const bool claimable = !claimed && HasData() && Data().Completed();
    Show(_claimButton, claimable);
    SetInteractable(_claimButton, !claimed);
    Show(_completeContainer, claimed);
}

std::vector<RewardData>
ShowdownActivityRepresentationViewBehaviour::RewardsToReceive(const ShowdownActivityData& activity) {
    // A prize is replaced by the blueprints it stands for, or dropped if there are none. Soft
    // currency of 500 with a prize of 10 gives the 500 and 10 blueprints of the team's car;
    // without winner rewards it gives the 500 alone.
    std::vector<RewardData> rewards;
    for (const RewardData& reward : activity.Rewards()) {
        if (reward.Type != RewardKey(Currencies::ShowdownPrize))
            rewards.push_back(reward);
        else if (const std::optional<RewardData> blueprints = PrizeBlueprints(reward.Value))
            rewards.push_back(*blueprints);
    }
    return rewards;
}

void ShowdownActivityRepresentationViewBehaviour::OnGoPressed() {
    // Upgrade objectives are tested first, so such an activity leads to the garage even if its
    // category is Track. What is neither goes to the city.
    const auto& actions = CountsUpgrades()                                ? GoToGarage
                          : _activityCategory == MissionCategories::Track ? GoToTrack
                                                                          : GoToCity;
    // Runs over a copy, since an action can leave the screen and take this card and its list with
    // it.
    for (const auto& action : std::vector(actions))
        action();
}

bool ShowdownActivityRepresentationViewBehaviour::CountsUpgrades() const {
    const ShowdownActivityDefinition* activity = HasData() ? Catalogue().ShowdownActivities.Find(Data().ID()) : nullptr;
    // The check for an empty list is needed because all_of is true for one. A single objective of
    // another kind is enough to make the result false.
    return activity && !activity->ObjectiveIds.empty() &&
           std::ranges::all_of(activity->ObjectiveIds,
                               [](const std::string& objective) { return objective.starts_with("Upgrade"); });
}

void ShowdownActivityRepresentationViewBehaviour::OnActivityRewardClaimed() {
    const auto& showdowns = PlayerInventory::ShowdownManager();
    // A result that is still set means a claim is under way, perhaps from another card, so the
    // press is ignored.
    if (!showdowns || showdowns->ShowdownClaimRequestResult || !HasData())
        return;
    _activityID = Data().ID();
    SetInteractable(_claimButton, false);
    RequestShowdownActivityClaim request;
    request.activityId = _activityID;
    const std::shared_ptr<BackendResult> result = BackendManager::Instance()->Send(request);
    // Stored before the routine starts, because Claim compares against it at its end to release
    // it.
    showdowns->ShowdownClaimRequestResult = result;
    // The routine gets its own copy of the activity, so the right rewards are paid out even if the
    // card is refilled or destroyed meanwhile.
    RoutineRunner::StartRoutine(Claim(this, Data(), result));
}

// Not a method of the card, so that the claim also finishes, and the screen takes input again, when the card goes
// first.
Routine ShowdownActivityRepresentationViewBehaviour::Claim(Ref<ShowdownActivityRepresentationViewBehaviour> card,
                                                           ShowdownActivityData activity,
                                                           std::shared_ptr<BackendResult> result) {
    card->RequestUISuppress(false);
    card->RequestCarScanSuppress(false);
    // The card may be destroyed during any of the waits, so from here on it is tested again before
    // use, while the activity and the result belong to the routine.
    co_await result;
    if (!result->Succeeded()) {
        // A SyncState failure gets no message here; other errors hold the routine until
        // ShowBackendError is done.
        if (result->ResultCode != ErrorCodes::SyncState)
            co_await ShowBackendError(result);
        if (card)
            card->RequestCarScanSuppress(true);
    } else {
        // With the animator missing or hidden, the half second for its animation is skipped too.
        if (card && card->_activityAnimator && card->_activityAnimator->GetObject().ActiveInHierarchy()) {
            card->_activityAnimator->SetTrigger("Claim");
            co_await Seconds{ClaimSeconds};
        }
        // Queued before the callbacks run, so the rewards are there when these look for them. This
        // happens without the card as well, and the rewards then stay pending.
        auto& pending = PlayerInventory::PendingNotifications().Rewards;
        for (const RewardData& reward : RewardsToReceive(activity))
            pending.push_back(reward);
        if (card) {
            // Again a copy, as a callback may start another screen and destroy the card, which is
            // also why the card is tested once more after the loop.
            for (const auto& action : std::vector(card->CheckUnacknowledgedRewards))
                action();
        }
        if (card)
            card->ShowClaimed(true);
    }
    if (card) {
        // Matters after an error, when the player can try again; after a success ShowClaimed has
        // already hidden the button.
        SetInteractable(card->_claimButton, true);
        card->_activityID.clear();
    }
    // Releases the claim only if the stored result is still this one, so a result put there by
    // someone else is not cleared.
    if (const auto& showdowns = PlayerInventory::ShowdownManager();
        showdowns && showdowns->ShowdownClaimRequestResult == result)
        showdowns->ShowdownClaimRequestResult = nullptr;
    // Input returns last, once the stored result has been released, so that the next press on a
    // claim button is not ignored because of this claim.
    if (card)
        card->RequestUISuppress(true);
}

} // namespace Nimbra
