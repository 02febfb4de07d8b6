/*
 * Keeps a second copy of the five colours as bound, so that a card can overwrite the public ones
 * and later return to them.
 */
#include "progression/careers/event_card_colors.h"

namespace Nimbra {

REGISTER_COMPONENT(EventCardColors);

void EventCardColors::Bind(Fields& fields) {
    fields.Optional("gradientColor", gradientColor);
    fields.Optional("restrictionColor", restrictionColor);
    fields.Optional("flagCounterColor", flagCounterColor);
    fields.Optional("glimmerBackground", glimmerBackground);
    fields.Optional("glimmerForeground", glimmerForeground);
    // `Reset` unpacks by position, so both lists must keep the same order.
    _authored = {gradientColor, restrictionColor, flagCounterColor, glimmerBackground, glimmerForeground};
}

void EventCardColors::Reset() {
    std::tie(gradientColor, restrictionColor, flagCounterColor, glimmerBackground, glimmerForeground) = _authored;
}

} // namespace Nimbra
