#pragma once

#include "app/metastate/nimbra_meta_state_context.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"

namespace Nimbra {

/// The track-set campaign's play context: the built track's world with one of the player's cars beside it, the watch
/// for a portal that drops out, and the portal in fast mode while it lasts.
class LoopwayMetaStateContext : public NimbraMetaStateContext {
public:
    Routine EnterContextRoutine(AsyncResult result) override;
    Routine ExitContextRoutine(AsyncResult result) override;
    void Update(float dt) override;

    /// To the physical-play hub.
    void SwitchToFrontendBecauseOfPortal();
    void SwitchToFrontend_PhysicalEventSelect();
    /// Back where the player came from.
    void SwitchToFrontend();

    std::unique_ptr<NimbraPortalDisconnectListener> PortalDisconnectListener;

private:
    void SwitchToFrontendWith(MetaStateContextType returningFrom, std::optional<ScreenEnums> screen);
};

} // namespace Nimbra
