/*
 * Reads announcement assets by their stored keys; the template address is required, and a mix adds
 * its key art.
 */
#include "gamedata/announcements/announcement_template_definition.h"

namespace Nimbra {

void AnnouncementTemplateDefinition::Bind(Fields& fields) {
    fields.Required("templateAddress", templateAddress);
    fields.Optional("TitleLocKey", TitleLocKey);
    fields.Optional("SubTitleLocKey", SubTitleLocKey);
    fields.Optional("BodyLocKeyIOS", BodyLocKeyIOS);
    fields.Optional("BodyLocKeyAndroid", BodyLocKeyAndroid);
    fields.Optional("ShowXTimes", ShowXTimes);
    fields.Optional("ShowEveryXDays", ShowEveryXDays);
    fields.Optional("SoundFX", SoundFX);
}

void MixDefinition::Bind(Fields& fields) {
    // Without this call a mix would lose the inherited fields, and its template address would no
    // longer be required.
    AnnouncementTemplateDefinition::Bind(fields);
    fields.Optional("MixKeyArt", MixKeyArt);
}
REGISTER_ASSET(MixDefinition);

} // namespace Nimbra
