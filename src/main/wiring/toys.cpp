#include "main/wiring/wiring.h"

namespace Main {

void WireToys(const LaunchConfig&) {}

} // namespace Main
