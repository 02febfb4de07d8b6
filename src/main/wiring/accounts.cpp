#include "main/wiring/wiring.h"

namespace Main {

void WireAccounts(const LaunchConfig&) {}

} // namespace Main
