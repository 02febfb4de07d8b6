/*
 * Registers ActivationCallbacks as a component; its behaviour is all in the header.
 */
#include "app/core/activation_callbacks.h"

namespace Nimbra {

REGISTER_COMPONENT(ActivationCallbacks);

} // namespace Nimbra
