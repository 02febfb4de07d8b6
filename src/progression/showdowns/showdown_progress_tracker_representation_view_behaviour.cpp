/*
 * Shows the player's own points against the tracker's reward thresholds and lets them claim what
 * has been reached. SetData redraws it all and can run any number of times, so it reuses dots and
 * replaces the click handler. A press on the claim button sends the request and marks it in the
 * showdown manager's shared slot; Claim then waits for the reply, queues the rewards, runs the
 * screen's actions and frees the slot. Claim runs outside the component and may outlive it.
 */
#include "progression/showdowns/showdown_progress_tracker_representation_view_behaviour.h"

#include "app/core/routine_runner.h"
#include "app/ui/top_bar/top_bar.h"
#include "app/ui/widgets/progress_bars.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "backend/server/state_update.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/rewards/reward_representation_view_behaviour.h"
#include "progression/showdowns/showdown_team_representation_view_behaviour.h"

namespace Nimbra {
namespace {

/// The claim's own animation, before the rewards show.
constexpr float ClaimSeconds = 0.777f;

} // namespace

REGISTER_COMPONENT(ShowdownProgressTrackerRepresentationViewBehaviour);

void ShowdownProgressTrackerRepresentationViewBehaviour::Bind(Fields& fields) {
    GridLayoutItemBehaviour::Bind(fields);
    fields.Optional("_teamViewBehaviour", _teamViewBehaviour);
    fields.Optional("_currentPoints", _currentPoints);
    fields.Optional("_nextTargetPoints", _nextTargetPoints);
    fields.Optional("_finalTargetPoints", _finalTargetPoints);
    fields.Optional("_progressBars", _progressBars);
    fields.Optional("_progressDotLocations", _progressDotLocations);
    fields.Optional("_progressDotTemplate", _progressDotTemplate);
    fields.Optional("_claimButton", _claimButton);
    fields.Optional("_claimReward", _claimReward);
    fields.Optional("_completeText", _completeText);
    fields.Optional("_showdownRewardPog", _showdownRewardPog);
    fields.Optional("_popUp", _popUp);
    fields.Optional("_popUpButton", _popUpButton);
    fields.Optional("_animator", _animator);
}

void ShowdownProgressTrackerRepresentationViewBehaviour::OnStart() {
    if (_popUpButton)
        _popUpButton->OnClick.Add(this, &ShowdownProgressTrackerRepresentationViewBehaviour::TogglePopUp);
    if (!_animator)
        _animator = GetObject().GetComponent<Animator>();
}

// Only plays an animation; whether the pop-up is active changes in OnMessage. The next press reads
// that state, so without the messages this would choose the same animation again.
void ShowdownProgressTrackerRepresentationViewBehaviour::TogglePopUp() {
    if (_animator)
        _animator->Play(_popUp && _popUp->ActiveSelf() ? "Hide" : "Show");
}

void ShowdownProgressTrackerRepresentationViewBehaviour::OnMessage(std::string_view method, const std::string&) {
    if (_popUp && (method == "ShowPopUp" || method == "HidePopUp"))
        _popUp->SetActive(method == "ShowPopUp");
}

// The argument is moved into the base class, so from there on the data has to be read through
// Data().
void ShowdownProgressTrackerRepresentationViewBehaviour::SetData(ShowdownProgressTrackerData tracker) {
    RepresentationViewBehaviour::SetData(std::move(tracker));
    const ShowdownProgressTrackerData& shown = Data();
    if (const auto& showdowns = PlayerInventory::ShowdownManager())
        _showdownInstance = showdowns->ActiveShowdown();
    if (_teamViewBehaviour)
        _teamViewBehaviour->SetData(ShowdownTeamData(_showdownInstance.ChosenTeam));
    SetText(_currentPoints, std::to_string(shown.PersonalPoints()));
    SetupDots(shown);
    SetText(_finalTargetPoints, std::to_string(shown.FinalPointsThreshold()));
    SetText(_nextTargetPoints, shown.NextRewardString());
    const int final = shown.FinalPointsThreshold();
    for (const Ref<SlicedProgressBar>& bar : _progressBars) {
        // The cast comes before the division, as whole numbers would give 0 for any points below
        // the final threshold. 150 of 600 points give 0.25. The value is not capped here: 900 of
        // 600 give 1.5.
        if (bar)
            bar->TargetPercentage = final > 0 ? static_cast<float>(shown.PersonalPoints()) / final : 0.f;
    }
    if (_claimButton) {
        // SetData runs again with new data, and without this removal handlers would pile up on the
        // button.
        _claimButton->OnClick.RemoveAll(this);
        _claimButton->OnClick.Add(this, &ShowdownProgressTrackerRepresentationViewBehaviour::OnClaimPressed);
        _claimButton->SetInteractable(shown.ThereAreProgressRewardsToClaim());
    }
    ShowClaimReward(shown);
    if (_showdownRewardPog)
        _showdownRewardPog->SetData(RewardData(Currencies::Showdown, 0));
}

void ShowdownProgressTrackerRepresentationViewBehaviour::SetupDots(const ShowdownProgressTrackerData& tracker) {
    if (_progressDotLocations.empty())
        return;
    const auto& rewards = tracker.ProgressRewards();
    // Takes the last threshold as the full length of the bar, so the rewards have to be sorted
    // with the highest threshold last.
    const int max = rewards.empty() ? 0 : rewards.back().Threshold;
    const int count = static_cast<int>(rewards.size());
    _dotCopies.resize(_progressDotLocations.size());
    for (size_t dot = 0; dot < _progressDotLocations.size(); ++dot) {
        const Ref<ProgressSliderDot>& original = _progressDotLocations[dot];
        if (!original)
            continue;
        std::vector<Ref<ProgressSliderDot>>& copies = _dotCopies[dot];
        // Copies whose objects have been destroyed in the meantime are dropped first, so that the
        // counts below cover only live ones.
        std::erase_if(copies, [](const Ref<ProgressSliderDot>& copy) { return !copy; });
        // The template serves the first reward and a copy each further one; copies of an earlier data set are
        // used again, and those that are left over go.
        const std::shared_ptr<Template>& source =
            _progressDotTemplate ? _progressDotTemplate : original->GetObject().Source();
        // The original counts as one dot, so five rewards need four copies. Adding 1 to the copies
        // instead of subtracting it from the rewards keeps the unsigned sizes from wrapping round
        // when there are no rewards.
        while (source && copies.size() + 1 < rewards.size()) {
            const Ref<SceneObject> copy = Instantiate(source, original->GetObject().Parent());
            copies.push_back(copy->GetComponentInChildren<ProgressSliderDot>());
        }
        // Going from five rewards to three destroys two copies. The minimum of 1 stands for the
        // original, which is never destroyed: with no rewards all copies go and the original is
        // only hidden.
        while (copies.size() + 1 > std::max<size_t>(rewards.size(), 1)) {
            Destroy(Ref<SceneObject>(&copies.back()->GetObject()));
            copies.pop_back();
        }
        original->GetObject().SetActive(!rewards.empty());
        // Bounded by both counts, because without a template no copies can be made; then only the
        // first reward gets a dot.
        for (size_t i = 0; i < std::min(rewards.size(), copies.size() + 1); ++i) {
            const Ref<ProgressSliderDot>& serving = i == 0 ? original : copies[i - 1];
            serving->GetObject().SetActive(true);
            serving->SetupProgressDot(rewards[i].Threshold, max, count);
        }
    }
}

void ShowdownProgressTrackerRepresentationViewBehaviour::ShowClaimReward(const ShowdownProgressTrackerData& tracker) {
    if (!_claimReward)
        return;
    const auto& rewards = tracker.ProgressRewards();
    // Tested first, so that a player who has passed the last threshold still sees an unclaimed
    // reward and not the completed text. Only the first of the claimable rewards is shown.
    if (tracker.ThereAreProgressRewardsToClaim()) {
        _claimReward->GetObject().SetActive(true);
        _claimReward->SetData(tracker.TotalProgressRewardsToClaim().front());
        // With five rewards the tracker is complete once the last passed index is 4.
        Show(_completeText, false);
    } else if (tracker.MostRecentlyPassedProgressIndex() + 1 == std::ssize(rewards)) {
        _claimReward->GetObject().SetActive(false);
        Show(_completeText, true);
    } else {
        // The reward that the points go for next: beside the next threshold's line, the first one would name a
        // reward already won.
        const auto next = static_cast<size_t>(std::max(tracker.MostRecentlyPassedProgressIndex() + 1, 0));
        _claimReward->GetObject().SetActive(true);
        _claimReward->SetData(RewardData(rewards.at(next).Reward, rewards.at(next).RewardCount));
        Show(_completeText, false);
    }
}

// The slot is shared with the other showdown claims, so a press while any of them is waiting does
// nothing.
void ShowdownProgressTrackerRepresentationViewBehaviour::OnClaimPressed() {
    const auto& showdowns = PlayerInventory::ShowdownManager();
    if (!showdowns || showdowns->ShowdownClaimRequestResult)
        return;
    const std::shared_ptr<BackendResult> result =
        BackendManager::Instance()->Send(RequestShowdownProgressTrackerClaim{});
    // Stored before Claim starts, because Claim frees the slot only if it finds this same result
    // there.
    showdowns->ShowdownClaimRequestResult = result;
    SetInteractable(_claimButton, false);
    RoutineRunner::StartRoutine(Claim(this, result));
}

// Not a method of the tracker, so that the claim also finishes when the tracker goes first.
Routine ShowdownProgressTrackerRepresentationViewBehaviour::Claim(
    Ref<ShowdownProgressTrackerRepresentationViewBehaviour> tracker, std::shared_ptr<BackendResult> result) {
    // Every branch below runs on to the end, where input is allowed again. An early return added
    // in between would leave the top bar blocked and the claim slot taken.
    AllowTopBarInput(false);
    co_await result;
    if (result->ResultCode == ErrorCodes::SyncState) {
        // The update that came with it has set the tracker's data again.
    } else if (!result->Succeeded()) {
        co_await ShowBackendError(result);
        // Only a failed claim turns the button on here; after a success SetData decides from the
        // new data. The tracker is tested again after each wait, as it may have been destroyed
        // meanwhile.
        if (tracker && tracker->_claimButton)
            tracker->_claimButton->SetInteractable(true);
    } else {
        if (tracker && tracker->_animator) {
            tracker->_animator->SetTrigger("Claim");
            co_await Seconds{ClaimSeconds};
        }
        // The rewards are queued even when the tracker is gone, and before the actions run, so
        // that an action that looks at the pending list finds them.
        if (result->ServerStateUpdate) {
            auto& pending = PlayerInventory::PendingNotifications().Rewards;
            for (const auto& [key, amount] : result->ServerStateUpdate->currenciesUpdate.ToDictionary())
                pending.emplace_back(key, amount);
        }
        if (tracker) {
            // Goes through a copy of the list, so that an action may change the list or destroy
            // the tracker without breaking the loop.
            for (const auto& action : std::vector(tracker->CheckUnacknowledgedRewards))
                action();
        }
    }
    // The manager is fetched anew after the waits, and the slot is cleared only if it still holds
    // this claim, so a newer claim is not freed by mistake.
    if (const auto& showdowns = PlayerInventory::ShowdownManager();
        showdowns && showdowns->ShowdownClaimRequestResult == result)
        showdowns->ShowdownClaimRequestResult = nullptr;
    AllowTopBarInput(true);
}

} // namespace Nimbra
