#pragma once

#include "backend/server/server_synced_feature.h"
#include "gamedata/catalogue/definition_types.h"

namespace Nimbra {

/// An announcement that the server sent, with its pictures once they are loaded.
struct GenericAnnouncementInstanceData : Object {
    explicit GenericAnnouncementInstanceData(const ServerAnnouncement& announcement);

    void LoadAsset();
    /// Takes each picture from those that the manager has, or else from the resources: "ui/art/announcements/", the
    /// atlas's name as a folder if there is one, and the sprite's name.
    Routine LoadAssetsAsync();
    void ReleaseLoadedSprited() { KeyArt = BodyMask = {}; }
    /// The body mask is optional, but one that is named must be there.
    bool HasAllPictures() const { return KeyArt && (BodyMask || BodyMaskSpriteName.empty()); }

    std::string Id;
    std::string Title;
    std::string Header;
    std::string Body;
    DateTime StartTime;
    DateTime EndTime;
    RewardMap Rewards;
    std::string DeepLinkScreenId;
    std::string DeepLinkLoc;
    std::string KeyArtSpriteName;
    std::string KeyArtSpriteAtlasName;
    std::string BodyMaskSpriteName;
    std::string BodyMaskSpriteAtlasName;
    Sprite KeyArt;
    Sprite BodyMask;
    /// Only then is it shown.
    bool IsAssetLoaded = false;
};

/// Collects the server's announcements. It never asks for them, and keeps each as it first arrived.
class GenericAnnouncementManager : public ServerSyncedFeature<RequestAnnouncementClaim> {
public:
    void FullUpdate(const ServerAnnouncementsUpdate& update);
    void SetCheckUnacknowledgedRewards(std::function<void()> check) { CheckUnacknowledgedRewards = std::move(check); }

    bool NeedsResync() const override { return false; }
    void OnInventoryChanged() override { TestForResynceAfterEnabling(); }

    std::vector<std::shared_ptr<GenericAnnouncementInstanceData>> Announcements;
    /// Pictures that came with the common bundles.
    std::vector<Sprite> LoadedKeyArt;
    std::vector<Sprite> LoadedBodyMasks;
    /// Shows the rewards of a claim; empty until the home screen sets it.
    std::function<void()> CheckUnacknowledgedRewards;
};

} // namespace Nimbra
