#include "main/wiring/wiring.h"

namespace Main {

void WireSound(const LaunchConfig&) {}

} // namespace Main
