/*
 * Gives the backend manager's clock, or the device's UTC time without a manager.
 */
#include "backend/server_clock.h"

#include "backend/backend_manager.h"

namespace Nimbra {

DateTime ServerTime() {
    const Ref<BackendManager> backend = BackendManager::Instance();
    return backend ? backend->ServerTime() : Time::UtcNow();
}

} // namespace Nimbra
