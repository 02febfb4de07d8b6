/*
 * Fills one column of mission cards and runs the redraw countdown. A column makes its slots once
 * in OnAwake and reuses them: SetupMissions decides what each slot shows, and SetStyle then
 * dresses the cards it left active, so the two go in that order with the same list.
 * SetCategoryState greys or clears the column, and a portal connecting clears it too. The timers
 * read the mission manager and take the time left as zero when there is none.
 */
#include "progression/missions/mission_category_behaviour.h"

#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/missions/mission_manager.h"
#include "gamedata/missions/targeted_missions_manager.h"
#include "progression/missions/mission_representation_view_behaviour.h"

namespace Nimbra {

REGISTER_COMPONENT(MissionTimerViewBehaviour);
REGISTER_COMPONENT(MissionRedrawTimerViewBehaviour);
REGISTER_COMPONENT(MissionCategoryBehaviour);

TimeSpan MissionTimerViewBehaviour::GetTimeRemaining() const {
    const auto& missions = PlayerInventory::MissionManager();
    return missions ? missions->TimeUntilNewMissions() : TimeSpan::zero();
}

TimeSpan MissionRedrawTimerViewBehaviour::TimeUntilNewRedraw() {
    const auto& missions = PlayerInventory::MissionManager();
    return missions ? missions->TimeUntilNewRedraw() : TimeSpan::zero();
}

// Writes the text at once, since OnUpdate waits for a full second of change and would leave old
// text standing until then.
void MissionRedrawTimerViewBehaviour::OnEnable() {
    SetTime(TimeUntilNewRedraw());
}

void MissionRedrawTimerViewBehaviour::OnUpdate() {
    const TimeSpan remaining = TimeUntilNewRedraw();
    // Taken in both directions, so that a countdown that starts over, say from 0 s to 3600 s, is
    // noticed as well as one that runs down.
    const TimeSpan difference =
        remaining > _cachedTimeRemaining ? remaining - _cachedTimeRemaining : _cachedTimeRemaining - remaining;
    if (difference >= std::chrono::seconds(1))
        SetTime(remaining);
}

void MissionRedrawTimerViewBehaviour::SetTime(TimeSpan remaining) {
    _cachedTimeRemaining = remaining;
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::max(remaining, TimeSpan::zero()));
    // Whole days are dropped and fractions cut: 1 day 2:03:04.9 reads 02:03:04. A negative time
    // was raised to zero above.
    const std::chrono::hh_mm_ss ofDay(seconds - std::chrono::floor<std::chrono::days>(seconds));
    _timer->SetText(
        Format("{0:00}:{1:00}:{2:00}", ofDay.hours().count(), ofDay.minutes().count(), ofDay.seconds().count()));
}

void MissionCategoryBehaviour::Bind(Fields& fields) {
    fields.Optional("_missionSlot", _missionSlot);
    fields.Optional("_missionSlotContainer", _missionSlotContainer);
    fields.Optional("_inactiveCategoryOverlay", _inactiveCategoryOverlay);
}

void MissionCategoryBehaviour::OnAwake() {
    if (_missionSlot) {
        const Ref<SceneObject> container =
            _missionSlotContainer ? _missionSlotContainer : Ref<SceneObject>(GetObject());
        for (int i = 0; i < NUM_MISSIONS; ++i) {
            const Ref<SceneObject> slot = Instantiate(_missionSlot, container);
            _missionSlotGOs.push_back(slot);
            const auto cards = slot->GetComponentsInChildren<MissionScreenRepresentationViewBehaviour>(true);
            const auto timers = slot->GetComponentsInChildren<MissionTimerViewBehaviour>(true);
            // A missing card or timer still gets an entry, so that one index finds the slot, its
            // card and its timer in the three lists.
            _missionSlots.push_back(cards.empty() ? nullptr : cards.front());
            _timerSlots.push_back(timers.empty() ? nullptr : timers.front());
        }
    }
    QXKitBehaviour::Register(QXKitEvent::Type::connect, this, &MissionCategoryBehaviour::OnPortalConnected);
}

void MissionCategoryBehaviour::OnDestroy() {
    QXKitBehaviour::DeRegister(QXKitEvent::Type::connect, this, &MissionCategoryBehaviour::OnPortalConnected);
}

// With three slots, one mission gives a card in slot 0, the countdown in slot 1 and an inactive
// slot 2; three missions leave no countdown.
void MissionCategoryBehaviour::SetupMissions(const std::vector<MissionData>& missions) {
    // Without a slot template there are no slots, so a list with any mission in it returns here.
    if (missions.size() > _missionSlotGOs.size())
        return;
    bool countdownShown = false;
    for (size_t i = 0; i < _missionSlotGOs.size(); ++i) {
        const bool hasMission = i < missions.size();
        const bool showsCountdown = !hasMission && !countdownShown;
        countdownShown = countdownShown || showsCountdown;
        _missionSlotGOs[i]->SetActive(hasMission || showsCountdown);
        if (const auto& card = _missionSlots[i]) {
            card->GetObject().SetActive(hasMission);
            if (hasMission)
                card->SetData(missions[i]);
        }
        if (const auto& timer = _timerSlots[i])
            timer->GetObject().SetActive(showsCountdown);
    }
    // A second pass, once every slot has its final state; cards that are not active in the
    // hierarchy are left out.
    for (const auto& card : _missionSlots) {
        if (card && card->MissionAnimator() && card->GetObject().ActiveInHierarchy())
            card->MissionAnimator()->Play("Attract");
    }
}

void MissionCategoryBehaviour::SetCategoryState(bool available) {
    // No overlay means the column cannot be greyed, and its cards' fades stay as they are.
    if (!_inactiveCategoryOverlay)
        return;
    _inactiveCategoryOverlay->SetActive(!available);
    if (const Ref<SceneObject> parent = _inactiveCategoryOverlay->Parent();
        !available && parent && _inactiveCategoryOverlay->SiblingIndex() != parent->ChildCount() - 1)
        _inactiveCategoryOverlay->SetSiblingIndex(parent->ChildCount() - 1);
    for (const auto& card : _missionSlots) {
        if (card && card->Fade())
            card->Fade()->SetActive(!available);
    }
}

void MissionCategoryBehaviour::OnPortalConnected(const QXKitEvent&) {
    SetCategoryState(true);
}

void MissionCategoryBehaviour::SetStyle(const std::vector<MissionData>& missions,
                                        const TargetedMissionsManager& targetedMissions) {
    const auto& event = targetedMissions.CurrentTargetedMissionsEvent();
    for (size_t i = 0; i < _missionSlots.size(); ++i) {
        const auto& card = _missionSlots[i];
        if (!card || !card->GetObject().ActiveSelf())
            continue;
        // Stays null for a mission outside the current event, which puts the default style back on
        // a card that was dressed for an earlier mission.
        std::shared_ptr<TargetedMissionsDefinition> style;
        if (event && i < missions.size()) {
            const MissionDefinition* definition = Catalogue().Missions.Find(missions[i].ID());
            if (definition && !definition->TargetedMissionsId.empty() && definition->TargetedMissionsId == event->name)
                style = TargetedMissionsManager::LoadDefinition(definition->TargetedMissionsId);
        }
        style ? card->SetStyle(*style) : card->SetDefaultStyle();
    }
}

} // namespace Nimbra
