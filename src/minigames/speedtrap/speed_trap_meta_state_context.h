#pragma once

#include "app/metastate/nimbra_meta_state_context.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"

namespace Nimbra {

/// The speed trap's play context: a screen and no scene, with the watch for a portal that drops out.
class SpeedTrapMetaStateContext : public NimbraMetaStateContext {
public:
    Routine EnterContextRoutine(AsyncResult result) override;
    Routine ExitContextRoutine(AsyncResult result) override;
    void Update(float dt) override;

    void SwitchToFrontend();
    /// Back to the raceway menu, which the speeder is one of.
    void SwitchToFrontendBecauseOfPortal();

    std::unique_ptr<NimbraPortalDisconnectListener> PortalDisconnectListener;
};

} // namespace Nimbra
