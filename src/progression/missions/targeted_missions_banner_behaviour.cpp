/*
 * Fills the banner of a missions event from its definition and the player's inventory, and drives
 * its look through named animator states. Initialize plays the style state first, then sets texts,
 * pictures and end time, and leaves the progress until late because reaching the goal replaces the
 * style state with the completed one. The information button switches between two further states.
 * All widgets are bound as optional, so a banner may leave some of them out.
 */
#include "progression/missions/targeted_missions_banner_behaviour.h"

#include "app/ui/widgets/progress_bars.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/missions/mission_manager.h"
#include "gamedata/missions/targeted_missions_manager.h"
#include "progression/announcements/announcements_timer.h"

namespace Nimbra {

REGISTER_COMPONENT(TargetedMissionsBannerBehaviour);

void TargetedMissionsBannerBehaviour::Bind(Fields& fields) {
    fields.Optional("_eventTitle", _eventTitle);
    fields.Optional("_eventSubtitle", _eventSubtitle);
    fields.Optional("_eventProgress", _eventProgress);
    fields.Optional("_eventInfoText", _eventInfoText);
    fields.Optional("_eventImage_1", _eventImage_1);
    fields.Optional("_eventImage_2", _eventImage_2);
    fields.Optional("_eventImage_3", _eventImage_3);
    fields.Optional("_animator", _animator);
    fields.Optional("_progressBar", _progressBar);
    fields.Optional("_timer", _timer);
    fields.Optional("_infoButton", _infoButton);
    fields.Optional("_infoPanel", _infoPanel);
}

void TargetedMissionsBannerBehaviour::OnAwake() {
    if (_infoButton)
        _infoButton->OnClick.Add(this, &TargetedMissionsBannerBehaviour::ShowInfoPanel);
}

void TargetedMissionsBannerBehaviour::Initialize(const TargetedMissionsDefinition& definition) {
    // One of the two is enough to go on: only a definition with neither a name nor a style is
    // turned away.
    if (definition.name.empty() && definition.BannerStyleID.empty())
        return;
    // Has to come before UpdateProgress, or the style would replace the completed state that
    // UpdateProgress may play.
    Play(definition.BannerStyleID);
    SetText(_eventTitle, Localise(definition.BannerTitle));
    SetText(_eventSubtitle, Localise(definition.BannerSubtitle));
    SetSprite(_eventImage_1, definition.BannerCarImage);
    SetSprite(_eventImage_2, definition.BannerBGImage1);
    SetSprite(_eventImage_3, definition.BannerBGImage2);
    if (_timer)
        _timer->SetEndTime(PlayerInventory::GetSettingServerTime(Settings::ScheduledTargetedMissionsEndTimeUTC));

    const auto& missions = PlayerInventory::MissionManager();
    const int goal = missions ? missions->GetTargetedProgressGoal() : 0;
    UpdateProgress(missions ? missions->GetTargetedProgress() : 0, goal);
    SetText(_eventInfoText, Localise(definition.BannerInformation, goal));
}

void TargetedMissionsBannerBehaviour::UpdateProgress(int current, int goal) {
    // Without a goal there is nothing to fill towards: the bar stays empty.
    if (_progressBar)
        _progressBar->TargetPercentage = goal > 0 ? static_cast<float>(current) / static_cast<float>(goal) : 0.f;
    // The bar's share is taken in floats: 3 of 12 gives 0.25, where integer division would give 0.
    SetText(_eventProgress, Format("{0} {1} {2}", current, Localise(Strings("GENUI_Of")), goal));
    if (current == goal)
        SetBannerToCompletedState();
}

void TargetedMissionsBannerBehaviour::SetBannerToCompletedState() {
    Play("Complete");
}

// The animator's own state decides the direction, so there is no separate flag to keep in step
// with it.
void TargetedMissionsBannerBehaviour::ShowInfoPanel() {
    Play(IsInfoPanelShowing() ? "HideInfo" : "ShowInfo");
}

/// The panel is open while its animator rests in "ShowInfo", in whichever layer holds it.
bool TargetedMissionsBannerBehaviour::IsInfoPanelShowing() const {
    // A panel that is inactive, itself or through a parent, counts as closed whatever state the
    // animator is in.
    if (!_infoPanel || !_infoPanel->ActiveInHierarchy() || !_animator)
        return false;
    for (int layer = 0; layer < _animator->LayerCount(); ++layer) {
        if (_animator->CurrentState(layer).name == "ShowInfo")
            return true;
    }
    return false;
}

// A state that the animator lacks is passed over, so a definition may name a style this banner
// does not have and the current look stays.
void TargetedMissionsBannerBehaviour::Play(std::string_view state) const {
    if (_animator && _animator->GetObject().ActiveInHierarchy() && _animator->HasState(state))
        _animator->Play(state);
}

} // namespace Nimbra
