#include "progression/missions/mission_button_controller.h"

#include "app/core/application_behaviour.h"
#include "app/ui/widgets/text_widgets.h"
#include "backend/save/general_save.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/missions/mission_manager.h"

namespace Nimbra {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

} // namespace

REGISTER_COMPONENT(MissionButtonController);

DateTime MissionScreenVisit::Last() {
    const Ref<GeneralSave> save = ApplicationBehaviour::GeneralSave();
    const int64_t ticks = save ? save->LastTimeSeenMissionScreen() : 0;
    return GeneralSave::SaveData::MinimumDate + std::chrono::duration_cast<TimeSpan>(Ticks(ticks));
}

void MissionScreenVisit::Record(DateTime moment) {
    if (const Ref<GeneralSave> save = ApplicationBehaviour::GeneralSave())
        save->SetLastTimeSeenMissionScreen(
            std::chrono::duration_cast<Ticks>(moment - GeneralSave::SaveData::MinimumDate).count());
}

void MissionButtonController::Bind(Fields& fields) {
    fields.Required("_notificationPip", _notificationPip);
}

void MissionButtonController::RefreshState(bool inMissionsScreen) {
    if (!GetObject().ActiveInHierarchy())
        return;
    const DateTime lastVisit = MissionScreenVisit::Last();
    int completed = 0;
    int dealtSince = 0;
    if (const auto& missions = PlayerInventory::MissionManager()) {
        for (const MissionData& mission : missions->GetActiveMissions()) {
            completed += mission.Completed() ? 1 : 0;
            dealtSince += mission.CreatedAt() > lastVisit ? 1 : 0;
        }
    }
    // On the missions screen every mission dealt is in sight, so the badge counts the claims that wait there and
    // follows them as they are made: a badge over missions that are all claimed would send the player looking for
    // nothing.
    _notificationPip->SetAmount(inMissionsScreen ? completed : completed + dealtSince);
}

} // namespace Nimbra
