#pragma once

#include "app/ui/ui_part_behaviour.h"

namespace Nimbra {

NAMED_ENUM(MixesAssetID, HeroScreen01, HeroScreen02, HeroScreen03, HeroScreen04, HeroSide01, HeroSide02, HeroSide03,
           HeroSide04, SplashScreen, NewMixTitle, NewMixSubTitle, HeroScreen05, HeroScreen06, HeroScreen07,
           HeroScreen08, HeroScreen09, HeroScreen10, HeroScreen11, HeroScreen12, HeroScreen13, HeroScreen14,
           HeroScreen15, HeroScreen16);

/// One text or picture of a mix.
struct MixData {
    void Bind(Fields& fields);

    MixesAssetID assetId{};
    UIPartType type = UIPartType::Image;
    /// A text key.
    std::string text;
    Engine::Sprite Sprite;
    /// The car in the picture, if any.
    int64_t Apn = 0;
};

/// The artwork and texts of a mix.
struct MixesDefinition : Asset {
    void Bind(Fields& fields) override;

    /// These throw `std::invalid_argument` for an entry that the mix lacks.
    const MixData& GetMixDataWithID(MixesAssetID partId) const;
    const std::string& GetMixesText(MixesAssetID partId) const { return GetMixDataWithID(partId).text; }
    const Sprite& GetMixesSprite(MixesAssetID partId) const { return GetMixDataWithID(partId).Sprite; }
    int64_t GetMixesApn(MixesAssetID partId) const { return GetMixDataWithID(partId).Apn; }

    /// Each call moves the rotation on. None when the mix has no such images.
    std::optional<MixesAssetID> GetDigitalRotatingMixesID() const;
    std::optional<MixesAssetID> GetPhysicalRotatingMixesID() const;
    /// The next digital one.
    Sprite GetRotatingMixesSprite() const;

    bool shouldShowNewMixPopup = false;
    std::vector<MixData> mixData;
    std::vector<MixesAssetID> digitalRotatingImages;
    std::vector<MixesAssetID> physicalRotatingImages;
};

} // namespace Nimbra
