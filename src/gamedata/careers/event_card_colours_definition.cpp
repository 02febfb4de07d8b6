/*
 * Reads an event card's twelve colours, six for a finished event and six for an unfinished one.
 * All are required, so a colour added here must also be added to the existing assets, and the
 * quoted names must stay in step with the keys in those assets.
 */
#include "gamedata/careers/event_card_colours_definition.h"

namespace Nimbra {

void EventCardColoursDefinition::Bind(Fields& fields) {
    fields.Required("CompletedGradientColor", CompletedGradientColor);
    fields.Required("CompletedRestrictionColor", CompletedRestrictionColor);
    fields.Required("CompletedFlagCounterColor", CompletedFlagCounterColor);
    fields.Required("CompletedGlimmerBackground", CompletedGlimmerBackground);
    fields.Required("CompletedGlimmerForeground", CompletedGlimmerForeground);
    fields.Required("CompletedPanel", CompletedPanel);
    fields.Required("IncompleteGradientColor", IncompleteGradientColor);
    fields.Required("IncompleteRestrictionColor", IncompleteRestrictionColor);
    fields.Required("IncompleteFlagCounterColor", IncompleteFlagCounterColor);
    fields.Required("IncompleteGlimmerBackground", IncompleteGlimmerBackground);
    fields.Required("IncompleteGlimmerForeground", IncompleteGlimmerForeground);
    fields.Required("IncompletePanel", IncompletePanel);
}
REGISTER_ASSET(EventCardColoursDefinition);

} // namespace Nimbra
