/*
 * Chooses a mix bundle, loads its definitions, and keeps a small save record of the player's
 * visits. Initialize turns the active and supported mixes into an ordered list of bundle names,
 * takes the first that the content manager has, and keeps the definitions found in it. Init
 * separately attaches the manager to the save store and reads the record. Visits are judged
 * against the active mix, so Initialize has to set it before they are recorded or queried.
 */
#include "gamedata/mixes/mixes_manager.h"

#include "backend/save/save_game_manager.h"
#include "content/cms/dynamic_asset_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/catalogue/loaded_assets.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {
namespace {

constexpr const char* SaveKey = "MixesManager";
constexpr std::array ObsoleteSaveKeys{"HasGarageButtonBeenPressedThisMix", "NewCarsSeenInStoreDeals"};
constexpr int LastSeasonOfASeries = 9;

MixId CatalogueMix(Properties series, Properties season) {
    return {Catalogue().GetPropertyInt(series), Catalogue().GetPropertyInt(season)};
}

// Skips a name that is already listed, so its earlier and better place stands.
void AddMixString(MixId mix, std::vector<std::string>& candidates) {
    std::string name = MixesManager::GetMixBundleName(mix.Series(), mix.Mix());
    if (std::ranges::find(candidates, name) == candidates.end())
        candidates.push_back(std::move(name));
}

} // namespace

std::string MixesManager::SaveData::ToString() const {
    const auto describe = [](std::string_view label, MixId id) {
        return Format(", {0}[ series : {1}, mix : {2} ] ", label, id.Series(), id.Mix());
    };
    return Format("(VersionId = {0}{1}{2}{3})", Version, describe("LastSeenActiveMixId", LastSeenActiveMixId),
                  describe("GarageVisitMixId", LastGarageVisitMixId), describe("ShopVisitMixId", LastShopVisitMixId));
}

std::string MixesManager::GetMixBundleName(int series, int season) {
    return Format("carmix_{0:00}_{1:00}", series, season);
}

std::string MixesManager::GetMixAddressable(int series, int season) {
    return Format("Assets/Definitions/MixesDefinitions/CarMix_{0:00}_{1:00}.asset", series, season);
}

MixId MixesManager::GetMixIDFromBundleName(std::string_view name) {
    std::string digits(name);
    // "carmix_03_04" becomes blanks around the runs 03 and 04, giving series 3 and season 4. Runs
    // that do not parse as a uint16_t are dropped, and numbers past the second are ignored.
    std::ranges::replace_if(digits, [](char c) { return c < '0' || c > '9'; }, ' ');
    std::vector<int> numbers;
    for (const std::string& run : Split(digits, " ")) {
        if (const auto number = ParseNumber<uint16_t>(run))
            numbers.push_back(*number);
    }
    return numbers.size() < 2 ? MixId::Invalid : MixId(numbers[0], numbers[1]);
}

// With active 3/2, supported 3/1 and previous 2/9 the order is 3/1, 2/9, 3/2, then 2/8 down to
// 2/1. The walk stops above series 1, so a series 1 bundle is tried only through the first two
// entries.
std::vector<std::string> MixesManager::GetCandidateBundles(MixId active, MixId supported, MixId previousSupported) {
    std::vector<std::string> candidates;
    AddMixString(std::min(active, supported), candidates);
    AddMixString(previousSupported, candidates);
    for (int series = active.Series(); series > 1; --series) {
        for (int season = series == active.Series() ? active.Mix() : LastSeasonOfASeries; season > 0; --season)
            AddMixString({series, season}, candidates);
    }
    return candidates;
}

Routine MixesManager::Initialize(Ref<DynamicAssetManager> content) {
    using enum Properties;
    _activeMixId = {PlayerInventory::CachedActiveCarProductSeries(), PlayerInventory::CachedActiveCarProductSeason()};
    _supportedMixId = CatalogueMix(SupportedCarProductSeries, SupportedCarProductSeason);
    const std::vector<std::string> candidates =
        GetCandidateBundles(_activeMixId, _supportedMixId,
                            CatalogueMix(PreviousSupportedCarProductSeries, PreviousSupportedCarProductSeason));
    const auto chosen =
        std::ranges::find_if(candidates, [&](const std::string& name) { return content->IsAssetAvailable(name); });
    // _loadedMixId then stays at its default of 0/0, which sorts below any mix with a series, so
    // the comparisons with the loaded mix treat it as older.
    if (chosen == candidates.end())
        co_return;

    _loadedMixId = GetMixIDFromBundleName(*chosen);
    LoadedAssets assets(AssetManagerContext::GlobalAssetManagerContext());
    co_await assets.AddBundle(*chosen, content);

    // With several definitions in the bundle the last one is kept. Sprites are rebound in the
    // shared definition itself, so what CurrentMix returns has them.
    for (const auto& mix : assets.All<MixesDefinition>()) {
        _currentMix = mix;
        for (MixData& entry : mix->mixData)
            entry.Sprite = assets.Rebind(entry.Sprite);
    }
    for (const auto& announcement : assets.All<MixDefinition>()) {
        _announcementMix = announcement;
        announcement->MixKeyArt = assets.Rebind(announcement->MixKeyArt);
    }
}

void MixesManager::Init(Ref<SaveGameManager> saveGameManager) {
    _saveGameManager = std::move(saveGameManager);
    _saveGameManager->Register(this);
    LoadSaveFromManager(*_saveGameManager);
}

void MixesManager::DeInit() {
    // Emptying the member first makes a second call, or one without Init, do nothing.
    if (const Ref<SaveGameManager> store = std::exchange(_saveGameManager, nullptr))
        store->Unregister(this);
}

void MixesManager::LoadSaveFromManager(SaveGameManager& saveGameManager) {
    const std::optional<SaveData> stored = saveGameManager.LoadData<SaveData>(SaveKey);
    _saveData = stored.value_or(SaveData{});
    // A missing record makes the defaults due for saving, while a found one does not lower a flag
    // already raised.
    _saveDirty |= !stored;
    for (const char* key : ObsoleteSaveKeys)
        saveGameManager.RemoveKey(key);
}

void MixesManager::SaveDataToManager(SaveGameManager& saveGameManager) {
    saveGameManager.SaveData(SaveKey, _saveData);
    _saveDirty = false;
}

} // namespace Nimbra
