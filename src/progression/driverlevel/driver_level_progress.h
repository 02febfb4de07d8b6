#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/driver_level/driver_level_data.h"

namespace Engine {
class Animator;
class Button;
class Text;
} // namespace Engine

namespace Nimbra {

class AudioManagerSound;
class RewardRepresentationViewBehaviour;
class SlicedProgressBar;
struct BackendResult;

/// The way from the last claimed driver-level reward to the next: a bar, its texts, the next reward and the button
/// that claims it once the driver has reached its level. A claim queues the granted rewards and tells the host.
class DriverLevelProgressRepresentationViewBehavior : public RepresentationViewBehaviour<DriverLevelProgressData> {
public:
    static constexpr float ClaimAnimationSeconds = 0.777f;
    /// The bar sound's parameter never quite reaches the end of a fill, unless the fill is whole.
    static float ProgressBarSoundValue(float target, float displayed);

    void Bind(Fields& fields) override;
    void OnDestroy() override;
    void SetData(DriverLevelProgressData data) override;

    void Initialize(std::function<void()> onRewardGiven = {});
    void HandleOnInventoryChanged();
    void StartDelayedProgressBarAnimation();
    void PlayAnimateIn();

    Ref<SlicedProgressBar> ProgressBar() const { return _progressBar; }
    const std::shared_ptr<AudioManagerSound>& ProgressBarSound() const { return _progressBarSound; }
    bool IsClaiming() const { return _levelClaimRequestResult || _levelClaimRequestRoutine.IsRunning(); }

    Event<> HandleOnRewardGiven;

private:
    void ShowTexts(const DriverLevelProgressData& data) const;
    void ShowBar(const DriverLevelProgressData& data);
    void ShowRewards(const DriverLevelProgressData& data) const;
    void AnimateProgressBar(float target);
    void OnProgressBarTargetReached();
    void OnClaim();
    Routine ClaimRoutine(std::shared_ptr<BackendResult> request);

    Ref<Text> _currentLevel;
    Ref<Text> _lastClaimedRewardLevel;
    Ref<Text> _nextRewardLevelToClaim;
    Ref<Text> _nextRewardLevelToClaimVerbose;
    Ref<Text> _noMoreClaimsVerbose;
    Ref<Text> _maxLevelReached;
    Ref<Text> _claimReady;
    Ref<SlicedProgressBar> _progressBar;
    Ref<Button> _claimButton;
    std::vector<Ref<RewardRepresentationViewBehaviour>> _rewardDisplays;
    Ref<Animator> _animator;
    bool _autoUpdate = false;
    std::string FmodProgressbarEvent;
    std::shared_ptr<AudioManagerSound> _progressBarSound;
    std::shared_ptr<BackendResult> _levelClaimRequestResult;
    RoutineHandle _levelClaimRequestRoutine;
    float _progressBarAnimationSpeed = 0;
    std::string _ownScreenId;
    float _delayedBarPercentage = -1;
    bool _subscribed = false;
};

} // namespace Nimbra
