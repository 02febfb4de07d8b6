#pragma once

#include "gamedata/announcements/announcement_template_definition.h"
#include "gamedata/rewards/reward_data.h"

// The kinds of announcement page beside the mix's, each with what its page shows.

namespace Nimbra {

/// A targeted-missions event around one car.
struct SingleCarTargetedMissionsDefinition : AnnouncementTemplateDefinition {
    void Bind(Fields& fields) override;

    /// An animation state of the page.
    std::string StyleID;
    Sprite CarImage;
    Sprite LeftBackground;
    std::string CarManufacturerLocKey;
    std::string CarNameLocKey;
    int StarCount = 0;
};

/// A targeted-missions event around several cars, named as written.
struct MultiCarTargetedMissionsDefinition : AnnouncementTemplateDefinition {
    void Bind(Fields& fields) override;

    Sprite RightBackground;
    Sprite LeftBackground;
    std::vector<std::string> CarNames;
};

/// The start or the claimable end of a showdown.
struct ShowdownDefinition : AnnouncementTemplateDefinition {};

/// A bonus period for the owners of one car.
struct SchoolsOutDefinition : AnnouncementTemplateDefinition {
    void Bind(Fields& fields) override;

    Sprite Background;
    int StarCount = 0;
    int APN = 0;
    std::string BonusBodyLocKey;
};

/// An announcement that the server sent; its texts are shown as they came.
struct GenericAnnouncementDefinition : AnnouncementTemplateDefinition {
    std::string Title;
    std::string Header;
    std::string Body;
    std::string AnnouncementId;
    Sprite KeyArt;
    Sprite BodyMask;
    std::vector<RewardData> Rewards;
    /// A screen's name, and the text of the button that leads there.
    std::string DeepLinkScreenId;
    std::string DeepLinkLoc;
};

} // namespace Nimbra
