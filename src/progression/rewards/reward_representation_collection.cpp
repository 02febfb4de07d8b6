/*
 * Plays a list of rewards as a row of cards that appear one at a time, and keeps that row fitted
 * to its scroll view. ProcessRewards walks the items in a fixed order and awaits SetupNotification
 * for each, so a card has had its time before the next item takes one. SetupNotification claims a
 * card by activating it, and that active state is what stops later items from taking it again.
 * ScrollToEnd refits the row first, so the position is applied to an up-to-date width. ProcessCar
 * stands apart from this and fills one fixed slot.
 */
#include "progression/rewards/reward_representation_collection.h"

#include "audio/ui_audio.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/missions/mission_data.h"
#include "gamedata/showdowns/showdown_data.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/rewards/reward_representation_view_behaviour.h"

namespace Nimbra {
namespace {

/// The least room between two cards before the row stops fitting the view and scrolls.
constexpr float NarrowestSpacing = 40;

// Touches the first child alone, so a card's own object can be active and hold its place in the
// layout while its content is still hidden.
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
    fields.Optional("_rowMargin", _rowMargin);
}

Routine RewardRepresentationCollection::ProcessRewards(
    std::vector<RewardData> rewards, std::vector<CarData> refuelledCars,
    std::vector<std::shared_ptr<MissionData>> progressedMissions,
    std::vector<std::shared_ptr<ShowdownActivityData>> progressedActivities) {
    for (const RewardData& reward : rewards) {
        ScrollToEnd();
        // Blueprints are tested first because their Type holds a car's key, which must not be
        // compared with the currency keys.
        const Pool<RewardRepresentationViewBehaviour>& pool = reward.IsBlueprint() ? BpRepresentation
                                                              : reward.Type == RewardKey(Currencies::Showdown)
                                                                  ? ShowdownCurrencyRepresentation
                                                                  : CurrencyRepresentation;
        // With a wait of 0 a currency card holds up the queue for a single frame, while a
        // blueprint card holds it up until its count-up ends.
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
    // Empty both without a manager and without a chosen team; the activities are then skipped, but
    // the button still appears.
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

    Show(_nextButton, true);
}

Routine RewardRepresentationCollection::ProcessCar(Ref<CarRepresentationViewBehaviour> slot,
                                                   std::optional<CarData> car) {
    if (!slot)
        co_return;
    slot->GetObject().SetActive(car.has_value());
    if (!car || !car->IsInstance())
        co_return;
    slot->SetData(*car);
    // Gives the slot that was just switched a frame to enter the layout before the scroller is set
    // to its middle.
    co_await EndOfFrame{};
    if (_rewardsScroller)
        _rewardsScroller->SetHorizontalPosition(0.5f);
}

template <class Card, class Record>
Routine RewardRepresentationCollection::SetupNotification(Pool<Card> pool, Record data, float waitTime,
                                                          bool isGrouped) {
    // Asks for the card's own active flag, so a hidden parent does not make a card that is in use
    // look free.
    const auto free =
        std::ranges::find_if(pool, [](const Ref<Card>& card) { return card && !card->GetObject().ActiveSelf(); });
    if (free == pool.end())
        co_return;
    const Ref<Card> card = *free;
    SceneObject& object = card->GetObject();

    // Hidden before the object is activated, so the card takes up its room in the row without
    // being seen until the layout has settled.
    ShowContent(object, false);
    card->SetData(std::move(data));
    // Moves the card behind its siblings, so cards stand in the order they appear: among 5
    // children it gets index 4.
    object.SetSiblingIndex(object.Parent() ? object.Parent()->ChildCount() - 1 : 0);
    object.SetActive(true);
    // For a grouped card the parent is the group that holds it, which has to be shown and moved to
    // the end as well.
    if (const Ref<SceneObject> row = object.Parent(); isGrouped && row) {
        row->SetActive(true);
        row->SetSiblingIndex(row->Parent() ? row->Parent()->ChildCount() - 1 : 0);
    }
    // Every card moves the row's middle, so the row is refitted before the new card is drawn.
    ScrollToEnd();
    if (const Ref<AudioManagerGenericAudioBehaviour> sound = object.GetComponent<AudioManagerGenericAudioBehaviour>())
        sound->PlaySound();

    co_await NextFrame{};
    // The card can be destroyed while the routine is suspended, so it is tested again.
    if (!card)
        co_return;
    ShowContent(object, true);

    // Blueprint cards ignore waitTime. The condition also ends when the card is gone, as nothing
    // would set its finished flag any more.
    if (const Ref<RewardRepresentationViewBehaviour> reward = card.template As<RewardRepresentationViewBehaviour>();
        reward && reward->IsBlueprint())
        co_await Until{[reward] { return !reward || reward->IsAnimFinished(); }};
    else if (waitTime > 0)
        co_await RealSeconds{waitTime};
}

void RewardRepresentationCollection::FitRow() {
    if (!_rewardsScroller)
        return;
    SceneObject& row = _rewardsScroller->Content().GetObject();
    Peer& layout = *row.GetPeer();
    // Read once, before the first write below; a later read would return an already narrowed
    // spacing as the widest.
    if (!_widestSpacing)
        _widestSpacing = ValueAs<float>(layout.Get("spacing"));

    // Groups of cards take their size from their cards when laid out. A row places only the cards that are shown
    // and have a size.
    row.GetRect().RebuildLayout();
    float cardsWidth = 0;
    // Starts at -1 because n cards have n - 1 gaps.
    int gaps = -1;
    for (const Ref<SceneObject>& card : row.Children()) {
        const Vec2 size = card->GetRect().Size();
        if (card->ActiveSelf() && size.x > 0 && size.y > 0) {
            cardsWidth += size.x;
            ++gaps;
        }
    }
    const float room = _rewardsScroller->GetRect().Size().x - 2 * _rowMargin;
    // With room for 1000 and a widest spacing of 80, three cards of 300 leave 100 for two gaps, so
    // the spacing is 50. Three cards of 320 would leave 20 a gap, which is raised to 40; the row
    // is then 1040 wide and scrolls.
    const float spacing =
        gaps > 0 ? std::min(*_widestSpacing, std::max(NarrowestSpacing, (room - cardsWidth) / static_cast<float>(gaps)))
                 : *_widestSpacing;
    const float rowWidth = cardsWidth + spacing * static_cast<float>(std::max(gaps, 0));
    // Half of the spare room goes to each end; a row that is too wide has none and keeps just the
    // margin.
    const float padding = _rowMargin + std::max(0.f, std::floor((room - rowWidth) / 2));
    layout.Set("spacing", spacing);
    layout.Set("leftPadding", padding);
    layout.Set("rightPadding", padding);
    // Applies the new spacing and padding before ScrollToEnd sets the position.
    row.GetRect().RebuildLayout();
}

void RewardRepresentationCollection::ScrollToEnd() {
    FitRow();
    if (_rewardsScroller)
        _rewardsScroller->SetHorizontalPosition(1);
}

} // namespace Nimbra
