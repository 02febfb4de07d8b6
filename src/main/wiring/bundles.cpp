#include "main/wiring/wiring.h"

namespace Main {

void WireBundles(const LaunchConfig&) {}

} // namespace Main
