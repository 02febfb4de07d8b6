/*
 * Works out from the server's settings and clock whether an event is running, and loads the asset
 * that dresses it. The asset changes only when CheckForEvents runs, whereas the time tests are
 * made afresh at each call.
 */
#include "gamedata/missions/targeted_missions_manager.h"

#include "backend/server_clock.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {

void TargetedMissionsDefinition::Bind(Fields& fields) {
    fields.Required("BannerStyleID", BannerStyleID);
    fields.Required("BannerTitle", BannerTitle);
    fields.Required("BannerSubtitle", BannerSubtitle);
    fields.Required("BannerInformation", BannerInformation);
    fields.Optional("BannerBGImage1", BannerBGImage1);
    fields.Optional("BannerBGImage2", BannerBGImage2);
    fields.Optional("BannerCarImage", BannerCarImage);
}
REGISTER_ASSET(TargetedMissionsDefinition);

Routine TargetedMissionsManager::Initialize() {
    co_await CheckForEvents();
    // Set after the check has finished, so whoever waits in WaitForInit resumes with the event
    // already decided.
    _inited = true;
}

Routine TargetedMissionsManager::WaitForInit() {
    // This only polls once a frame and does not start the check, so it waits until Initialize has
    // been run.
    while (!_inited)
        co_await NextFrame{};
}

Routine TargetedMissionsManager::CheckForEvents() {
    const TargetedMissionDefinition* event =
        Catalogue().TargetedMissions.Find(PlayerInventory::GetSettingString(Settings::ScheduledTargetedMissionsType));
    // An unknown type and a time outside the event both give null, so an event that is over is let
    // go at the next check.
    _currentTargetedMissionsEvent = event && IsActive() ? LoadDefinition(event->ResourceId) : nullptr;
    co_return;
}

std::shared_ptr<TargetedMissionsDefinition> TargetedMissionsManager::LoadDefinition(std::string_view resourceId) {
    return Resources::Load<TargetedMissionsDefinition>(Format("{0}/{1}", TargetedMissionsPath, resourceId));
}

DateTime TargetedMissionsManager::EventStartTime() {
    return PlayerInventory::GetSettingServerTime(Settings::ScheduledTargetedMissionsStartTimeUTC);
}

DateTime TargetedMissionsManager::EventEndTime() {
    return PlayerInventory::GetSettingServerTime(Settings::ScheduledTargetedMissionsEndTimeUTC);
}

bool TargetedMissionsManager::EventhasBegun() {
    return ServerTime() > EventStartTime();
}

bool TargetedMissionsManager::EventHasEnded() {
    return ServerTime() > EventEndTime();
}

bool TargetedMissionsManager::IsActive() {
    // Both bounds are exclusive: from 1000 to 2000 the event is active at 1999, but at exactly
    // 2000 it is neither active nor ended.
    return EventhasBegun() && ServerTime() < EventEndTime();
}

} // namespace Nimbra
