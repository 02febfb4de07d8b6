#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "app/ui/widgets/text_widgets.h"
#include "gamedata/showdowns/showdown_data.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class ShowdownProgressTrackerRepresentationViewBehaviour;
class ShowdownTeamRepresentationViewBehaviour;
struct BackendResult;

/// Counts down to the end of the showdown.
class ShowdownTimerViewBehaviour : public CountdownTimerViewBehaviour {
protected:
    TimeSpan GetTimeRemaining() const override;
};

/// The current showdown at a glance: its name, both teams, the player's points and its countdown, with the way in
/// while it runs and the claim of its result once it is over. It follows the showdown manager and changes nothing
/// itself but through requests.
class ShowdownRepresentationViewBehaviour : public RepresentationViewBehaviour<ShowdownData> {
public:
    void Bind(Fields& fields) override;
    void OnDestroy() override;
    void SetData(ShowdownData showdown) override;

    /// Follows every showdown update from now on, and shows the current one.
    void Initialize();
    void SetCheckUnacknowledgedRewards(std::function<void()> action);
    void SetNoTeamChosen(std::function<void()> action) { NoTeamChosen.push_back(std::move(action)); }
    void SetTeamChosen(std::function<void()> action) { TeamChosen.push_back(std::move(action)); }

    /// False while a showdown request runs, when the host should take no input; true once it is over.
    Event<bool> RequestUISuppress;

    const Ref<SceneObject>& Timer() const { return _timer; }
    const Ref<ShowdownTeamRepresentationViewBehaviour>& ChosenTeam() const { return _chosenTeam; }
    const Ref<ShowdownTeamRepresentationViewBehaviour>& RivalTeam() const { return _rivalTeam; }
    const Ref<ShowdownTeamRepresentationViewBehaviour>& LeftTeam() const { return _leftTeam; }
    const Ref<ShowdownTeamRepresentationViewBehaviour>& RightTeam() const { return _rightTeam; }
    const Ref<ShowdownTeamRepresentationViewBehaviour>& WinningTeam() const { return _winningTeam; }
    const Ref<ShowdownTeamRepresentationViewBehaviour>& LosingTeam() const { return _losingTeam; }
    const Sprite& VersusImage() const { return _versusImage; }
    const std::vector<Ref<SceneObject>>& ShowdownActiveTeamSelectedContent() const {
        return _showdownActiveTeamSelectedContent;
    }
    const std::vector<Ref<SceneObject>>& ShowdownActiveNoTeamSelectedContent() const {
        return _showdownActiveNoTeamSelectedContent;
    }
    const std::vector<Ref<SceneObject>>& ShowdownClaimableContent() const { return _showdownClaimableContent; }
    const Ref<Animator>& ViewAnimator() const { return _animator; }
    const Ref<SceneObject>& ShowdownContainer() const { return _showdownContainer; }
    const Ref<Button>& ShowdownButton() const { return _showdownButton; }
    const Ref<Button>& ShowdownClaimButton() const { return _showdownClaimButton; }

private:
    void SetupData();
    /// Leaves the button as it is when there is no picture to show.
    void ShowButtonPicture(const Sprite& sprite);
    void OnShowdownPressed();
    void OnClaimPressed();
    Routine Open();
    static Routine Claim(Ref<ShowdownRepresentationViewBehaviour> card, std::shared_ptr<BackendResult> request);
    static void Run(const std::vector<std::function<void()>>& actions);

    Ref<Text> _name;
    Ref<Text> _timerText;
    Ref<SceneObject> _timer;
    Ref<Text> _personalPoints;
    Ref<ShowdownTeamRepresentationViewBehaviour> _chosenTeam;
    Ref<ShowdownTeamRepresentationViewBehaviour> _rivalTeam;
    Ref<ShowdownTeamRepresentationViewBehaviour> _leftTeam;
    Ref<ShowdownTeamRepresentationViewBehaviour> _rightTeam;
    Ref<ShowdownTeamRepresentationViewBehaviour> _winningTeam;
    Ref<ShowdownTeamRepresentationViewBehaviour> _losingTeam;
    /// A picture for the button rather than one shown by the card.
    Sprite _versusImage;
    /// The picture on the showdown button: the versus sign, or the mascot of the player's team.
    Ref<Image> _showdownButtonImage;
    Ref<ShowdownProgressTrackerRepresentationViewBehaviour> _showdownProgressTracker;
    std::vector<Ref<SceneObject>> _showdownActiveTeamSelectedContent;
    std::vector<Ref<SceneObject>> _showdownActiveNoTeamSelectedContent;
    std::vector<Ref<SceneObject>> _showdownClaimableContent;
    Ref<Animator> _animator;
    Ref<SceneObject> _showdownContainer;
    Ref<Button> _showdownButton;
    Ref<Button> _showdownClaimButton;
    Ref<NotificationPip> _notificationPip;

    std::shared_ptr<BackendResult> _showdownClaimRequestResult;
    std::vector<std::function<void()>> CheckUnacknowledgedRewards;
    std::vector<std::function<void()>> NoTeamChosen;
    std::vector<std::function<void()>> TeamChosen;
};

} // namespace Nimbra
