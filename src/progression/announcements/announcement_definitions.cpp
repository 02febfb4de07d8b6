/*
 * Ties the fields of the announcement kinds to their names in the game data and registers each
 * kind as an asset. The pages in announcement_pages.cpp later cast a loaded definition to its kind
 * and show these fields.
 */
#include "progression/announcements/announcement_definitions.h"

namespace Nimbra {

void SingleCarTargetedMissionsDefinition::Bind(Fields& fields) {
    // This override replaces the base's Bind, so without this call the base's own fields would
    // stay unbound.
    AnnouncementTemplateDefinition::Bind(fields);
    fields.Optional("StyleID", StyleID);
    fields.Optional("CarImage", CarImage);
    fields.Optional("LeftBackground", LeftBackground);
    fields.Optional("CarManufacturerLocKey", CarManufacturerLocKey);
    fields.Optional("CarNameLocKey", CarNameLocKey);
    fields.Optional("StarCount", StarCount);
}
REGISTER_ASSET(SingleCarTargetedMissionsDefinition);

void MultiCarTargetedMissionsDefinition::Bind(Fields& fields) {
    AnnouncementTemplateDefinition::Bind(fields);
    fields.Optional("RightBackground", RightBackground);
    fields.Optional("LeftBackground", LeftBackground);
    fields.Optional("CarNames", CarNames);
}
REGISTER_ASSET(MultiCarTargetedMissionsDefinition);

// Has no fields of its own, so the inherited Bind serves; ShowdownTemplate takes its content from
// the running showdown.
REGISTER_ASSET(ShowdownDefinition);

void SchoolsOutDefinition::Bind(Fields& fields) {
    AnnouncementTemplateDefinition::Bind(fields);
    fields.Optional("Background", Background);
    fields.Optional("StarCount", StarCount);
    fields.Optional("APN", APN);
    fields.Optional("BonusBodyLocKey", BonusBodyLocKey);
}
REGISTER_ASSET(SchoolsOutDefinition);

} // namespace Nimbra
