/*
 * Provides the sound system, passing it true unless the run is headless.
 */
#include "engine/core/services.h"
#include "engine/sound/sound_system.h"
#include "main/wiring/wiring.h"

namespace Main {

void WireSound(const LaunchConfig& config) {
    Engine::Provide(std::make_shared<Engine::SoundSystem>(!config.headless));
}

} // namespace Main
