#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/cars/milestone_data.h"

#include <functional>

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class CarLevelBadgeSetter;
struct BackendResult;
struct RequestCarClaim;

/// One milestone of one car: its tier's look, title, progress and bar, the car's level badge, and the button that
/// claims the tier reached. Each refresh raises `OnDataSet`.
class MetaDataMilestoneCard : public RepresentationViewBehaviour<MilestoneData> {
public:
    static constexpr int ClaimTimeoutMillis = 50000;

    void Bind(Fields& fields) override;
    void SetData(MilestoneData milestone) override;

    /// The car instance the milestone belongs to; without one a claim is for the garage car.
    void SetCarID(std::string id) { carID = std::move(id); }
    const std::string& CarID() const { return carID; }
    void SetCarLevelBadgeSetter(Ref<Nimbra::CarLevelBadgeSetter> badge) { CarLevelBadgeSetter = badge; }
    /// On a screen of the rewards that follow a game, what a claim pays is shown with the rewards still to come.
    void ShowWhatAClaimPaysWithTheRewards() { queuesPayment = true; }
    /// Elsewhere what a claim pays is queued in the same way, and `show` is called at once to show it.
    void ShowWhatAClaimPaysAtOnce(std::function<void()> show) {
        queuesPayment = true;
        showPayment = std::move(show);
    }
    Ref<Engine::Button> GetClaimButton() const { return ClaimButton; }
    Ref<Engine::Button> GetInfoInnerButton() const { return InfoInnerButton; }
    Ref<Engine::Animator> GetAnimator() const { return Animator; }
    bool IsClaiming() const;

    void OnClaimMilestone();
    void OnInfo();
    void OnBack();

    Event<MetaDataMilestoneCard&> OnDataSet;

private:
    void FindCarLevel();
    void PlayTier(int level);
    void ShowProgress(const MilestoneData& milestone, int level);
    void ShowCarLevel() const;
    void ShowIcon(const MilestoneData& milestone) const;
    Routine CheckForRequestResponse(std::shared_ptr<BackendResult> result);

    std::array<Ref<SceneObject>, 5> _cards;
    std::array<Ref<SceneObject>, 5> _grads;
    std::vector<Color> MilestoneIconColors;
    Ref<Text> Title, Progress, PlatinumTitle, PlatinumProgress;
    Ref<Engine::Button> ClaimButton;
    Ref<Engine::Button> InfoButton, BackButton, InfoInnerButton;
    Ref<Text> InfoText;
    Ref<SceneObject> InfoPanel;
    std::vector<Ref<Image>> ProgressIndicators;
    Ref<SceneObject> _carLevelContainer;
    std::vector<Ref<SceneObject>> _levelBadges;
    Ref<SceneObject> ProgressSlider, PlatinumProgressSlider;
    Ref<SceneObject> PlatinumGlow;
    Ref<Image> IconImage;
    Ref<SceneObject> Glimmer;
    Ref<SceneObject> MileStoneImageContainer;
    Ref<Nimbra::CarLevelBadgeSetter> CarLevelBadgeSetter;
    Ref<Engine::Animator> Animator;

    int _carLevel = 0;
    bool queuesPayment = false;
    std::function<void()> showPayment;
    std::string carID;
    std::string MilestoneId;
    std::shared_ptr<BackendResult> PendingRequest;
    std::shared_ptr<RequestCarClaim> ClaimRequest;
    int _currentTier = -1;
};

} // namespace Nimbra
