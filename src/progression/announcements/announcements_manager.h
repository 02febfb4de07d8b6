#pragma once

#include "backend/save/general_save.h"
#include "backend/save/load_save.h"
#include "gamedata/mixes/mix_id.h"

namespace Nimbra {

class DynamicAssetManager;
class FTUEManager;
class GenericAnnouncementManager;
class MixesManager;
class SaveGameManager;
class ShowdownManager;
class TargetedMissionsManager;
struct AnnouncementTemplateDefinition;
struct GenericAnnouncementInstanceData;

/// Decides which announcements the home screen shows, and in which order: a new mix, a targeted-missions event, a
/// showdown's start and claimable end, a schools-out period and the server's own. It queues their definitions for
/// the announcement screen and remembers in the save store how often and on which day each kind was queued.
class AnnouncementsManager : public Object, public ILoadSave {
public:
    static constexpr std::string_view DefinitionsRoot = "Definitions/AnouncementDefinitions";
    static constexpr const char* SaveKey = "AnnouncementManager";

    struct SaveData {
        static constexpr std::string_view ClassName = "AnnouncementsManager+SaveData";
        static constexpr DateTime Earliest = GeneralSave::SaveData::MinimumDate;

        static SaveData CreateDefaultSaveData() { return {}; }

        void Members(auto& visit) {
            visit("Version", Version);
            visit("LastAnnouncedMix", LastAnnouncedMix);
            visit("TimesCurrentMixAnnouncementShown", TimesCurrentMixAnnouncementShown);
            visit("LastDayMixesAnnouncementShown", LastDayMixesAnnouncementShown);
            visit("LastShowdownEndTime", LastShowdownEndTime);
            visit("LastDayShowdownShown", LastDayShowdownShown);
            visit("LastDayShowdownClaimShown", LastDayShowdownClaimShown);
            visit("TimesShowdownClaimShown", TimesShowdownClaimShown);
            visit("TimesShowdownShown", TimesShowdownShown);
            visit("LastDayTargetedAnnouncementShown", LastDayTargetedAnnouncementShown);
            visit("TimesTargetedAnnouncementShown", TimesTargetedAnnouncementShown);
            visit("LastDaySchoolsOutAnnouncementShown", LastDaySchoolsOutAnnouncementShown);
            visit("LastTimeSchoolsOutAnnouncementShown", LastTimeSchoolsOutAnnouncementShown);
            visit("TimesSchoolsOutAnnouncementShown", TimesSchoolsOutAnnouncementShown);
        }

        uint8_t Version = 3;
        MixId LastAnnouncedMix = MixId::Invalid;
        uint8_t TimesCurrentMixAnnouncementShown = 0;
        /// Local dates, but for the two moments on the server clock.
        DateTime LastDayMixesAnnouncementShown = Earliest;
        DateTime LastShowdownEndTime = Earliest;
        DateTime LastDayShowdownShown = Earliest;
        DateTime LastDayShowdownClaimShown = Earliest;
        uint8_t TimesShowdownClaimShown = 0;
        uint8_t TimesShowdownShown = 0;
        DateTime LastDayTargetedAnnouncementShown = Earliest;
        /// 1 once the start was announced, 2 once the last day was.
        uint8_t TimesTargetedAnnouncementShown = 0;
        DateTime LastDaySchoolsOutAnnouncementShown = Earliest;
        DateTime LastTimeSchoolsOutAnnouncementShown = Earliest;
        uint8_t TimesSchoolsOutAnnouncementShown = 0;
    };

    using Definitions = std::vector<std::shared_ptr<AnnouncementTemplateDefinition>>;

    Routine Initialize(Ref<MixesManager> mixes, std::shared_ptr<ShowdownManager> showdowns,
                       std::shared_ptr<TargetedMissionsManager> targetedMissions,
                       std::shared_ptr<GenericAnnouncementManager> serverAnnouncements, Ref<FTUEManager> ftue,
                       Ref<SaveGameManager> saveGameManager, Ref<DynamicAssetManager> content);
    bool Inited() const { return _inited; }
    Routine WaitForInit();
    /// Leaves the save store, after handing it what has changed.
    void DeInit();
    /// Joins the save store again after a `DeInit`, keeping the record as it stands.
    void Reattach(Ref<SaveGameManager> saveGameManager);

    void CheckForAnnouncements();
    bool HasAnnouncementsToShow() const { return !_announcements.empty(); }
    bool HasAnnouncementsToClaim() const { return _hasAnnouncementsToClaim; }
    /// Oldest first; the announcement screen takes the first.
    Definitions& AnnouncementDefinitions() { return _announcements; }
    const SaveData& Record() const { return _saveData; }

    void LoadSaveFromManager(SaveGameManager& saveGameManager) override;
    void SaveDataToManager(SaveGameManager& saveGameManager) override;
    bool NeedsSave() const override { return _saveDirty; }

private:
    enum class Queueing { Queued, NotReady, Refused };

    void AddMixesToAnnouncements();
    void AddTargetedMissionsToAnnouncements();
    void AddShowdownToAnnouncements();
    void AddSchoolsOutToAnnouncements();
    void AddGenericAnnouncementToAnnouncements();
    Queueing AddGenericAnnouncementInstanceDataToAnnouncements(const GenericAnnouncementInstanceData& announcement);
    bool IsGenericAnnouncementInstanceDataAvailable(const GenericAnnouncementInstanceData& announcement) const;

    void AddToListUnique(std::shared_ptr<AnnouncementTemplateDefinition> definition);
    bool RestrictedByFtue() const;
    void Changed() { _saveDirty = true; }

    Definitions _announcements;
    SaveData _saveData;
    bool _inited = false;
    bool _hasAnnouncementsToClaim = false;
    bool _saveDirty = false;
    /// By server announcement id: how often it was queued since the app started.
    std::map<std::string, int> TimesGenericAnnouncementShown;

    Ref<MixesManager> _mixes;
    std::shared_ptr<ShowdownManager> _showdowns;
    std::shared_ptr<TargetedMissionsManager> _targetedMissions;
    std::shared_ptr<GenericAnnouncementManager> _serverAnnouncements;
    Ref<FTUEManager> _ftue;
    Ref<SaveGameManager> _saveGameManager;
    Ref<DynamicAssetManager> _content;
};

} // namespace Nimbra
