#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/cars/car_data.h"
#include "gamedata/missions/mission_data.h"
#include "gamedata/rewards/reward_data.h"
#include "gamedata/showdowns/showdown_data.h"

namespace Engine {
class ScrollView;
}

namespace Nimbra {

class CarRepresentationViewBehaviour;
class RewardRepresentationViewBehaviour;

/// A card of each kind that the collection fills, by the record that it shows.
using MissionCardBehaviour = RepresentationViewBehaviour<MissionData>;
using ActivityCardBehaviour = RepresentationViewBehaviour<ShowdownActivityData>;
using ShowdownTeamCardBehaviour = RepresentationViewBehaviour<ShowdownTeamData>;

/// A scrolling row of reward cards that appear one after another, from pools of cards that the screen hands over.
/// A pool's card is free while its object is inactive; its first child is the content that appears.
class RewardRepresentationCollection : public UIComponent {
public:
    template <class Card>
    using Pool = std::vector<Ref<Card>>;

    void Bind(Fields& fields) override;

    Ref<CarRepresentationViewBehaviour> UnlockedCarRepresentation;
    Ref<CarRepresentationViewBehaviour> RankUpCarRepresentation;
    Ref<CarRepresentationViewBehaviour> PrplusedCarRepresentation;
    Pool<RewardRepresentationViewBehaviour> BpRepresentation;
    Pool<RewardRepresentationViewBehaviour> CurrencyRepresentation;
    Pool<RewardRepresentationViewBehaviour> ShowdownCurrencyRepresentation;
    Pool<CarRepresentationViewBehaviour> FuelRepresentation;
    Pool<MissionCardBehaviour> MissionRepresentation;
    Pool<ActivityCardBehaviour> ActivityRepresentation;
    Pool<ShowdownTeamCardBehaviour> ShowdownTeamRepresentation;

    /// Each shows its slot's card with the car, or hides it for none.
    void SetUnlockedCar(std::optional<CarData> car) { StartRoutine(ProcessCar(UnlockedCarRepresentation, car)); }
    void SetRankupCar(std::optional<CarData> car) { StartRoutine(ProcessCar(RankUpCarRepresentation, car)); }
    void SetPrplusedCar(std::optional<CarData> car) { StartRoutine(ProcessCar(PrplusedCarRepresentation, car)); }

    /// Shows every item in turn, then the next button. The cards are never taken again, so a second run only shows
    /// the button.
    Routine ProcessRewards(std::vector<RewardData> rewards, std::vector<CarData> refuelledCars,
                           std::vector<std::shared_ptr<MissionData>> progressedMissions,
                           std::vector<std::shared_ptr<ShowdownActivityData>> progressedActivities);

private:
    Routine ProcessCar(Ref<CarRepresentationViewBehaviour> slot, std::optional<CarData> car);
    /// Shows the item in the pool's first free card; an item for which none is free is left out.
    template <class Card, class Record>
    Routine SetupNotification(Pool<Card> pool, Record data, float waitTime, bool isGrouped);
    /// Lays the shown cards out across the view by their real widths: centred while they fit, the room between
    /// them narrowing first, and once they no longer fit with their ends a margin from the view's edges.
    void FitRow();
    /// Refits the row and brings its newest card into view.
    void ScrollToEnd();

    Ref<SceneObject> _nextButton;
    Ref<ScrollView> _rewardsScroller;
    /// Between the row's ends and the view's edges, in layout units.
    float _rowMargin = 0;
    /// The row's own spacing, which fitting narrows and never widens.
    std::optional<float> _widestSpacing;
    /// Seconds after each mission or activity card.
    float _waitTimeBetweenGroupedRewards = 0.3f;
};

} // namespace Nimbra
