/*
 * Reads a mix's artwork and texts from its asset fields, finds entries by id, and picks the image
 * to show next from two rotations. Each rotation pairs an id list in the asset with its own
 * counter in the general save, so the const getters still change saved state. The sprite getter
 * takes the next digital id and then looks it up among the entries.
 */
#include "gamedata/mixes/mixes_definition.h"

#include "app/core/application_behaviour.h"
#include "backend/save/general_save.h"

namespace Nimbra {
namespace {

/// Before the general save is loaded, the rotation stays at its start.
std::optional<MixesAssetID> Rotate(const std::vector<MixesAssetID>& images, uint8_t (GeneralSave::*read)() const,
                                   void (GeneralSave::*write)(uint8_t)) {
    uint8_t index = 0;
    if (GeneralSave* save = ApplicationBehaviour::GeneralSave().Get()) {
        index = (save->*read)();
        (save->*write)(static_cast<uint8_t>(index + 1));
    }
    // The counter is saved unreduced and cut to the list's length only here, so 4 with three
    // images picks entry 1.
    return images.empty() ? std::nullopt : std::optional(images[index % images.size()]);
}

} // namespace

void MixData::Bind(Fields& fields) {
    fields.Required("assetId", assetId);
    fields.Optional("type", type);
    fields.Optional("text", text);
    fields.Optional("Sprite", Sprite);
    fields.Optional("Apn", Apn);
}

void MixesDefinition::Bind(Fields& fields) {
    fields.Optional("shouldShowNewMixPopup", shouldShowNewMixPopup);
    fields.Required("mixData", mixData);
    fields.Optional("digitalRotatingImages", digitalRotatingImages);
    fields.Optional("physicalRotatingImages", physicalRotatingImages);
}
REGISTER_ASSET(MixesDefinition);

// The first of several entries with one id wins. The reference points into mixData and lasts only
// while that vector is unchanged.
const MixData& MixesDefinition::GetMixDataWithID(MixesAssetID partId) const {
    const auto found = std::ranges::find(mixData, partId, &MixData::assetId);
    if (found == mixData.end())
        throw std::invalid_argument(Format("partId: the mix has no {0}", partId));
    return *found;
}

std::optional<MixesAssetID> MixesDefinition::GetDigitalRotatingMixesID() const {
    return Rotate(digitalRotatingImages, &GeneralSave::DigitalMixesImageIndex, &GeneralSave::SetDigitalMixesImageIndex);
}

std::optional<MixesAssetID> MixesDefinition::GetPhysicalRotatingMixesID() const {
    return Rotate(physicalRotatingImages, &GeneralSave::PhysicalMixesImageIndex,
                  &GeneralSave::SetPhysicalMixesImageIndex);
}

Sprite MixesDefinition::GetRotatingMixesSprite() const {
    const std::optional<MixesAssetID> id = GetDigitalRotatingMixesID();
    return id ? GetMixesSprite(*id) : Sprite{};
}

} // namespace Nimbra
