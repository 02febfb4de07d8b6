#include "progression/rewards/reward_representation_collection.h"

#include "audio/ui_audio.h"
#include "engine/ui/scroll_view.h"
#include "frontend/cards/car_card.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/missions/mission_data.h"
#include "gamedata/showdowns/showdown_data.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/rewards/reward_representation_view_behaviour.h"

namespace Nimbra {
namespace {

/// From the fourth card of a pool on, the row follows the newest.
constexpr int CardsBeforeScrolling = 3;

void ShowContent(const SceneObject& card, bool shown) {
    if (card.ChildCount() > 0)
        card.Child(0)->SetActive(shown);
}

} // namespace

REGISTER_COMPONENT(RewardRepresentationCollection);

void RewardRepresentationCollection::Bind(Fields& fields) {
    fields.Optional("_nextButton", _nextButton);
    fields.Optional("_rewardsScroller", _rewardsScroller);
    fields.Optional("_waitTimeBetweenGroupedRewards", _waitTimeBetweenGroupedRewards);
}

Routine RewardRepresentationCollection::ProcessRewards(
    std::vector<RewardData> rewards, std::vector<CarData> refuelledCars,
    std::vector<std::shared_ptr<MissionData>> progressedMissions,
    std::vector<std::shared_ptr<ShowdownActivityData>> progressedActivities) {
    for (const RewardData& reward : rewards) {
        ScrollToEnd();
        const Pool<RewardRepresentationViewBehaviour>& pool = reward.IsBlueprint() ? BpRepresentation
                                                              : reward.Type == RewardKey(Currencies::Showdown)
                                                                  ? ShowdownCurrencyRepresentation
                                                                  : CurrencyRepresentation;
        co_await SetupNotification(pool, reward, 0, false);
    }
    for (const CarData& car : refuelledCars)
        co_await SetupNotification(FuelRepresentation, car, 0, false);
    for (const std::shared_ptr<MissionData>& mission : progressedMissions) {
        if (!mission)
            continue;
        ScrollToEnd();
        co_await SetupNotification(MissionRepresentation, *mission, _waitTimeBetweenGroupedRewards, true);
    }

    const std::shared_ptr<ShowdownManager>& showdowns = PlayerInventory::ShowdownManager();
    const std::optional<ShowdownTeamData> team =
        showdowns ? ShowdownData(showdowns->ActiveShowdown()).ChosenTeam() : std::nullopt;
    if (team && !progressedActivities.empty()) {
        for (const Ref<ShowdownTeamCardBehaviour>& card : ShowdownTeamRepresentation) {
            if (card)
                card->SetData(*team);
        }
        for (const std::shared_ptr<ShowdownActivityData>& activity : progressedActivities) {
            if (!activity)
                continue;
            ScrollToEnd();
            co_await SetupNotification(ActivityRepresentation, *activity, _waitTimeBetweenGroupedRewards, true);
        }
    }

    if (_nextButton)
        _nextButton->SetActive(true);
}

Routine RewardRepresentationCollection::ProcessCar(Ref<CarRepresentationViewBehaviour> slot,
                                                   std::optional<CarData> car) {
    if (!slot)
        co_return;
    slot->GetObject().SetActive(car.has_value());
    if (!car || !car->IsInstance())
        co_return;
    slot->SetData(*car);
    co_await EndOfFrame{};
    if (_rewardsScroller)
        _rewardsScroller->SetHorizontalPosition(0.5f);
}

template <class Card, class Record>
Routine RewardRepresentationCollection::SetupNotification(Pool<Card> pool, Record data, float waitTime,
                                                          bool isGrouped) {
    const auto free =
        std::ranges::find_if(pool, [](const Ref<Card>& card) { return card && !card->GetObject().ActiveSelf(); });
    if (free == pool.end())
        co_return;
    const Ref<Card> card = *free;
    const auto index = static_cast<int>(free - pool.begin());
    SceneObject& object = card->GetObject();

    ShowContent(object, false);
    card->SetData(std::move(data));
    object.SetSiblingIndex(object.Parent() ? object.Parent()->ChildCount() - 1 : 0);
    object.SetActive(true);
    if (const Ref<SceneObject> row = object.Parent(); isGrouped && row) {
        row->SetActive(true);
        row->SetSiblingIndex(row->Parent() ? row->Parent()->ChildCount() - 1 : 0);
    }
    if (const Ref<AudioManagerGenericAudioBehaviour> sound = object.GetComponent<AudioManagerGenericAudioBehaviour>())
        sound->PlaySound();

    co_await NextFrame{};
    if (!card)
        co_return;
    if (index >= CardsBeforeScrolling)
        ScrollToEnd();
    ShowContent(object, true);

    if (const Ref<RewardRepresentationViewBehaviour> reward = card.template As<RewardRepresentationViewBehaviour>();
        reward && reward->IsBlueprint())
        co_await Until{[reward] { return !reward || reward->IsAnimFinished(); }};
    else if (waitTime > 0)
        co_await RealSeconds{waitTime};
}

void RewardRepresentationCollection::ScrollToEnd() const {
    if (_rewardsScroller)
        _rewardsScroller->SetHorizontalPosition(1);
}

} // namespace Nimbra
