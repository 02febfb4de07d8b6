#pragma once

#include "game.h"

namespace Nimbra {

/// What one announcement page says, which template shows it, and how often.
struct AnnouncementTemplateDefinition : Asset {
    void Bind(Fields& fields) override;

    /// The page template's resource path.
    std::string templateAddress;
    std::string TitleLocKey;
    std::string SubTitleLocKey;
    std::string BodyLocKeyIOS;
    /// Preferred when it is not empty.
    std::string BodyLocKeyAndroid;
    int ShowXTimes = 0;
    int ShowEveryXDays = 0;
    std::string SoundFX = "event:/UI/MetaData_Screen";
};

/// The announcement of a new mix, which comes in the mix's bundle.
struct MixDefinition : AnnouncementTemplateDefinition {
    void Bind(Fields& fields) override;

    Sprite MixKeyArt;
};

} // namespace Nimbra
