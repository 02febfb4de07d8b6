/*
 * Fills a car's screen with a limited number of milestone cards, sorted with the claimable work
 * first, and swaps out cards once they are claimed. A card that gets new data after its creation
 * joins a queue; `OnUpdate` takes one card at a time from it and runs `Resort`, which calls
 * `Replace` when another milestone should take the place. The controller also decides which claim
 * buttons a new driver may press, and locks them while the driver-level badge plays a tier
 * upgrade.
 */
#include "progression/driverlevel/driver_level_progress_controller.h"

#include "app/core/routine_runner.h"
#include "app/ui/tooltips/tooltip.h"
#include "app/ui/widgets/layout_helpers.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "frontend/cards/car_level_badge.h"
#include "gamedata/inventory/player_inventory.h"
#include "progression/cardetail/metadata_milestone_card.h"
#include "progression/driverlevel/driver_level_badge.h"

namespace Nimbra {
namespace {

// Held as a global, so one event serves all controllers and listeners need no particular instance.
struct MilestoneClaims {
    Event<> claimed;
};

int DriverLevel() {
    return PlayerInventory::GetStatInt(PlayerStats::PlayerLevel);
}

bool Shows(const std::vector<Ref<MetaDataMilestoneCard>>& cards, const std::string& id) {
    return std::ranges::any_of(cards, [&](const Ref<MetaDataMilestoneCard>& card) {
        return card && card->HasData() && card->Data().ID() == id;
    });
}

} // namespace

REGISTER_COMPONENT(DriverLevelProgressController);

Event<>& DriverLevelProgressController::OnMilestoneClaimed() {
    return Global<MilestoneClaims>().claimed;
}

// Unclaimed milestones come first, and within each group the one with more progress leads.
// Unclaimed ones at 40% and 90% and a claimed one at 100% come out as 90, 40, 100. The sort is
// stable, so ties keep the car's own order; a car that is not an instance gives an empty list.
std::vector<MilestoneData> DriverLevelProgressController::OrderedMilestones(const CarData& car) {
    std::vector<MilestoneData> milestones;
    if (!car.IsInstance())
        return milestones;
    for (const auto& [id, milestone] : car.Milestones())
        milestones.emplace_back(milestone);
    std::ranges::stable_sort(milestones, [](const MilestoneData& a, const MilestoneData& b) {
        if (a.Claimed() != b.Claimed())
            return !a.Claimed();
        return a.GetProgressPercentage() > b.GetProgressPercentage();
    });
    return milestones;
}

void DriverLevelProgressController::Bind(Fields& fields) {
    fields.Optional("ShouldShowTooltip", ShouldShowTooltip);
    fields.Optional("_milestoneCardTemplate", _milestoneCardTemplate);
    fields.Optional("_carLevelBadge", _carLevelBadge);
    fields.Required("_cardParent", _cardParent);
    fields.Optional("_carRepresentationViewBehaviour", _carRepresentationViewBehaviour);
    fields.Optional("_animator", _animator);
    fields.Optional("_claimTooltip", _claimTooltip);
    fields.Optional("_viewPort", _viewPort);
    fields.Optional("_viewPortRef", _viewPortRef);
    fields.Optional("_aspectToUseCenter", _aspectToUseCenter);
}

void DriverLevelProgressController::OnAwake() {
    const Vec2 screen = Input::ScreenSize();
    // Only screens with an aspect at or below the limit go on: with a limit of 1.5, 1024 by 768
    // (1.33) is adjusted and 1920 by 1080 (1.78) is not. The height is tested before it divides.
    if (!_viewPort || !_viewPortRef || screen.y <= 0 || _aspectToUseCenter < screen.x / screen.y)
        return;
    // The upper edge, as the distance of the rectangle's top from its upper anchor.
    const auto top = [](const RectTransform& rect) {
        return rect.AnchoredPosition().y + rect.SizeDelta().y * (1 - rect.Pivot().y);
    };
    // Moves the upper edge to the reference's and leaves the lower edge where it is. With a rise
    // of 40 and a pivot of 0.5, the height grows by 40 and the position by 20, so the top goes up
    // 40 and the bottom stays.
    const float rise = top(*_viewPortRef) - top(*_viewPort);
    _viewPort->SetSizeDelta(_viewPort->SizeDelta() + Vec2(0, rise));
    _viewPort->SetAnchoredPosition(_viewPort->AnchoredPosition() + Vec2(0, rise * _viewPort->Pivot().y));
}

void DriverLevelProgressController::OnUpdate() {
    // One card is handled at a time; the others wait in the queue until the running routine clears
    // its handle.
    if (_milestoneCardsToCheckForRemoval.empty() || _removalRoutine.IsRunning() || !_carData)
        return;
    // The claimed car by its own instance, so that another car of the same model is not taken for it.
    if (const auto car = PlayerInventory::TryGetCarInstanceById(_carData->InstanceID()))
        _carData = CarData(*car);
    _removalRoutine = RoutineRunner::StartRoutine(Resort(*_carData, _milestoneCardsToCheckForRemoval.front()));
}

void DriverLevelProgressController::OnDestroy() {
    if (driverLevel) {
        driverLevel->TierUpgradeStarted.RemoveAll(this);
        driverLevel->TierUpgradeFinished.RemoveAll(this);
    }
    RoutineRunner::StopRoutine(std::exchange(_removalRoutine, {}));
    RoutineRunner::StopRoutine(std::exchange(_sortRoutine, {}));
}

void DriverLevelProgressController::AddMilestoneCards(const CarData& car) {
    // Cards are made once: a later call returns here as long as the list holds any.
    if (!_milestoneCardTemplate || !car.IsInstance() || !_milestoneCards.empty())
        return;
    // Must come before the cards, since `CreateCard` takes the car's instance ID from it.
    _carData = car;
    _sortedMilestones = OrderedMilestones(car);
    for (size_t i = 0; i < std::min(NumCardsToDisplay, _sortedMilestones.size()); ++i)
        CreateCard(_sortedMilestones[i]);
    // These rules come first because `FTUE_MilestoneCheck` sets the buttons of all cards alike,
    // except for a new driver with the tooltip on, whose buttons it leaves as they were set here.
    ApplyFirstTimeRules();
    if (const Ref<MilestoneRewardSizeFitter> fitter = GetObject().GetComponent<MilestoneRewardSizeFitter>())
        fitter->SetUpSizes();
    FTUE_MilestoneCheck();
    // The badge has to be assigned before this call to be followed.
    if (driverLevel) {
        driverLevel->TierUpgradeStarted.Add(this, &DriverLevelProgressController::DisableClaim);
        driverLevel->TierUpgradeFinished.Add(this, &DriverLevelProgressController::EnableClaim);
    }
}

Ref<MetaDataMilestoneCard> DriverLevelProgressController::CreateCard(const MilestoneData& milestone) {
    const Ref<SceneObject> copy = Instantiate(_milestoneCardTemplate, _cardParent);
    const Ref<MetaDataMilestoneCard> card = copy->GetComponent<MetaDataMilestoneCard>();
    if (!card)
        return nullptr;
    card->SetCarID(_carData ? _carData->InstanceID() : std::string());
    card->SetData(milestone);
    card->SetCarLevelBadgeSetter(_carLevelBadge);
    card->ShowWhatAClaimPaysWithTheRewards();
    // Subscribed only after the first `SetData`, so that filling a new card is not taken for a
    // claim.
    card->OnDataSet.Add(this, &DriverLevelProgressController::OnCardDataSet);
    _milestoneCards.push_back(card);
    return card;
}

void DriverLevelProgressController::ApplyFirstTimeRules() {
    if (DriverLevel() > 0 || !_claimTooltip || !_claimTooltip->CanShow())
        return;
    for (size_t i = 0; i < _milestoneCards.size(); ++i) {
        const Ref<MetaDataMilestoneCard>& card = _milestoneCards[i];
        if (!card || !card->HasData())
            continue;
        if (card->Data().Claimed()) {
            // Without the tooltip, only the buttons of claimed cards are locked here.
            if (!ShouldShowTooltip)
                SetInteractable(card->GetClaimButton(), false);
        } else if (ShouldShowTooltip) {
            // The tip points at the first card, and the other unclaimed cards are locked. As
            // unclaimed milestones sort first, a claimed first card means there is none to teach
            // with.
            if (i == 0) {
                _claimTooltip->SetOverrideButton(card->GetClaimButton());
                _claimTooltip->Show(true);
            } else {
                SetInteractable(card->GetClaimButton(), false);
                SetInteractable(card->GetInfoInnerButton(), false);
            }
        }
    }
}

void DriverLevelProgressController::FTUE_MilestoneCheck() {
    if (DriverLevel() <= 0 && ShouldShowTooltip)
        return;
    // A new driver is held to the one claim that the tip teaches only while the tip is still to be seen. Once it has
    // been, as after a first claim that never reached the server, the teaching list can have nothing to claim or be
    // scrolled out of sight, and a screen whose way on waits for a claim would leave the driver no way out.
    const bool teaching = _claimTooltip && _claimTooltip->CanShow();
    SetClaimable(DriverLevel() > 0 || !teaching);
}

void DriverLevelProgressController::SetClaimable(bool claimable) const {
    for (const Ref<MetaDataMilestoneCard>& card : _milestoneCards) {
        if (!card)
            continue;
        SetInteractable(card->GetClaimButton(), claimable);
        SetInteractable(card->GetInfoInnerButton(), claimable);
    }
}

void DriverLevelProgressController::OnCardDataSet(MetaDataMilestoneCard& card) {
    // Only queued here, because `Resort` later needs the card as it stands, with its claimed data.
    _milestoneCardsToCheckForRemoval.push_back(&card);
    if (_carRepresentationViewBehaviour)
        _carRepresentationViewBehaviour->Acknowledge();
    // The first pair of brackets fetches the shared event, the second raises it.
    OnMilestoneClaimed()();
}

Routine DriverLevelProgressController::Resort(CarData car, Ref<MetaDataMilestoneCard> claimed) {
    // Leaves the claimed card in view for a while before anything is moved.
    co_await RealSeconds{HideCardTime};
    const std::vector<MilestoneData> fresh = OrderedMilestones(car);
    const size_t top = std::min(NumCardsToDisplay, fresh.size());
    bool resort = false;
    // Bounded by both lists, as each is read at the same index. A claimed card standing where the
    // new order has another milestone calls for a change.
    for (size_t i = 0; i < std::min(top, _milestoneCards.size()); ++i) {
        const Ref<MetaDataMilestoneCard>& card = _milestoneCards[i];
        if (card && card->HasData() && card->Data().Claimed() && card->Data().ID() != fresh[i].ID())
            resort = true;
    }
    // The card goes only if its milestone fell out of the visible range. With three places and
    // four milestones, a claimed one drops to fourth and is replaced; with just three milestones
    // it remains among them and stays.
    const bool remove = claimed && claimed->HasData() && claimed->Data().Claimed() &&
                        std::ranges::none_of(fresh.begin(), fresh.begin() + static_cast<std::ptrdiff_t>(top),
                                             [&](const MilestoneData& m) { return m.ID() == claimed->Data().ID(); });
    if (resort && remove) {
        _sortRoutine = RoutineRunner::StartRoutine(Replace(claimed, fresh));
        co_await _sortRoutine;
    }
    // Taken off the queue whether it was replaced or not; left there, `OnUpdate` would start on
    // the same card again and again.
    if (const auto waiting = std::ranges::find(_milestoneCardsToCheckForRemoval, claimed);
        waiting != _milestoneCardsToCheckForRemoval.end())
        _milestoneCardsToCheckForRemoval.erase(waiting);
    _removalRoutine = {};
    _sortRoutine = {};
}

Routine DriverLevelProgressController::Replace(Ref<MetaDataMilestoneCard> claimed, std::vector<MilestoneData> fresh) {
    const Ref<Animator> animator = claimed ? claimed->GetAnimator() : nullptr;
    if (animator)
        animator->Play("Hide");
    // Adds at most one card, the first in the new order that is not yet shown, so one comes for
    // one that goes. It joins the end of the list.
    for (size_t i = 0; i < std::min(NumCardsToDisplay, fresh.size()); ++i) {
        if (!Shows(_milestoneCards, fresh[i].ID())) {
            CreateCard(fresh[i]);
            break;
        }
    }
    co_await NextFrame{};
    // Layer 1 exists only when there are at least two; without it, the card is removed after the
    // single frame.
    if (animator && animator->LayerCount() > 1)
        co_await RealSeconds{animator->CurrentState(1).length};
    if (!claimed)
        co_return;
    claimed->OnDataSet.RemoveAll(this);
    // Dropped from the list before its object is destroyed, so that later passes over the cards
    // don't meet it.
    std::erase(_milestoneCards, claimed);
    Destroy(claimed->GetObject());
}

} // namespace Nimbra
