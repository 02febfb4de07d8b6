/*
 * Shows a car's milestone on a card and lets the player claim it. SetData is the entry point: it
 * finds the car's level, plays the tier change, then redraws the progress, buttons and icon. A
 * claim sends a request and waits for its result in a routine, which may call SetData again with
 * the milestone now in the inventory. The card is therefore refilled in place, and _currentTier
 * and _carLevel carry over from one fill to the next. Set carID before SetData, since the level
 * lookup depends on it.
 */
#include "progression/cardetail/metadata_milestone_card.h"

#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/ui/widgets/progress_bars.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "backend/server/state_update.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card_parts.h"
#include "frontend/cards/car_level_badge.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

// Animator states indexed by milestone level. Level 0 has no state, which is why PlayTier plays
// one only above 0.
constexpr std::array<const char*, 5> TierStates{"", "Bronze", "Silver", "Gold", "Platinum"};
constexpr int Platinum = MilestoneData::PlatinumLevel;
constexpr int HighestBadgedCarLevel = 38;

// Goals from a million up are tested first, so their progress stays written in full: 150000
// against 2000000 shortens just the goal. Below that, both numbers are shortened once both reach
// 100000; 99999 against 500000 is still written in full.
std::string ProgressText(int progress, int goal) {
    if (goal >= 1'000'000)
        return Format("{0} / {1}", progress, LocalisationManager::NumberToMillions(goal));
    if (progress < 100'000 || goal < 100'000)
        return Format("{0} / {1}", progress, goal);
    return Format("{0} / {1}", LocalisationManager::NumberToHundredThousands(progress),
                  LocalisationManager::NumberToHundredThousands(goal));
}

// Takes a fraction, so 30 of 40 arrives as 0.75. A missing slider, or one with no bar beneath it,
// is skipped.
void SetBar(const Ref<SceneObject>& slider, float fill) {
    if (const Ref<SlicedProgressBar> bar = slider ? slider->GetComponentInChildren<SlicedProgressBar>(true) : nullptr)
        bar->TargetPercentage = fill;
}

} // namespace

REGISTER_COMPONENT(MetaDataMilestoneCard);

void MetaDataMilestoneCard::Bind(Fields& fields) {
    RepresentationViewBehaviour::Bind(fields);
    // Both name lists run in level order, with the generic look at 0, because SetData shows the
    // entry whose index equals the level. A change of order here would show the wrong tier.
    constexpr std::array<const char*, 5> cards{"GenericCard", "BronzeCard", "SilverCard", "GoldCard", "PlatinumCard"};
    constexpr std::array<const char*, 5> grads{"GenericGrad", "BronzeGrad", "SilverGrad", "GoldGrad", "PlatinumGrad"};
    for (size_t i = 0; i < cards.size(); ++i) {
        fields.Optional(cards[i], _cards[i]);
        fields.Optional(grads[i], _grads[i]);
    }
    fields.Optional("MilestoneIconColors", MilestoneIconColors);
    fields.Optional("Title", Title);
    fields.Optional("Progress", Progress);
    fields.Optional("PlatinumTitle", PlatinumTitle);
    fields.Optional("PlatinumProgress", PlatinumProgress);
    fields.Required("ClaimButton", ClaimButton);
    fields.Optional("InfoButton", InfoButton);
    fields.Optional("BackButton", BackButton);
    fields.Optional("InfoText", InfoText);
    fields.Optional("InfoInnerButton", InfoInnerButton);
    fields.Optional("InfoPanel", InfoPanel);
    fields.Optional("ProgressIndicators", ProgressIndicators);
    fields.Optional("_carLevelContainer", _carLevelContainer);
    fields.Optional("_levelBadges", _levelBadges);
    fields.Optional("ProgressSlider", ProgressSlider);
    fields.Optional("PlatinumProgressSlider", PlatinumProgressSlider);
    fields.Optional("PlatinumGlow", PlatinumGlow);
    fields.Optional("IconImage", IconImage);
    fields.Optional("Glimmer", Glimmer);
    fields.Optional("MileStoneImageContainer", MileStoneImageContainer);
    fields.Optional("CarLevelBadgeSetter", CarLevelBadgeSetter);
    fields.Optional("Animator", Animator);
}

// True from the sending of a claim until its result is done. SetData drops the pending result, so
// a refilled card no longer counts as claiming.
bool MetaDataMilestoneCard::IsClaiming() const {
    return PendingRequest && !PendingRequest->done;
}

