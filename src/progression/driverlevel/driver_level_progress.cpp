/*
 * Turns driver-level data into the state of a bar, texts, rewards and a claim button, and sends
 * the claim to the backend. `Initialize` connects the bar and the button; with `_autoUpdate` on,
 * it also has inventory changes call `SetData`. Each `SetData` locks the button, and the bar
 * reaching its target unlocks it if a reward can be claimed. When the target has to fall, the new
 * fill is held back until `StartDelayedProgressBarAnimation` is called.
 */
#include "progression/driverlevel/driver_level_progress.h"

#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/widgets/progress_bars.h"
#include "audio/audio_manager_sound.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "backend/server/state_update.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card_parts.h"
#include "gamedata/inventory/player_inventory.h"
#include "progression/rewards/reward_representation_view_behaviour.h"

namespace Nimbra {
namespace {

constexpr ParameterKey ProgressBarParameterHash("LevelBar");
constexpr int ClaimTimeoutMillis = 50000;
constexpr float MostOfABar = 0.88f;

// Also makes the text's object active, since an earlier refresh may have hidden it.
void ShowText(const Ref<Text>& text, const std::string& value) {
    if (!text)
        return;
    text->GetObject().SetActive(true);
    text->SetText(value);
}

} // namespace

REGISTER_COMPONENT(DriverLevelProgressRepresentationViewBehavior);

// Caps a rise that is large but not whole: 0.95 gives 0.88, while 0.5 stays 0.5 and a full 1 stays
// 1. A negative difference passes through unchanged.
float DriverLevelProgressRepresentationViewBehavior::ProgressBarSoundValue(float target, float displayed) {
    const float difference = target - displayed;
    return difference > MostOfABar && difference < 1 ? MostOfABar : difference;
}

void DriverLevelProgressRepresentationViewBehavior::Bind(Fields& fields) {
    RepresentationViewBehaviour::Bind(fields);
    fields.Optional("_currentLevel", _currentLevel);
    fields.Optional("_lastClaimedRewardLevel", _lastClaimedRewardLevel);
    fields.Optional("_nextRewardLevelToClaim", _nextRewardLevelToClaim);
    fields.Optional("_nextRewardLevelToClaimVerbose", _nextRewardLevelToClaimVerbose);
    fields.Optional("_noMoreClaimsVerbose", _noMoreClaimsVerbose);
    fields.Optional("_maxLevelReached", _maxLevelReached);
    fields.Optional("_claimReady", _claimReady);
    fields.Required("_progressBar", _progressBar);
    fields.Optional("_claimButton", _claimButton);
    fields.Optional("_rewardDisplays", _rewardDisplays);
    fields.Optional("_animator", _animator);
    fields.Optional("_autoUpdate", _autoUpdate);
    fields.Optional("FmodProgressbarEvent", FmodProgressbarEvent);
    fields.Optional("_ownScreenId", _ownScreenId);
}

void DriverLevelProgressRepresentationViewBehavior::OnDestroy() {
    if (std::exchange(_subscribed, false))
        PlayerInventory::OnInventoryChanged().Remove(
            this, &DriverLevelProgressRepresentationViewBehavior::HandleOnInventoryChanged);
    // The routine uses this object's members after its waits, so it must not outlive the object.
    RoutineRunner::StopRoutine(std::exchange(_levelClaimRequestRoutine, {}));
    if (const std::shared_ptr<AudioManagerSound> sound = std::exchange(_progressBarSound, {}))
        sound->Release();
}

void DriverLevelProgressRepresentationViewBehavior::Initialize(std::function<void()> onRewardGiven) {
    _progressBar->OnTargetReached.Add(this, &DriverLevelProgressRepresentationViewBehavior::OnProgressBarTargetReached);
    if (!FmodProgressbarEvent.empty() && !_progressBarSound)
        _progressBarSound = AudioManagerSound::Make(FmodProgressbarEvent, AudioManagerSound::Category::UI);
    if (_claimButton)
        _claimButton->OnClick.Add(this, &DriverLevelProgressRepresentationViewBehavior::OnClaim);
    // The authored speed is kept because `ShowBar` sets the bar's speed to 0 for jumps, and
    // `StartDelayedProgressBarAnimation` needs it back. It has to be read before the first refresh
    // below, which may already zero it.
    _progressBarAnimationSpeed = _progressBar->AnimationSpeed;
    if (onRewardGiven)
        HandleOnRewardGiven.Add(this, std::move(onRewardGiven));
    if (_autoUpdate) {
        if (!std::exchange(_subscribed, true))
            PlayerInventory::OnInventoryChanged().Add(
                this, &DriverLevelProgressRepresentationViewBehavior::HandleOnInventoryChanged);
        HandleOnInventoryChanged();
    }
}

void DriverLevelProgressRepresentationViewBehavior::HandleOnInventoryChanged() {
    SetData(DriverLevelProgressData(DriverLevelData()));
}

void DriverLevelProgressRepresentationViewBehavior::StartDelayedProgressBarAnimation() {
    // A negative percentage means that no fill is waiting. A waiting fill of 0 still counts.
    if (!_progressBar || _delayedBarPercentage < 0)
        return;
    _progressBar->AnimationSpeed = _progressBarAnimationSpeed;
    // Taking the value out resets it to -1, so a second call does nothing until `ShowBar` holds
    // back another fill.
    AnimateProgressBar(std::exchange(_delayedBarPercentage, -1.0f));
}

void DriverLevelProgressRepresentationViewBehavior::PlayAnimateIn() {
    GetObject().SetActive(true);
    if (_animator)
        _animator->Play("AnimateIn", 0, 0.0f);
}

void DriverLevelProgressRepresentationViewBehavior::SetData(DriverLevelProgressData data) {
    RepresentationViewBehaviour::SetData(data);
    ShowTexts(data);
    ShowBar(data);
    const bool rewardsLeft = !data.HasClaimedLastReward();
    // Locked until the bar arrives, so that a reward can't be claimed while the bar is still
    // filling towards it.
    SetInteractable(_claimButton, false);
    Show(_claimButton, rewardsLeft);
    // Has to follow the line that shows the button, because it hides the button again when the
    // next level's entry holds no rewards.
    ShowRewards(data);
    if (_animator) {
        // The end of all rewards is tested first and wins. Otherwise a driver at level 15 whose
        // next reward is at level 15 or lower gets "Claimable".
        if (!rewardsLeft)
            _animator->SetTrigger("MaxLevel");
        else if (data.CurrentLevel >= data.NextRewardLevelToClaim)
            _animator->SetTrigger("Claimable");
    }
    // A bar that stands at its target already raises nothing, so the button follows at once.
    if (_progressBar->CurrentPercentage() == _progressBar->TargetPercentage)
        OnProgressBarTargetReached();
}

void DriverLevelProgressRepresentationViewBehavior::ShowTexts(const DriverLevelProgressData& data) const {
    const int last = data.LastClaimedRewardLevel, max = data.MaximumDriverProgressLevel, current = data.CurrentLevel;
    const Ref<Component> currentLevel = _currentLevel, nextShort = _nextRewardLevelToClaim,
                         nextVerbose = _nextRewardLevelToClaimVerbose;
    if (_currentLevel) {
        if (current < max) {
            Show(_maxLevelReached, true);
            _currentLevel->SetText(data.CurrentLevelString());
        } else {
            Show(_maxLevelReached, false);
        }
    }
    SetText(_lastClaimedRewardLevel, data.LastRewardString());
    if (last < max) {
        ShowText(_nextRewardLevelToClaim, data.NextRewardString());
        ShowText(_nextRewardLevelToClaimVerbose, data.NextRewardStringVerbose());
    } else {
        Show(_nextRewardLevelToClaim, false);
        Show(_nextRewardLevelToClaimVerbose, false);
    }
    // The same text object may be bound to more than one of these fields. The comparisons below
    // keep a text that was just filled through one field from being hidden through another.
    const Ref<Component> noMore = _noMoreClaimsVerbose, maxReached = _maxLevelReached;
    if (last >= max)
        ShowText(_noMoreClaimsVerbose, data.NoMoreRewardsString());
    else if (noMore != nextShort && noMore != nextVerbose)
        Show(_noMoreClaimsVerbose, false);
    // The maximum text needs both conditions: a driver at the top level with rewards still to
    // claim does not get it yet.
    if (current >= max && last >= max)
        ShowText(_maxLevelReached, data.MaxCurrentLevelString());
    else if (maxReached != currentLevel && maxReached != nextVerbose)
        Show(_maxLevelReached, false);
    if (_claimReady && data.CanClaimReward())
        _claimReady->SetText(data.ClaimReadString());
}

void DriverLevelProgressRepresentationViewBehavior::ShowBar(const DriverLevelProgressData& data) {
    const int last = data.LastClaimedRewardLevel, next = data.NextRewardLevelToClaim;
    // With no further reward level the range is empty and the share below would divide by zero, so
    // the bar is simply set full.
    if (next == last) {
        _progressBar->AnimationSpeed = 0;
        _progressBar->TargetPercentage = 1;
        return;
    }
    _progressBar->GetObject().SetActive(true);
    // The share of the way between the two reward levels: with the last claim at 10, the next at
    // 15 and the driver at 12, it is 2 / 5 = 0.4. A driver at 17 gives 1.4, which
    // `AnimateProgressBar` clamps to 1.
    const float share = static_cast<float>(data.CurrentLevel - last) / static_cast<float>(next - last);
    // A share at or above the present target can fill onwards. After the claim at 15, with the
    // next reward at 20 and the driver at 16, the share is 0.2 against an old target of 1, so the
    // other branch is taken.
    if (_progressBar->TargetPercentage <= share) {
        AnimateProgressBar(share);
    } else {
        // The range began anew after a claim: the bar empties at once and fills when its host says.
        _progressBar->AnimationSpeed = 0;
        _progressBar->TargetPercentage = 0;
        _delayedBarPercentage = share;
    }
}

void DriverLevelProgressRepresentationViewBehavior::ShowRewards(const DriverLevelProgressData& data) const {
    const bool rewardsLeft = !data.HasClaimedLastReward();
    // Null when nothing is left to claim; it is tested before each use.
    const DriverLevelRewardEntry* entry = rewardsLeft ? data.FindRewardForLevel(data.NextRewardLevelToClaim) : nullptr;
    for (const Ref<RewardRepresentationViewBehaviour>& display : _rewardDisplays) {
        if (!display)
            continue;
        display->GetObject().SetActive(rewardsLeft);
        if (!entry)
            continue;
        // Only the first reward of the entry is shown, and each display gets the same one. An
        // empty entry hides the display along with the button.
        if (entry->Rewards.empty()) {
            display->GetObject().SetActive(false);
            Show(_claimButton, false);
        } else {
            display->SetData(entry->Rewards.front());
        }
    }
}

void DriverLevelProgressRepresentationViewBehavior::AnimateProgressBar(float target) {
    target = Math::Clamp01(target);
    // Read before the target changes, so that the sound is given the distance this fill has to
    // cover.
    const float displayed = _progressBar->CurrentPercentage();
    _progressBar->TargetPercentage = target;
    if (_progressBarSound) {
        // The parameter starts from 0 for each fill, so the value left by the previous one is not
        // heard when playback starts.
        _progressBarSound->SetParameterValue(ProgressBarParameterHash, 0);
        _progressBarSound->Play();
        _progressBarSound->SetParameterValue(ProgressBarParameterHash, ProgressBarSoundValue(target, displayed));
    }
}

void DriverLevelProgressRepresentationViewBehavior::OnProgressBarTargetReached() {
    // The bar can report its target before any data was set, and `Data` would then have nothing to
    // give.
    if (_claimButton && HasData())
        _claimButton->SetInteractable(Data().CanClaimReward());
}

void DriverLevelProgressRepresentationViewBehavior::OnClaim() {
    // `IsClaiming` stays true from the sending of the request until the end of `ClaimRoutine`, so
    // a second press in that time sends nothing.
    if (IsClaiming())
        return;
    SetInteractable(_claimButton, false);
    _levelClaimRequestResult =
        ApplicationBehaviour::BackendManager()->Send(RequestPlayerLevelRewardsClaim(), ClaimTimeoutMillis);
    _levelClaimRequestRoutine = RoutineRunner::StartRoutine(ClaimRoutine(_levelClaimRequestResult));
}

// Holds its own share of the request, which therefore stays alive through the waits whatever
// happens to the member.
Routine DriverLevelProgressRepresentationViewBehavior::ClaimRoutine(std::shared_ptr<BackendResult> request) {
    co_await request;
    if (request->Succeeded()) {
        if (_animator) {
            _animator->SetTrigger("Claim");
            // Gives the claim animation its time before the host is told; without an animator
            // there is no wait.
            co_await RealSeconds{ClaimAnimationSeconds};
        }
        // The granted currencies are queued before the host is called, so a host that looks at the
        // pending notifications finds them there.
        if (request->ServerStateUpdate) {
            for (const auto& [key, amount] : request->ServerStateUpdate->currenciesUpdate.ToDictionary())
                PlayerInventory::PendingNotifications().Rewards.emplace_back(key, amount);
        }
        // `IsClaiming` is still true while the host's handlers run. The button stays locked after
        // a success until new data arrives and the bar reaches its target.
        HandleOnRewardGiven();
    } else if (request->ResultCode != ErrorCodes::SyncState) {
        // Other failures are shown in a box, and the button opens again only after it is closed. A
        // `SyncState` result raises no box here.
        const BackendError error = request->Error.value_or(BackendError{});
        co_await UIMessageBox::Show(MessageBoxType::Ok, error.Title(), error.ToString());
        SetInteractable(_claimButton, true);
    }
    // Both are cleared at the end of each outcome; otherwise `IsClaiming` would stay true and
    // block later claims.
    _levelClaimRequestResult = nullptr;
    _levelClaimRequestRoutine = {};
}

} // namespace Nimbra
