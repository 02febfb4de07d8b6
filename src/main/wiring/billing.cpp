#include "main/wiring/wiring.h"

namespace Main {

void WireBilling(const LaunchConfig&) {}

} // namespace Main