// The order matters: FindCarLevel must run before ShowProgress, which picks the level badge from
// _carLevel, and PlayTier before the indicators, which light the entry at _currentTier. OnDataSet
// comes last so that its listeners find the card filled.
void MetaDataMilestoneCard::SetData(MilestoneData milestone) {
    RepresentationViewBehaviour::SetData(milestone);
    MilestoneId = milestone.ID();
    PendingRequest = nullptr;
    FindCarLevel();
    const int level = milestone.DisplayedLevel();
    PlayTier(level);
    SetText(InfoText, milestone.Description());
    for (size_t i = 0; i < ProgressIndicators.size(); ++i)
        SetColor(ProgressIndicators[i], {1, 1, 1, std::cmp_equal(i, _currentTier) ? 1.0f : 0.2f});
    for (size_t i = 0; i < _cards.size(); ++i) {
        Show(_cards[i], std::cmp_equal(i, level));
        Show(_grads[i], std::cmp_equal(i, level));
    }
    // A level beyond the end of the colour list leaves the icon's colour unchanged.
    if (IconImage && std::cmp_less(level, MilestoneIconColors.size()))
        IconImage->SetColor(MilestoneIconColors[static_cast<size_t>(level)]);
    for (const Ref<Text>& title : {Title, PlatinumTitle})
        SetText(title, milestone.Title());
    ShowProgress(milestone, level);
    ShowIcon(milestone);
    OnDataSet(*this);
}

// Without a matching car, _carLevel keeps its earlier value.
void MetaDataMilestoneCard::FindCarLevel() {
    const CarFilterCriteria owned{.States = HeldCarStates};
    for (const CarData& car : PlayerInventory::GetAllCarData(owned)) {
        if (car.IsInstance() && car.InstanceID() == carID) {
            _carLevel = car.ProgressLevel();
            return;
        }
    }
}

// A _currentTier of -1 means that no tier has been set yet, so the first fill adopts the level
// without playing a tier change. If a card starts at 1 and is refilled at 2, it plays "Silver". A
// refill at a lower level doesn't bring _currentTier down. "Max" plays when the card is filled at
// platinum with that tier already adopted.
void MetaDataMilestoneCard::PlayTier(int level) {
    if (_currentTier == -1)
        _currentTier = level;
    if (_currentTier < level) {
        if (Animator && level > 0)
            Animator->Play(TierStates.at(static_cast<size_t>(level)), 0, 0.0f);
        _currentTier = level;
    } else if (level == Platinum && Animator) {
        Animator->Play("Max", 0, 0.0f);
    }
}

void MetaDataMilestoneCard::ShowProgress(const MilestoneData& milestone, int level) {
    const auto progress = static_cast<int>(milestone.DisplayedProgress());
    const int goal = milestone.DisplayedGoal();
    // Platinum has no further goal to reach, so the card shows the bare count and hides the claim
    // and info buttons.
    if (level == Platinum) {
        Show(PlatinumTitle, true);
        Show(PlatinumProgress, true);
        Show(Title, false);
        Show(Progress, false);
        SetText(PlatinumProgress, std::to_string(progress));
        Show(PlatinumGlow, true);
        Show(ClaimButton, false);
        Show(_carLevelContainer, false);
        Show(Glimmer, false);
        Show(InfoButton, false);
    } else {
        Show(PlatinumTitle, false);
        Show(PlatinumProgress, false);
        Show(Title, true);
        Show(Progress, true);
        Show(PlatinumGlow, false);
        for (const Ref<Text>& text : {Progress, PlatinumProgress})
            SetText(text, ProgressText(progress, goal));
        Show(ClaimButton, !milestone.Claimed());
        // SetData can run many times on one card, so its own handler is removed before being added
        // again; otherwise handlers could pile up. A claimed milestone is left with none.
        ClaimButton->OnClick.RemoveAll(this);
        if (!milestone.Claimed())
            ClaimButton->OnClick.Add(this, &MetaDataMilestoneCard::OnClaimMilestone);
        Show(Glimmer, !milestone.Claimed() && _currentTier != Platinum);
        if (InfoButton) {
            InfoButton->OnClick.RemoveAll(this);
            InfoButton->OnClick.Add(this, &MetaDataMilestoneCard::OnInfo);
        }
        if (BackButton) {
            BackButton->OnClick.RemoveAll(this);
            BackButton->OnClick.Add(this, &MetaDataMilestoneCard::OnBack);
        }
        ShowCarLevel();
        Show(InfoButton, _currentTier <= 3);
    }
    // Level 3 fills the platinum bar and levels 0 to 2 the ordinary one; above 3 both are hidden.
    Show(PlatinumProgressSlider, level == 3);
    Show(ProgressSlider, level <= 2);
    // A goal of 0 gives an empty bar instead of a division by zero.
    const float fill = goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 0;
    SetBar(level == 3 ? PlatinumProgressSlider : ProgressSlider, fill);
}

