#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/showdowns/showdown_data.h"

namespace Engine {
class Animator;
class Button;
class Text;
} // namespace Engine

namespace Nimbra {

class ProgressSliderDot;
class RewardRepresentationViewBehaviour;
class ShowdownTeamRepresentationViewBehaviour;
class SlicedProgressBar;
struct BackendResult;

/// The player's personal showdown points against the thresholds of the showdown's progress rewards, with the claim
/// of those passed. One tracker claim or activity claim runs at a time, across every screen.
class ShowdownProgressTrackerRepresentationViewBehaviour
    : public RepresentationViewBehaviour<ShowdownProgressTrackerData> {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    /// "ShowPopUp" and "HidePopUp", from the animator's pop-up states.
    void OnMessage(std::string_view method, const std::string& argument) override;
    void SetData(ShowdownProgressTrackerData tracker) override;

    /// The host's action that shows pending rewards; every action added runs after a claim.
    void AddCheckUnacknowledgedRewards(std::function<void()> action) {
        CheckUnacknowledgedRewards.push_back(std::move(action));
    }
    std::vector<std::function<void()>> CheckUnacknowledgedRewards;

private:
    void SetupDots(const ShowdownProgressTrackerData& tracker);
    void ShowClaimReward(const ShowdownProgressTrackerData& tracker);
    void TogglePopUp();
    void OnClaimPressed();
    static Routine Claim(Ref<ShowdownProgressTrackerRepresentationViewBehaviour> tracker,
                         std::shared_ptr<BackendResult> result);

    Ref<ShowdownTeamRepresentationViewBehaviour> _teamViewBehaviour;
    Ref<Text> _currentPoints;
    Ref<Text> _nextTargetPoints;
    Ref<Text> _finalTargetPoints;
    std::vector<Ref<SlicedProgressBar>> _progressBars;
    std::vector<Ref<ProgressSliderDot>> _progressDotLocations;
    /// What the dots after the first are made from; without it, from the template dot itself when it can be copied.
    std::shared_ptr<Template> _progressDotTemplate;
    Ref<Button> _claimButton;
    Ref<RewardRepresentationViewBehaviour> _claimReward;
    Ref<SceneObject> _completeText;
    Ref<RewardRepresentationViewBehaviour> _showdownRewardPog;
    Ref<SceneObject> _popUp;
    Ref<Button> _popUpButton;
    Ref<Animator> _animator;
    ShowdownInstanceData _showdownInstance;
    /// For each template dot, the copies that serve the rewards after the first; kept for the next data set.
    std::vector<std::vector<Ref<ProgressSliderDot>>> _dotCopies;
};

} // namespace Nimbra
