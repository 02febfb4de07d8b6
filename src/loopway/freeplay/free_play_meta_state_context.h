#pragma once

#include "app/metastate/nimbra_meta_state_context.h"

namespace Nimbra {
class NimbraPortalDisconnectListener;
}

namespace Loopway {
using namespace Nimbra;

/// The play context of free play: a built track and cars driven round it, with no challenge. It asks for the portal
/// again when it drops.
class FreePlayMetaStateContext : public NimbraMetaStateContext {
public:
    FreePlayMetaStateContext();
    ~FreePlayMetaStateContext() override;

    Routine EnterContextRoutine(AsyncResult result) override;
    Routine ExitContextRoutine(AsyncResult result) override;
    void Update(float dt) override;

    /// Back to the front end, one step back from where free play was chosen.
    void SwitchToFrontend();
    /// Back to the physical-play hub, when the player gives up on a portal that dropped.
    void SwitchToFrontendBecauseOfPortal();

    /// Absent outside the context.
    NimbraPortalDisconnectListener* PortalDisconnectListener() const { return _portalDisconnectListener.get(); }

private:
    std::unique_ptr<NimbraPortalDisconnectListener> _portalDisconnectListener;
};

} // namespace Loopway
