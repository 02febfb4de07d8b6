/*
 * Draws random indices and redraws a limited number of times to avoid the last one.
 */
#include "pylex/modes/pylex_friendly_random_selection.h"

#include "engine/core/random.h"

namespace Pylex {

void PylexFriendlyRandomSelection::Init(int maxIndex) {
    _maxIndex = maxIndex;
    _lastIndex = GetRandomNumber(maxIndex);
}

int PylexFriendlyRandomSelection::GetRandomNumber(int maxIndex) {
    return Engine::Random::Range(0, maxIndex + 1);
}

int PylexFriendlyRandomSelection::SelectNext() {
    int drawn = GetRandomNumber();
    // With a maximum below 1 there is no other index, so a repeat is accepted.
    for (int redraws = 0; _maxIndex >= 1 && drawn == _lastIndex && redraws < MaxRedraws; ++redraws)
        drawn = GetRandomNumber();
    _lastIndex = drawn;
    return drawn;
}

} // namespace Pylex
