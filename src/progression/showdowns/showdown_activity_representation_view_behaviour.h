#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/showdowns/showdown_data.h"

namespace Engine {
class Animator;
class Button;
class Text;
} // namespace Engine

namespace Nimbra {

class RewardRepresentationViewBehaviour;
class SlicedProgressBar;
struct BackendResult;

/// One showdown activity: what to do, how far the player is, what it pays, and its go and claim buttons. The claim
/// shares the showdown manager's one claim in flight with the points trackers.
class ShowdownActivityRepresentationViewBehaviour : public RepresentationViewBehaviour<ShowdownActivityData> {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;
    void SetData(ShowdownActivityData activity) override;

    MissionCategories Category() const { return _activityCategory; }
    const Ref<Button>& ClaimButton() const { return _claimButton; }

    /// The rewards of an activity as the player receives them: showdown prizes become blueprints of the chosen
    /// team's prize car.
    static std::vector<RewardData> RewardsToReceive(const ShowdownActivityData& activity);

    // Given by the screen; each action added runs.
    std::vector<std::function<void()>> CheckUnacknowledgedRewards;
    std::vector<std::function<void()>> GoToCity;
    std::vector<std::function<void()>> GoToTrack;
    /// For an activity of upgrades, which are made in the garage wherever the cars race.
    std::vector<std::function<void()>> GoToGarage;
    /// True allows, false blocks.
    Event<bool> RequestUISuppress;
    Event<bool> RequestCarScanSuppress;

private:
    void ShowRewards(const ShowdownActivityData& activity);
    void ShowClaimed(bool claimed);
    void OnGoPressed();
    /// Whether every goal of the activity is a number of upgrades.
    bool CountsUpgrades() const;
    void OnActivityRewardClaimed();
    static Routine Claim(Ref<ShowdownActivityRepresentationViewBehaviour> card, ShowdownActivityData activity,
                         std::shared_ptr<BackendResult> result);

    MissionCategories _activityCategory = MissionCategories::City;
    Ref<Text> _name;
    Ref<Text> _description;
    Ref<Text> _progressString;
    Ref<SlicedProgressBar> _progressBar;
    bool _forceShowProgressBar = false;
    Ref<RewardRepresentationViewBehaviour> _currencyReward;
    Ref<RewardRepresentationViewBehaviour> _showdownReward;
    Ref<RewardRepresentationViewBehaviour> _blueprintReward;
    Ref<SceneObject> _currencyContainer;
    Ref<SceneObject> _blueprintContainer;
    Ref<SceneObject> _background;
    Ref<SceneObject> _backGroundTrack;
    Ref<SceneObject> _completeBackground;
    Ref<Button> _claimButton;
    Ref<Button> _goButton;
    Ref<SceneObject> _completeContainer;
    Ref<Animator> _activityAnimator;
    std::string _activityID;
};

} // namespace Nimbra
