/*
 * Decides which announcements are due and appends them to the queue that the announcement screen
 * empties from the front. CheckForAnnouncements runs one step per source, and a step records the
 * showing at the moment it queues a definition, so queueing counts as showing. Gaps in days follow
 * the device's calendar, while event windows follow the server clock. The steps rely on the
 * sources and saved counts that Initialize sets; DeInit writes back unsaved counts and lets go of
 * the store, and Reattach joins a new one. Server announcements are counted in a map of their own
 * and leave the server's list once handled.
 */
#include "progression/announcements/announcements_manager.h"

#include "app/metastate/ftue_manager.h"
#include "backend/save/save_data_keys_removed.h"
#include "backend/save/save_game_manager.h"
#include "backend/server_clock.h"
#include "content/cms/dynamic_asset_manager.h"
#include "gamedata/announcements/generic_announcement_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/missions/mission_manager.h"
#include "gamedata/missions/targeted_missions_manager.h"
#include "gamedata/mixes/mixes_manager.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/announcements/announcement_definitions.h"

namespace Nimbra {
namespace {

// The template name for definitions built from server data; the screen puts its page folder before
// it.
constexpr const char* GenericTemplate = "GenericAnnouncementScreen";

/// The device's calendar date.
DateTime Today() {
    return std::chrono::floor<std::chrono::days>(Time::LocalNow());
}

/// Whole calendar days from a recorded date to today.
int64_t DaysSince(DateTime date) {
    // Both sides are cut to dates before subtracting: a showing recorded at 23:00 and checked at
    // 01:00 the next day gives 1, not 0. A recorded date ahead of the device's gives a negative
    // number.
    return (Today() - std::chrono::floor<std::chrono::days>(date)) / std::chrono::days(1);
}

/// Midnight UTC of the server clock's date.
DateTime StartOfServerDay() {
    return std::chrono::floor<std::chrono::days>(ServerTime());
}

// Callers test the result for null, which an empty name gives without a load. Folder Showdown and
// name ShowdownClaim make the path DefinitionsRoot/Showdown/ShowdownClaim.
template <class Definition = AnnouncementTemplateDefinition>
std::shared_ptr<Definition> LoadDefinition(std::string_view folder, std::string_view name) {
    if (name.empty())
        return nullptr;
    return Resources::Load<Definition>(Format("{0}/{1}/{2}", AnnouncementsManager::DefinitionsRoot, folder, name));
}

// Stays at 255 instead of wrapping to 0, which would make a used-up announcement look unshown.
uint8_t OneMore(uint8_t count) {
    return count == std::numeric_limits<uint8_t>::max() ? count : static_cast<uint8_t>(count + 1);
}

} // namespace

// Each source may be null, since the steps test it before use. Nothing is awaited here, and
// _inited is set last, so WaitForInit ends only after the saved counts are in place.
Routine AnnouncementsManager::Initialize(Ref<MixesManager> mixes, std::shared_ptr<ShowdownManager> showdowns,
                                         std::shared_ptr<TargetedMissionsManager> targetedMissions,
                                         std::shared_ptr<GenericAnnouncementManager> serverAnnouncements,
                                         Ref<FTUEManager> ftue, Ref<SaveGameManager> saveGameManager,
                                         Ref<DynamicAssetManager> content) {
    _mixes = mixes;
    _showdowns = std::move(showdowns);
    _targetedMissions = std::move(targetedMissions);
    _serverAnnouncements = std::move(serverAnnouncements);
    _ftue = ftue;
    _saveGameManager = saveGameManager;
    _content = content;
    _announcements.clear();
    if (_saveGameManager) {
        _saveGameManager->Register(this);
        LoadSaveFromManager(*_saveGameManager);
    }
    _inited = true;
    co_return;
}

Routine AnnouncementsManager::WaitForInit() {
    while (!_inited)
        co_await NextFrame{};
}

// Without a save manager this does nothing, so a second call changes nothing.
void AnnouncementsManager::DeInit() {
    if (!_saveGameManager)
        return;
    // The counts of this visit go into the store before it lets go, or a restart would repeat announcements.
    if (_saveDirty)
        SaveDataToManager(*_saveGameManager);
    _saveGameManager->Unregister(this);
    _saveGameManager = nullptr;
}

// Takes effect only when no save manager is held, as after DeInit. It reads nothing itself, so the
// counts in memory carry on.
void AnnouncementsManager::Reattach(Ref<SaveGameManager> saveGameManager) {
    if (_saveGameManager || !saveGameManager)
        return;
    _saveGameManager = saveGameManager;
    _saveGameManager->Register(this);
}

// Starts from the stored record, or from a default one that is marked for saving, and then lets
// values under the old separate keys take precedence.
void AnnouncementsManager::LoadSaveFromManager(SaveGameManager& manager) {
    namespace Legacy = SaveDataKeysRemoved;
    if (const std::optional<SaveData> stored = manager.LoadData<SaveData>(SaveKey)) {
        _saveData = *stored;
    } else {
        _saveData = SaveData::CreateDefaultSaveData();
        Changed();
    }
    if (const auto day = manager.LoadData<DateTime>(Legacy::LastDayAnnouncementShown))
        _saveData.LastDayMixesAnnouncementShown = *day;
    if (const auto times = manager.LoadData<uint8_t>(Legacy::TimesCurrentMixAnnouncementShown))
        _saveData.TimesCurrentMixAnnouncementShown = *times;
    // Two of the old values were carried over above; the other keys are just dropped. Left in
    // place, the old values would overwrite newer counts at the next load.
    for (const char* key :
         {Legacy::LastViewedYear, Legacy::LastViewedSeason, Legacy::LastViewedMix, Legacy::LastDayAnnouncementShown,
          Legacy::TimesCurrentMixAnnouncementShown, Legacy::LastShowdownEndTime, Legacy::LastDayShowdownShown,
          Legacy::LastDayShowdownClaimShown, Legacy::TimesShowdownShown, Legacy::TimesShowdownClaimShown,
          Legacy::LastDayTargetedAnnouncementShown, Legacy::TimesTargetedAnnouncementShown})
        manager.RemoveKey(key);
}

void AnnouncementsManager::SaveDataToManager(SaveGameManager& manager) {
    manager.SaveData(SaveKey, _saveData);
    _saveDirty = false;
}

// The order of the steps is the order on screen, since each appends: a mix that is due together
// with a showdown comes first. The claim flag is cleared before the content test, so it is false
// even when files that need an update end the check early.
void AnnouncementsManager::CheckForAnnouncements() {
    _hasAnnouncementsToClaim = false;
    if (_content && _content->AnyFileNeedsUpdate())
        return;
    AddMixesToAnnouncements();
    AddTargetedMissionsToAnnouncements();
    AddShowdownToAnnouncements();
    AddSchoolsOutToAnnouncements();
    AddGenericAnnouncementToAnnouncements();
}

bool AnnouncementsManager::RestrictedByFtue() const {
    return _ftue && _ftue->IsInFtue();
}

// Compares pointers, not contents. Server definitions are made anew for each queueing, so for them
// it is the shown count that prevents repeats, not this test.
void AnnouncementsManager::AddToListUnique(std::shared_ptr<AnnouncementTemplateDefinition> definition) {
    if (definition && std::ranges::find(_announcements, definition) == _announcements.end())
        _announcements.push_back(std::move(definition));
}

void AnnouncementsManager::AddMixesToAnnouncements() {
    if (!_mixes || _mixes->IsActiveMixBiggerThanSupported() || RestrictedByFtue() ||
        _mixes->IsActiveMixBiggerThanLoaded() || !_mixes->AnnouncementMix())
        return;
    const std::shared_ptr<MixDefinition>& definition = _mixes->AnnouncementMix();
    // The first showing of a mix: none was announced yet, or the last one is old. Leaving because
    // of shouldShowNewMixPopup records nothing, so the next check asks again.
    if (_saveData.LastAnnouncedMix == MixId::Invalid || _mixes->IsMixOld(_saveData.LastAnnouncedMix)) {
        if (!_mixes->CurrentMix() || !_mixes->CurrentMix()->shouldShowNewMixPopup)
            return;
        AddToListUnique(definition);
        _saveData.TimesCurrentMixAnnouncementShown = 1;
        _saveData.LastDayMixesAnnouncementShown = Today();
        _saveData.LastAnnouncedMix = _mixes->ActiveMixId();
        return Changed();
    }
    // The first showing set the count to 1 and the limit itself still passes: with ShowXTimes 2,
    // counts 1 and 2 pass and 3 stops, so two repeats follow the first showing, at least
    // ShowEveryXDays days apart.
    if (_saveData.TimesCurrentMixAnnouncementShown <= definition->ShowXTimes &&
        DaysSince(_saveData.LastDayMixesAnnouncementShown) >= definition->ShowEveryXDays) {
        _saveData.TimesCurrentMixAnnouncementShown = OneMore(_saveData.TimesCurrentMixAnnouncementShown);
        _saveData.LastDayMixesAnnouncementShown = Today();
        AddToListUnique(definition);
        Changed();
    }
}

void AnnouncementsManager::AddTargetedMissionsToAnnouncements() {
    const auto& missions = PlayerInventory::MissionManager();
    if (!_targetedMissions || !_targetedMissions->HasActiveEvent() || RestrictedByFtue() || !missions ||
        missions->GetTargetedProgress() == missions->GetTargetedProgressGoal() ||
        !PlayerInventory::GetUserSettingBool(UserSettings::MissionsEnabled))
        return;
    // The definition is looked up by the event's name; if none loads, the step ends with nothing
    // recorded.
    const auto definition = LoadDefinition("TargetedMissions", _targetedMissions->CurrentTargetedMissionsEvent()->name);
    if (!definition)
        return;

    const DateTime start = TargetedMissionsManager::EventStartTime();
    const DateTime end = TargetedMissionsManager::EventEndTime();
    const DateTime now = ServerTime();
    // A showing stores the current server time, which is not before the start, so this holds for
    // one showing per event.
    const bool startDue = _saveData.LastDayTargetedAnnouncementShown < start && now >= start;
    // Covers the last 24 hours with both bounds included: for an end on the 10th at 12:00, from
    // the 9th at 12:00. A count of 2 marks this showing as done.
    const bool lastDayDue =
        now >= end - std::chrono::days(1) && now <= end && _saveData.TimesTargetedAnnouncementShown != 2;
    if (startDue || lastDayDue) {
        _saveData.LastDayTargetedAnnouncementShown = now;
        // When both are due, as on a first check in the last 24 hours, one showing serves for both
        // and the count goes straight to 2.
        _saveData.TimesTargetedAnnouncementShown = lastDayDue ? 2 : 1;
        AddToListUnique(definition);
        Changed();
    } else if (StartOfServerDay() > end) {
        // Reached from the first server midnight after the end: for an end on the 10th at 12:00,
        // from just after 00:00 on the 11th.
        _saveData.TimesTargetedAnnouncementShown = 0;
        Changed();
    }
}

void AnnouncementsManager::AddShowdownToAnnouncements() {
    if (!_showdowns)
        return;
    using State = ShowdownManager::State;
    const DateTime end = _showdowns->ActiveShowdown().EndTime;
    switch (_showdowns->GetShowdownState()) {
    case State::ActiveTeamNotSelected:
    case State::ActiveTeamSelected: {
        const auto definition = LoadDefinition<ShowdownDefinition>("Showdown", "Showdown");
        if (!definition)
            return;
        // A different end time means a new showdown, which is queued at once and restarts both
        // counts. This showing leaves the count at 0, so with ShowXTimes 2 two repeats can follow
        // it.
        if (end != _saveData.LastShowdownEndTime) {
            _saveData.LastShowdownEndTime = end;
            _saveData.LastDayShowdownShown = Today();
            _saveData.TimesShowdownShown = 0;
            _saveData.TimesShowdownClaimShown = 0;
            // So early a date makes the gap in days large, and the first claim announcement need
            // not wait for ShowEveryXDays.
            _saveData.LastDayShowdownClaimShown = SaveData::Earliest;
            AddToListUnique(definition);
            return Changed();
        }
        if (end > StartOfServerDay() && _saveData.TimesShowdownShown < definition->ShowXTimes &&
            DaysSince(_saveData.LastDayShowdownShown) >= definition->ShowEveryXDays) {
            AddToListUnique(definition);
            _saveData.LastDayShowdownShown = Today();
            _saveData.TimesShowdownShown = OneMore(_saveData.TimesShowdownShown);
            Changed();
        }
        return;
    }
    case State::FinishedClaimable: {
        const auto definition = LoadDefinition<ShowdownDefinition>("Showdown", "ShowdownClaim");
        // Here the limit itself passes and the gap must be exceeded: with ShowXTimes 1 and
        // ShowEveryXDays 0, counts 0 and 1 pass, but not on the same day.
        if (definition && _saveData.TimesShowdownClaimShown <= definition->ShowXTimes &&
            DaysSince(_saveData.LastDayShowdownClaimShown) > definition->ShowEveryXDays) {
            AddToListUnique(definition);
            _saveData.LastShowdownEndTime = end;
            _saveData.LastDayShowdownClaimShown = Today();
            _saveData.TimesShowdownClaimShown = OneMore(_saveData.TimesShowdownClaimShown);
            Changed();
        }
        return;
    }
    case State::Inactive:
    case State::FinishedUnclaimable:
        return;
    }
}

void AnnouncementsManager::AddSchoolsOutToAnnouncements() {
    const DateTime start = PlayerInventory::GetSettingServerTime(Settings::SchoolsOutStartTimeUTC);
    const DateTime end = PlayerInventory::GetSettingServerTime(Settings::SchoolsOutEndTimeUTC);
    const DateTime now = ServerTime();
    if (now <= start)
        return;
    // The end has a definition of its own, with its own limits and car.
    const bool ended = now > end;
    const auto definition =
        LoadDefinition<SchoolsOutDefinition>("SchoolsOut", ended ? "SchoolsOutDefEnd" : "SchoolsOutDef");
    if (!definition)
        return;
    CarFilterCriteria owned;
    owned.States = {CarData::CarState::Owned};
    owned.Apn = definition->APN;
    // Only a player who owns the definition's car gets past this point. Unlike RestrictedByFtue,
    // which lets a missing FTUE manager pass, this test stops without one.
    if (definition->APN == 0 || PlayerInventory::GetAllCarData(owned).empty() || !_ftue || !_ftue->CompletedCityFTUE())
        return;

    // The first showing after the end starts from 0, so showings during the period do not use up
    // those of the end. It stores a time past the end, which keeps later checks from resetting
    // again.
    if (ended && _saveData.LastTimeSchoolsOutAnnouncementShown < end) {
        _saveData.TimesSchoolsOutAnnouncementShown = 0;
        Changed();
    }
    // After the end the gap in days no longer applies: with ShowXTimes 2, two checks on the same
    // day both pass.
    const bool due = _saveData.TimesSchoolsOutAnnouncementShown < definition->ShowXTimes &&
                     (ended || DaysSince(_saveData.LastDaySchoolsOutAnnouncementShown) >= definition->ShowEveryXDays);
    if (!due)
        return;
    _saveData.LastDaySchoolsOutAnnouncementShown = Today();
    _saveData.LastTimeSchoolsOutAnnouncementShown = now;
    _saveData.TimesSchoolsOutAnnouncementShown = OneMore(_saveData.TimesSchoolsOutAnnouncementShown);
    AddToListUnique(definition);
    Changed();
}

// Both bounds of the time window count as inside. Once queued, an announcement has a count of at
// least 1 and is no longer available.
bool AnnouncementsManager::IsGenericAnnouncementInstanceDataAvailable(
    const GenericAnnouncementInstanceData& announcement) const {
    const DateTime now = ServerTime();
    const auto shown = TimesGenericAnnouncementShown.find(announcement.Id);
    return announcement.StartTime <= now && announcement.EndTime >= now &&
           (shown == TimesGenericAnnouncementShown.end() || shown->second == 0);
}

// Goes through the list in three passes: all plain announcements, then one with rewards, then one
// with a link if no claim was queued. What no pass offers stays in the list for a later check.
void AnnouncementsManager::AddGenericAnnouncementToAnnouncements() {
    if (!_serverAnnouncements || RestrictedByFtue())
        return;
    auto& list = _serverAnnouncements->Announcements;
    // An announcement whose pictures are still on their way is passed over and stays for a later check.
    std::vector<std::shared_ptr<GenericAnnouncementInstanceData>> done;
    // Refused announcements are marked as done along with queued ones, so later checks do not try
    // them again.
    const auto offer = [&](const std::shared_ptr<GenericAnnouncementInstanceData>& announcement) {
        const Queueing outcome = AddGenericAnnouncementInstanceDataToAnnouncements(*announcement);
        if (outcome != Queueing::NotReady)
            done.push_back(announcement);
        Changed();
        return outcome;
    };
    // The loops walk copies and removal waits until the end, so no pass depends on the list
    // staying unchanged while it runs.
    for (const auto& announcement : std::vector(list)) {
        if (IsGenericAnnouncementInstanceDataAvailable(*announcement) && announcement->Rewards.empty() &&
            announcement->DeepLinkScreenId.empty())
            offer(announcement);
    }
    bool claimQueued = false;
    // Stops at the first claim that is queued; one that is refused or not ready lets the next have
    // its turn.
    for (const auto& announcement : std::vector(list)) {
        if (IsGenericAnnouncementInstanceDataAvailable(*announcement) && !announcement->Rewards.empty() &&
            offer(announcement) == Queueing::Queued) {
            claimQueued = _hasAnnouncementsToClaim = true;
            break;
        }
    }
    // An announcement with both rewards and a link that was refused above is offered again here,
    // and so can be in the done list twice.
    if (!claimQueued) {
        for (const auto& announcement : std::vector(list)) {
            if (IsGenericAnnouncementInstanceDataAvailable(*announcement) && !announcement->DeepLinkScreenId.empty() &&
                offer(announcement) == Queueing::Queued)
                break;
        }
    }
    std::erase_if(list, [&](const auto& announcement) { return std::ranges::count(done, announcement) > 0; });
}

// The shown count rises only at the end, so an early return leaves the announcement uncounted.
AnnouncementsManager::Queueing AnnouncementsManager::AddGenericAnnouncementInstanceDataToAnnouncements(
    const GenericAnnouncementInstanceData& announcement) {
    if (!announcement.IsAssetLoaded)
        return Queueing::NotReady;
    auto definition = std::make_shared<GenericAnnouncementDefinition>();
    for (const auto& [key, amount] : announcement.Rewards) {
        const RewardData reward(key, amount);
        // A single blueprint whose car is not in the catalogue refuses the whole announcement, not
        // just that reward.
        if (reward.IsBlueprint() && !Catalogue().Cars.contains(key))
            return Queueing::Refused;
        definition->Rewards.push_back(reward);
    }
    definition->AnnouncementId = announcement.Id;
    definition->Title = announcement.Title;
    definition->Header = announcement.Header;
    definition->Body = announcement.Body;
    definition->DeepLinkScreenId = announcement.DeepLinkScreenId;
    definition->DeepLinkLoc = announcement.DeepLinkLoc;
    definition->KeyArt = announcement.KeyArt;
    definition->BodyMask = announcement.BodyMask;
    definition->templateAddress = GenericTemplate;
    AddToListUnique(definition);
    // A new id starts at 0 in the map, so the first queueing stores 1.
    ++TimesGenericAnnouncementShown[announcement.Id];
    return Queueing::Queued;
}

} // namespace Nimbra
