#pragma once

#include "game.h"

namespace Nimbra {

/// A showdown team's name, colours, pictures and sounds.
struct ShowdownTeamDefinition : Asset {
    void Bind(Fields& fields) override;

    std::string NameLocKey;
    /// The car that the team is named after; zero for a mascot's team.
    int64_t CarAPN = 0;
    Color BaseColor;
    Color LightColor;
    Color BackerColor;
    Color AlphaedColorColor;
    Color CurrencyBaseColor;
    Color CurrencyInnerRingColor;
    Sprite CurrencyIcon;
    Sprite MascotFrontView;
    Sprite MascotFrontViewSilhouette;
    Sprite MascotSideView;
    Sprite MascotLeftToRightView;
    Sprite MascotRightToLeftView;
    Sprite MascotLargeFrontView;
    Sprite TeamBackgroundView;
    Color ShowdownSelectPrizeBackingDescriptionColor;
    Color SunriseColor;
    std::string CurrencyRewardClipPath;
    std::string TeamSelectClipPath;
    std::string TeamAudioClipPath;
};

} // namespace Nimbra
