/*
 * Builds an identifier from a screen's enum name, or reads that name straight from data.
 */
#include "app/ui/screen_enums.h"

namespace Nimbra {

UIScreenIdentifier::UIScreenIdentifier(ScreenEnums screen) : Value(EnumName(screen)) {}

void ReadValue(const Value& value, UIScreenIdentifier& out) {
    Engine::ReadValue(value, out.Value);
}

} // namespace Nimbra
