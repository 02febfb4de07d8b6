/*
 * Holds the literal names under which single values lie in the store, for use with
 * `SaveGameManager::GetValue` and `RemoveKey`. The text must stay exactly as it is in existing
 * saves, since a changed one would find nothing and leave the old value behind.
 */
#pragma once

/// The save keys of older versions. Each owner moves its own into its record and removes them.
namespace Nimbra::SaveDataKeysRemoved {

inline constexpr const char* HasGarageButtonBeenPressedThisMix = "HasGarageButtonBeenPressedThisMix";
inline constexpr const char* NewCarsSeenInStoreDeals = "NewCarsSeenInStoreDeals";
inline constexpr const char* LastViewedYear = "LastViewedYear";
inline constexpr const char* LastViewedSeason = "LastViewedSeason";
inline constexpr const char* LastViewedMix = "LastViewedMix";
inline constexpr const char* LastDayAnnouncementShown = "LastDayAnnouncementShown";
inline constexpr const char* TimesCurrentMixAnnouncementShown = "TimesCurrentMixAnnouncementShown";
inline constexpr const char* LastShowdownEndTime = "LastShowdownEndTime";
inline constexpr const char* LastDayShowdownShown = "LastDayShowdownShown";
inline constexpr const char* LastDayShowdownClaimShown = "LastDayShowdownClaimShown";
inline constexpr const char* TimesShowdownShown = "TimesShowdownShown";
inline constexpr const char* TimesShowdownClaimShown = "TimesShowdownClaimShown";
inline constexpr const char* LastDayTargetedAnnouncementShown = "LastDayTargetedAnnouncementShown";
inline constexpr const char* TimesTargetedAnnouncementShown = "TimesTargetedAnnouncementShown";
// Some names here are also field names in the record of `GeneralSave`. They do not collide: these
// are keys of the store itself, while those are members inside one stored value.
inline constexpr const char* LastTimeSeenMissionScreen = "LastTimeSeenMissionScreen";
inline constexpr const char* HasConnectedToPortal = "HasConnectedToPortal";
// One key here, whereas `GeneralSave` has separate digital and physical indexes.
inline constexpr const char* MixesImageIndex = "MixesImageIndex";
inline constexpr const char* StoreSaveDataTimes = "StoreSaveDataTimes";
inline constexpr const char* StoreSaveDataIds = "StoreSaveDataIds";
inline constexpr const char* GarageCarSortOrder = "GarageCarSortOrder";
inline constexpr const char* NumberOfAgileModePlayed = "NumberOfAgileModePlayed";

} // namespace Nimbra::SaveDataKeysRemoved
