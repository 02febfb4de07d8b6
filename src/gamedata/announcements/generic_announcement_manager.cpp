/*
 * Turns the server's announcements into records and finds their pictures. `FullUpdate` appends a
 * record for each id it has not met and starts a routine that fills the record's two pictures,
 * first from the manager's loaded lists and then from the resources. `IsAssetLoaded` is set at the
 * end of that routine, so a record can sit in the list before it may be shown.
 */
#include "gamedata/announcements/generic_announcement_manager.h"

#include "app/core/routine_runner.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {
namespace {

constexpr const char* PictureFolder = "ui/art/announcements/";

Sprite FindPicture(const std::vector<Sprite>& loaded, const std::string& atlas, const std::string& name) {
    // Every string starts with the empty one, so without this check a missing name would take the
    // first loaded sprite.
    if (name.empty())
        return {};
    // The first loaded sprite whose name begins with this one wins, whatever its atlas: "car"
    // would match "car_blue".
    const auto found =
        std::ranges::find_if(loaded, [&](const Sprite& sprite) { return sprite.name.starts_with(name); });
    return found != loaded.end() ? *found
                                 : Resources::LoadSprite(PictureFolder + (atlas.empty() ? name : atlas + "/" + name));
}

} // namespace

GenericAnnouncementInstanceData::GenericAnnouncementInstanceData(const ServerAnnouncement& announcement)
    : Id(announcement.id),
      Title(announcement.title),
      Header(announcement.header),
      Body(announcement.body),
      StartTime(FromUnixMilliseconds(announcement.startTime)),
      EndTime(FromUnixMilliseconds(announcement.endTime)),
      Rewards(announcement.rewards.ToDictionary()),
      DeepLinkScreenId(announcement.deepLinkScreenId),
      DeepLinkLoc(announcement.deepLinkLoc),
      KeyArtSpriteName(announcement.keyArt),
      KeyArtSpriteAtlasName(announcement.keyArtSpriteAtlas),
      BodyMaskSpriteName(announcement.bodyMask),
      BodyMaskSpriteAtlasName(announcement.bodyMaskSpriteAtlas) {}

void GenericAnnouncementInstanceData::LoadAsset() {
    RoutineRunner::StartRoutine(LoadAssetsAsync());
}

Routine GenericAnnouncementInstanceData::LoadAssetsAsync() {
    const auto& manager = PlayerInventory::GenericAnnouncementManager();
    // Leaves `IsAssetLoaded` as it was, false for a new record, which therefore stays hidden.
    if (!manager)
        co_return;
    KeyArt = FindPicture(manager->LoadedKeyArt, KeyArtSpriteAtlasName, KeyArtSpriteName);
    BodyMask = FindPicture(manager->LoadedBodyMasks, BodyMaskSpriteAtlasName, BodyMaskSpriteName);
    IsAssetLoaded = HasAllPictures();
}

void GenericAnnouncementManager::FullUpdate(const ServerAnnouncementsUpdate& update) {
    for (const auto& [id, announcement] : update.ToDictionary()) {
        if (std::ranges::find(Announcements, announcement.id, &GenericAnnouncementInstanceData::Id) ==
            Announcements.end())
            Announcements.emplace_back(std::make_shared<GenericAnnouncementInstanceData>(announcement))->LoadAsset();
    }
}

} // namespace Nimbra