// Levels up to 8 use badge 0, then each ten levels share one: 9 to 18 give 1, 19 to 28 give 2 and
// 29 to 38 give 3. For 19, the integer division (19 - 9) / 10 + 1 yields 2. Above 38 the badges
// stay as they were.
void MetaDataMilestoneCard::ShowCarLevel() const {
    if (_carLevel > HighestBadgedCarLevel)
        return;
    const size_t shown = _carLevel <= 8 ? 0 : static_cast<size_t>((_carLevel - 9) / 10 + 1);
    for (size_t i = 0; i < _levelBadges.size(); ++i)
        Show(_levelBadges[i], i == shown);
}

// The container serves as a store of sprites, searched by object name: "I-" followed by the
// milestone's icon name. If several match, the last one is used; if none does, the icon keeps its
// present sprite.
void MetaDataMilestoneCard::ShowIcon(const MilestoneData& milestone) const {
    if (!MileStoneImageContainer || !IconImage)
        return;
    Ref<Image> found;
    for (const Ref<Image>& image : MileStoneImageContainer->GetComponentsInChildren<Image>(true)) {
        if (image->GetObject().Name() == "I-" + milestone.Icon())
            found = image;
    }
    if (found)
        IconImage->SetSprite(found->GetSprite());
}

void MetaDataMilestoneCard::OnClaimMilestone() {
    // Ignores further presses while a claim is under way, so that one milestone isn't requested
    // twice.
    if (IsClaiming())
        return;
    // The request is kept in a member because the response routine reads the car and milestone ids
    // from it after the wait. A card without its own carID claims for the car stored under the
    // garage key.
    ClaimRequest = std::make_shared<RequestCarClaim>();
    ClaimRequest->carId = carID.empty() ? DataManager::global().Get(Keys::UI_CAR_GARAGE_CARDATA) : carID;
    ClaimRequest->milestoneId = MilestoneId;
    PendingRequest = ApplicationBehaviour::BackendManager()->Send(*ClaimRequest, ClaimTimeoutMillis);
    StartRoutine(CheckForRequestResponse(PendingRequest));
}

void MetaDataMilestoneCard::OnInfo() {
    if (Animator)
        Animator->Play("ShowInfo", 1, 0.0f);
}

void MetaDataMilestoneCard::OnBack() {
    if (Animator)
        Animator->Play("HideInfo", 1, 0.0f);
}

// The result is taken by value, so it outlives the SetData call below, which clears
// PendingRequest. On errors other than SyncState the card's data stays as it was and the button is
// simply enabled again.
Routine MetaDataMilestoneCard::CheckForRequestResponse(std::shared_ptr<BackendResult> result) {
    Show(InfoButton, true);
    ClaimButton->SetInteractable(false);
    co_await result;
    // A state error comes with the server's state, which the inventory holds already: the card shows it at once.
    if (result->Succeeded() || result->ResultCode == ErrorCodes::SyncState) {
        // This local copy keeps the ids at hand for the second lookup, whatever SetData and its
        // listeners do to the member.
        const std::shared_ptr<RequestCarClaim> request = ClaimRequest;
        if (const auto car = PlayerInventory::TryGetCarInstanceById(request->carId)) {
            if (const MilestoneInstanceData* milestone = car->Milestones.Find(request->milestoneId))
                SetData(MilestoneData(*milestone));
        }
        // A state error refreshes the card but must not go further, since nothing was claimed:
        // rewards and the badge update belong to a successful claim.
        if (result->Succeeded()) {
            if (queuesPayment && result->ServerStateUpdate) {
                // Queues one pending reward for each currency entry in the server's update.
                for (const auto& [key, amount] : result->ServerStateUpdate->currenciesUpdate.ToDictionary())
                    PlayerInventory::PendingNotifications().Rewards.emplace_back(key, amount);
            }
            ++_carLevel;
            if (const auto claimed = PlayerInventory::TryGetCarInstanceById(request->carId);
                claimed && CarLevelBadgeSetter)
                CarLevelBadgeSetter->SetCarLevelBadge(*claimed, true);
        }
    }
    ClaimButton->SetInteractable(true);
    if (result->Succeeded() && showPayment)
        showPayment();
    co_await NextFrame{};
}

} // namespace Nimbra
