#pragma once

#include "game.h"

namespace Nimbra {

/// Switches that provoke the rare paths of server-synced features. The game itself leaves them off.
struct NetworkDiagnostics {
    static NetworkDiagnostics& Instance() { return Global<NetworkDiagnostics>(); }

    bool SimulateSyncedFeatureNeedReSync = false;
    bool SimulateSyncedFeatureRequestFailure = false;
};

} // namespace Nimbra
