/*
 * Maps the stored fields of a showdown team's asset to the members that hold its name, car,
 * colours, pictures and sounds, and registers the type as an asset.
 */
#include "gamedata/showdowns/showdown_team_definition.h"

namespace Nimbra {

// The strings are the keys of the stored data, so renaming a member must leave them as they are:
// _alphaedColor fills AlphaedColorColor, and the three clip paths have keys without a leading
// underscore. A team without _carAPN keeps the member's zero.
void ShowdownTeamDefinition::Bind(Fields& fields) {
    fields.Optional("_nameLocKey", NameLocKey);
    fields.Optional("_carAPN", CarAPN);
    fields.Required("_baseColor", BaseColor);
    fields.Required("_lightColor", LightColor);
    fields.Required("_backerColor", BackerColor);
    fields.Required("_alphaedColor", AlphaedColorColor);
    fields.Required("_currencyBaseColor", CurrencyBaseColor);
    fields.Required("_currencyInnerRingColor", CurrencyInnerRingColor);
    fields.Required("_currencyIcon", CurrencyIcon);
    fields.Required("_mascotFrontView", MascotFrontView);
    fields.Required("_mascotFrontViewSilhouette", MascotFrontViewSilhouette);
    fields.Required("_mascotSideView", MascotSideView);
    fields.Required("_mascotLeftToRightView", MascotLeftToRightView);
    fields.Required("_mascotRightToLeftView", MascotRightToLeftView);
    fields.Required("_mascotLargeFrontView", MascotLargeFrontView);
    fields.Required("_teamBackgroundView", TeamBackgroundView);
    fields.Required("_showdownSelectPrizeBackingDescriptionColor", ShowdownSelectPrizeBackingDescriptionColor);
    fields.Required("_sunriseColor", SunriseColor);
    fields.Optional("CurrencyRewardClipPath", CurrencyRewardClipPath);
    fields.Optional("TeamSelectClipPath", TeamSelectClipPath);
    fields.Optional("TeamAudioClipPath", TeamAudioClipPath);
}
REGISTER_ASSET(ShowdownTeamDefinition);

} // namespace Nimbra
