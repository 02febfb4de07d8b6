#pragma once

#include "backend/save/load_save.h"
#include "gamedata/announcements/announcement_template_definition.h"
#include "gamedata/mixes/mix_id.h"
#include "gamedata/mixes/mixes_definition.h"

namespace Nimbra {

class DynamicAssetManager;

/// Loads the artwork of the best mix that is on the device, and remembers where the player has been during the mix
/// that is on sale. The mixes are settled at boot.
class MixesManager : public Object, public ILoadSave {
public:
    struct SaveData {
        static constexpr std::string_view ClassName = "MixesManager+SaveData";

        std::string ToString() const;

        void Members(auto& visit) {
            visit("Version", Version);
            visit("LastSeenActiveMixId", LastSeenActiveMixId);
            visit("LastGarageVisitMixId", LastGarageVisitMixId);
            visit("LastShopVisitMixId", LastShopVisitMixId);
        }

        uint8_t Version = 1;
        MixId LastSeenActiveMixId = MixId::Invalid;
        MixId LastGarageVisitMixId = MixId::Invalid;
        MixId LastShopVisitMixId = MixId::Invalid;
    };

    /// Such as "carmix_03_04".
    static std::string GetMixBundleName(int series, int season);
    static std::string GetMixAddressable(int series, int season);
    /// Invalid for a name without two numbers.
    static MixId GetMixIDFromBundleName(std::string_view name);
    /// The bundles to try, best first.
    static std::vector<std::string> GetCandidateBundles(MixId active, MixId supported, MixId previousSupported);

    Routine Initialize(Ref<DynamicAssetManager> content);
    void Init(Ref<SaveGameManager> saveGameManager);
    void DeInit();

    void LoadSaveFromManager(SaveGameManager& saveGameManager) override;
    void SaveDataToManager(SaveGameManager& saveGameManager) override;
    bool NeedsSave() const override { return _saveDirty; }

    /// The one on sale, and the newest that this build knows.
    MixId ActiveMixId() const { return _activeMixId; }
    MixId SupportedMixId() const { return _supportedMixId; }
    /// Null when no mix's bundle could be loaded.
    const std::shared_ptr<MixesDefinition>& CurrentMix() const { return _currentMix; }
    const std::shared_ptr<MixDefinition>& AnnouncementMix() const { return _announcementMix; }

    bool GarageVisitedThisMix() const { return _saveData.LastGarageVisitMixId == _activeMixId; }
    void DoGarageVisit() { Visit(_saveData.LastGarageVisitMixId); }
    bool ShopVisitedThisMix() const { return _saveData.LastShopVisitMixId == _activeMixId; }
    void DoShopVisit() { Visit(_saveData.LastShopVisitMixId); }

    bool IsMixNew(MixId mix) const { return mix >= _activeMixId; }
    bool IsMixCurrent(MixId mix) const { return mix == _activeMixId; }
    bool IsMixOld(MixId mix) const { return mix < _activeMixId; }
    bool IsActiveMixBiggerThanSupported() const { return _activeMixId > _supportedMixId; }
    bool IsSupportedMixBiggerThanLoaded() const { return _supportedMixId > _loadedMixId; }
    bool IsActiveMixBiggerThanLoaded() const { return _activeMixId > _loadedMixId; }

private:
    void Visit(MixId& lastVisit) {
        lastVisit = _activeMixId;
        _saveDirty = true;
    }

    MixId _activeMixId;
    MixId _supportedMixId;
    MixId _loadedMixId;
    std::shared_ptr<MixesDefinition> _currentMix;
    std::shared_ptr<MixDefinition> _announcementMix;
    SaveData _saveData;
    bool _saveDirty = false;
    Ref<SaveGameManager> _saveGameManager;
};

} // namespace Nimbra
