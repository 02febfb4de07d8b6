#pragma once

#include "engine/ui/ui_component.h"
#include "gamedata/cars/car_data.h"
#include "gamedata/cars/milestone_data.h"

namespace Engine {
class Animator;
}

namespace Nimbra {

class CarLevelBadgeSetter;
class CarRepresentationViewBehaviour;
class DriverLevelViewBehaviour;
class MetaDataMilestoneCard;
class tooltip;

/// Under a car's card, the three milestones of the car that matter most, each with its claim. A claimed card that
/// no longer belongs among the three makes way for the next milestone.
class DriverLevelProgressController : public UIComponent {
public:
    static constexpr size_t NumCardsToDisplay = 3;
    /// After a claim, before the list is sorted again.
    static constexpr double HideCardTime = 0.5;

    /// Raised after a card of any list was claimed.
    static Event<>& OnMilestoneClaimed();
    /// Claimable first, then by progress, each group in the car's own order.
    static std::vector<MilestoneData> OrderedMilestones(const CarData& car);

    void Bind(Fields& fields) override;
    /// On a narrow screen the milestones' window reaches as high as its reference.
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Fills the list once, for the first car it is given.
    void AddMilestoneCards(const CarData& car);
    void FTUE_MilestoneCheck();
    void DisableClaim() { SetClaimable(false); }
    void EnableClaim() { SetClaimable(true); }
    void SetDriverLevel(Ref<DriverLevelViewBehaviour> badge) { driverLevel = badge; }

    Ref<Nimbra::CarRepresentationViewBehaviour> CarRepresentationViewBehaviour() const {
        return _carRepresentationViewBehaviour;
    }
    Ref<Animator> GetAnimator() const { return _animator; }
    const std::vector<Ref<MetaDataMilestoneCard>>& MilestoneCards() const { return _milestoneCards; }

    /// This list teaches the first claim.
    bool ShouldShowTooltip = false;

private:
    Ref<MetaDataMilestoneCard> CreateCard(const MilestoneData& milestone);
    void ApplyFirstTimeRules();
    void SetClaimable(bool claimable) const;
    void OnCardDataSet(MetaDataMilestoneCard& card);
    Routine Resort(CarData car, Ref<MetaDataMilestoneCard> claimed);
    Routine Replace(Ref<MetaDataMilestoneCard> claimed, std::vector<MilestoneData> fresh);

    std::shared_ptr<Template> _milestoneCardTemplate;
    Ref<CarLevelBadgeSetter> _carLevelBadge;
    Ref<SceneObject> _cardParent;
    Ref<Nimbra::CarRepresentationViewBehaviour> _carRepresentationViewBehaviour;
    Ref<Animator> _animator;
    Ref<tooltip> _claimTooltip;
    Ref<RectTransform> _viewPort;
    Ref<RectTransform> _viewPortRef;
    /// Width over height, at and below which the adjustment applies.
    float _aspectToUseCenter = 0;
    std::vector<MilestoneData> _sortedMilestones;
    std::vector<Ref<MetaDataMilestoneCard>> _milestoneCards;
    std::optional<CarData> _carData;
    RoutineHandle _removalRoutine;
    RoutineHandle _sortRoutine;
    std::vector<Ref<MetaDataMilestoneCard>> _milestoneCardsToCheckForRemoval;
    Ref<DriverLevelViewBehaviour> driverLevel;
};

} // namespace Nimbra
