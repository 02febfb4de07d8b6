/*
 * Provides the Qt bundle store; the launch config has no effect.
 */
#include "engine/core/services.h"
#include "engine/qt/qt_bundle_store.h"
#include "main/wiring/wiring.h"

namespace Main {

void WireBundles(const LaunchConfig&) {
    Engine::Provide(Engine::MakeQtBundleStore());
}

} // namespace Main
