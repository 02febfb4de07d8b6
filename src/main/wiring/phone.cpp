#include "main/wiring/wiring.h"

namespace Main {

void WirePhone(const LaunchConfig&) {}

} // namespace Main
